unit Sample;

{ A small unit with a class, a property and an asm block. }
interface

type
  TCounter = class
  private
    FCount: Integer;
    procedure SetCount(Value: Integer);
  public
    property Count: Integer read FCount write SetCount;
    function Twice: Integer;
  end;

implementation

(* The setter refuses negative counts. *)
procedure TCounter.SetCount(Value: Integer);
begin
  if Value < 0 then Value := 0;   // clamp
  FCount := Value;
end;

function TCounter.Twice: Integer;
asm
  MOV EAX, [EAX].TCounter.FCount
  ADD EAX, EAX
end;

const
  CrLf = #13#10;
  Mask = $FF;
  Title = 'It''s a sample';

end.
