object ColorPickerForm: TColorPickerForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #144'F'#130#204#145'I'#145#240
  ClientHeight = 360
  ClientWidth = 500
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  OnCreate = FormCreate
  OnShow = FormShow
  object Label1: TLabel
    Left = 318
    Top = 8
    Caption = #145'I'#145#240#144'F'
  end
  object Bevel1: TBevel
    Left = 316
    Top = 24
    Width = 68
    Height = 44
  end
  object GetShape: TShape
    Left = 320
    Top = 28
    Width = 60
    Height = 36
  end
  object ColorListPanel: TPanel
    Left = 8
    Top = 8
    Width = 260
    Height = 260
    BevelOuter = bvLowered
    object ColorListPaintBox: TPaintBox
      Left = 2
      Top = 2
      Width = 256
      Height = 256
      OnMouseDown = ColorListPaintBoxMouseDown
      OnMouseMove = ColorListPaintBoxMouseMove
      OnPaint = ColorListPaintBoxPaint
    end
  end
  object GradPanel: TPanel
    Left = 276
    Top = 8
    Width = 27
    Height = 260
    BevelOuter = bvLowered
    object GradPaintBox: TPaintBox
      Left = 2
      Top = 2
      Width = 23
      Height = 256
      OnMouseDown = GradPaintBoxMouseDown
      OnMouseMove = GradPaintBoxMouseMove
      OnPaint = GradPaintBoxPaint
    end
  end
  object FadeRadioGroup: TRadioGroup
    Left = 316
    Top = 76
    Width = 110
    Height = 88
    Caption = #131'J'#131#137#129'['#131#138#131#147#131'O'
    ItemIndex = 0
    Items.Strings = (
      #144'F'#145#138' ['#129#139']'
      #141#202#147'x ['#129#147']'
      #150#190#147'x ['#129#147']')
    OnClick = FadeRadioGroupClick
  end
  object UHEd: TEdit
    Left = 432
    Top = 92
    Width = 56
    Height = 20
    OnKeyUp = HSBEdKeyUp
  end
  object USEd: TEdit
    Left = 432
    Top = 116
    Width = 56
    Height = 20
    OnKeyUp = HSBEdKeyUp
  end
  object UBEd: TEdit
    Left = 432
    Top = 140
    Width = 56
    Height = 20
    OnKeyUp = HSBEdKeyUp
  end
  object ColorRadioGroup: TRadioGroup
    Left = 316
    Top = 172
    Width = 110
    Height = 88
    Caption = #131'v'#131#137#131'C'#131'}'#131#138
    Items.Strings = (
      #144#212#131#140#131'x'#131#139
      #151#206#131#140#131'x'#131#139
      #144#194#131#140#131'x'#131#139)
    OnClick = ColorRadioGroupClick
  end
  object RedEd: TEdit
    Left = 432
    Top = 188
    Width = 56
    Height = 20
    Text = '0'
    OnKeyUp = ColorEdKeyUp
  end
  object GreenEd: TEdit
    Left = 432
    Top = 212
    Width = 56
    Height = 20
    Text = '0'
    OnKeyUp = ColorEdKeyUp
  end
  object BlueEd: TEdit
    Left = 432
    Top = 236
    Width = 56
    Height = 20
    Text = '0'
    OnKeyUp = ColorEdKeyUp
  end
  object ColorPanel: TPanel
    Left = 8
    Top = 276
    Width = 260
    Height = 78
    Caption = #195#221#206#223#215#216' '#202#223#218#175#196
    Alignment = taLeftJustify
    object ColCelPaintBox: TPaintBox
      Left = 140
      Top = 6
      Width = 113
      Height = 65
      OnMouseDown = ColCelPaintBoxMouseDown
      OnMouseMove = ColCelPaintBoxMouseMove
      OnPaint = ColCelPaintBoxPaint
    end
  end
  object OKBtn: TButton
    Left = 330
    Top = 320
    Width = 75
    Height = 25
    Caption = 'O   K'
    Default = True
    TabOrder = 0
    OnClick = OKBtnClick
  end
  object CancelBtn: TButton
    Left = 414
    Top = 320
    Width = 75
    Height = 25
    Cancel = True
    Caption = #183#172#221#190#217
    OnClick = CancelBtnClick
  end
  object ColListPaintTimer: TTimer
    Enabled = False
    Interval = 1
    OnTimer = ColListPaintTimerTimer
  end
  object OKCancelTimer: TTimer
    Enabled = False
    OnTimer = OKCancelTimerTimer
  end
end
