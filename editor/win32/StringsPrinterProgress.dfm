object FormStringsPrinterProgress: TFormStringsPrinterProgress
  BorderStyle = bsDialog
  Caption = 'TStringsPrinter'
  ClientHeight = 84
  ClientWidth = 292
  Font.Charset = 128
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = #130#108#130#114#32#130#111#131#83#131#86#131#98#131#78
  Position = poScreenCenter
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 276
    Height = 12
    AutoSize = False
    Caption = 'Label1'
  end
  object ProgressBar1: TProgressBar
    Left = 8
    Top = 26
    Width = 276
    Height = 16
    TabOrder = 1
  end
  object Button1: TButton
    Left = 108
    Top = 52
    Width = 75
    Height = 25
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 0
    OnClick = Button1Click
  end
end
