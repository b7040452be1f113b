object FormStringsPrinterPreview: TFormStringsPrinterPreview
  Width = 520
  Height = 459
  Caption = 'Preview'
  Color = clBtnFace
  Position = poScreenCenter
  OnResize = FormResize
  OnShow = FormShow
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 512
    Height = 30
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object Label1: TLabel
      Left = 8
      Top = 9
      Width = 60
      Height = 12
      Caption = '1234/1234'
    end
    object SpeedButton1: TSpeedButton
      Left = 76
      Top = 3
      Width = 25
      Height = 24
      Caption = '|<'
      OnClick = SpeedButton1Click
    end
    object SpeedButton2: TSpeedButton
      Left = 101
      Top = 3
      Width = 25
      Height = 24
      Caption = '<'
      OnClick = SpeedButton2Click
    end
    object SpeedButton3: TSpeedButton
      Left = 126
      Top = 3
      Width = 25
      Height = 24
      Caption = '>'
      OnClick = SpeedButton3Click
    end
    object SpeedButton4: TSpeedButton
      Left = 151
      Top = 3
      Width = 25
      Height = 24
      Caption = '>|'
      OnClick = SpeedButton4Click
    end
    object SpeedButton5: TSpeedButton
      Left = 184
      Top = 3
      Width = 84
      Height = 24
      Caption = 'Adjust Height'
      OnClick = SpeedButton5Click
    end
    object SpeedButton6: TSpeedButton
      Left = 268
      Top = 3
      Width = 84
      Height = 24
      Caption = 'Adjust Width'
      OnClick = SpeedButton6Click
    end
    object SpeedButton7: TSpeedButton
      Left = 352
      Top = 3
      Width = 50
      Height = 24
      Caption = '100%'
      OnClick = SpeedButton7Click
    end
    object SpeedButton8: TSpeedButton
      Left = 410
      Top = 3
      Width = 50
      Height = 24
      Caption = 'Close'
      OnClick = SpeedButton8Click
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 413
    Width = 512
    Height = 19
  end
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 30
    Width = 512
    Height = 383
    Align = alClient
    TabOrder = 1
    object Image1: TImage
      Left = 0
      Top = 0
      Width = 105
      Height = 105
      OnMouseDown = Image1MouseDown
      OnMouseMove = Image1MouseMove
    end
  end
end
