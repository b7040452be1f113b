object frmAbort: TfrmAbort
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = #131'o'#129'['#131'W'#131#135#131#147#143#238#149#241#129'E'#144#224#150#190#143#145
  Height = 528
  Width = 741
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  Position = poMainFormCenter
  OnPaint = FormPaint
  OnShow = FormShow
  object Label1: TLabel
    Left = 16
    Top = 14
    Width = 80
    Height = 12
    Caption = #131'o'#129'['#131'W'#131#135#131#147#148#212#141#134
  end
  object lblVer: TLabel
    Left = 104
    Top = 14
    Width = 120
    Height = 12
    Caption = '1.0.0'
  end
  object lblUser: TLabel
    Left = 248
    Top = 14
    Width = 200
    Height = 12
  end
  object Label4: TLabel
    Left = 16
    Top = 36
    Width = 300
    Height = 12
    Cursor = crHandPoint
    Caption = 'URL'#129'F'
    Font.Charset = 128
    Font.Color = clBlue
    Font.Height = -12
    Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
    ParentFont = False
    OnClick = Label4Click
  end
  object Browser: TCppWebBrowser
    Left = 8
    Top = 56
    Width = 719
    Height = 396
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 0
    Top = 460
    Width = 735
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object Button1: TButton
      Left = 8
      Top = 8
      Width = 110
      Height = 25
      Caption = #144#224#150#190#143#145#130#204#131'g'#131'b'#131'v'
      TabOrder = 0
      OnClick = Button1Click
    end
    object Button2: TButton
      Left = 124
      Top = 8
      Width = 33
      Height = 25
      Caption = #129#131
      TabOrder = 1
      OnClick = Button2Click
    end
    object Button3: TButton
      Left = 160
      Top = 8
      Width = 33
      Height = 25
      Caption = #129#132
      TabOrder = 2
      OnClick = Button3Click
    end
    object btnOk: TButton
      Left = 652
      Top = 8
      Width = 75
      Height = 25
      Caption = #149#194#130#182#130#233
      TabOrder = 3
      OnClick = btnOkClick
    end
  end
end
