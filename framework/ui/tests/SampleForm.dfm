object SampleForm: TSampleForm
  Left = 40
  Top = 30
  BorderStyle = bsSizeable
  Caption = #131#84#131#147#131#118#131#139' Sample'
  ClientHeight = 240
  ClientWidth = 360
  Color = clBtnFace
  ActiveControl = FirstPad
  OnCreate = FormCreate
  OnShow = FormShow
  OnCloseQuery = FormCloseQuery
  OnClose = FormClose
  OnResize = FormResize
  OnDestroy = FormDestroy
  object TopPanel: TTestPanel
    Left = 0
    Top = 0
    Width = 360
    Height = 40
    Align = alTop
    Color = clNavy
    object Shape: TTestShape
      Left = 10
      Top = 5
      Width = 30
      Height = 30
      Color = clRed
      OnClick = ShapeClick
    end
  end
  object StatusPanel: TTestPanel
    Top = 200
    Height = 24
    Align = alBottom
    Color = clGray
  end
  object SidePanel: TTestPanel
    Left = 0
    Top = 40
    Width = 80
    Height = 160
    Align = alLeft
    Color = clGreen
  end
  object ClientPanel: TTestPanel
    Left = 80
    Top = 40
    Width = 280
    Height = 160
    Align = alClient
    Color = clWhite
    object FirstPad: TTestPad
      Left = 10
      Top = 10
      Width = 60
      Height = 24
      Color = clAqua
      TabOrder = 0
      OnClick = PadClick
      OnKeyDown = PadKeyDown
      OnKeyPress = PadKeyPress
    end
    object ThirdPad: TTestPad
      Left = 10
      Top = 80
      Width = 60
      Height = 24
      Color = clAqua
      TabOrder = 2
    end
    object SecondPad: TTestPad
      Left = 10
      Top = 45
      Width = 60
      Height = 24
      Color = clAqua
      TabOrder = 1
    end
    object CornerPad: TTestPad
      Left = 200
      Top = 120
      Width = 70
      Height = 30
      Anchors = [akRight, akBottom]
      Color = clFuchsia
      TabStop = False
    end
  end
end
