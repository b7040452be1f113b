object Form2: TForm2
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #141's'#130#214#136#218#147#174
  ClientHeight = 93
  ClientWidth = 260
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  Position = poOwnerFormCenter
  OnShow = FormShow
  object Label1: TLabel
    Left = 16
    Top = 20
    Width = 72
    Height = 12
    Caption = #141's'#148#212#141#134'(&L):'
    FocusControl = edtGyo
  end
  object edtGyo: TEdit
    Left = 96
    Top = 16
    Width = 145
    Height = 20
    TabOrder = 0
    OnKeyPress = edtGyoKeyPress
  end
  object Button1: TButton
    Left = 80
    Top = 56
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 1
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 166
    Top = 56
    Width = 75
    Height = 25
    Caption = #131'L'#131#131#131#147#131'Z'#131#139
    TabOrder = 2
    OnClick = Button2Click
  end
end
