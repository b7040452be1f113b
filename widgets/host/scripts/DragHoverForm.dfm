object DragHover: TForm
  Left = 60
  Top = 60
  Width = 420
  Height = 300
  Caption = 'Drag hover'
  object Pages: TCutePageControl
    Left = 0
    Top = 0
    Width = 400
    Height = 260
    ActivePage = Sheet1
    OLEDragDrop = True
    WaitTime = 300
    object Sheet1: TTabSheet
      Caption = 'First'
      object Blue: TPanel
        Left = 10
        Top = 10
        Width = 200
        Height = 100
        Color = clBlue
      end
    end
    object Sheet2: TTabSheet
      Caption = 'Second'
      object Red: TPanel
        Left = 10
        Top = 10
        Width = 200
        Height = 100
        Color = clRed
      end
    end
  end
end
