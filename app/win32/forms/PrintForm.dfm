object PrintForm: TPrintForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #136#243#141#252
  ClientHeight = 420
  ClientWidth = 520
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  Position = poOwnerFormCenter
  object gbMargin: TGroupBox
    Left = 8
    Top = 8
    Width = 504
    Height = 160
    Caption = #151']'#148#146
    TabOrder = 0
    object lblTop: TLabel
      Left = 16
      Top = 28
      Width = 60
      Height = 12
      Caption = #143#227
    end
    object edtTop: TEdit
      Left = 80
      Top = 24
      Width = 50
      Height = 20
      TabOrder = 0
      Text = '10'
    end
    object udTop: TUpDown
      Left = 130
      Top = 24
      Width = 16
      Height = 20
      Associate = edtTop
      Position = 10
      TabOrder = 1
    end
    object lblTopUnit: TLabel
      Left = 152
      Top = 28
      Width = 16
      Height = 12
      Caption = #135'o'
    end
    object lblLeft: TLabel
      Left = 16
      Top = 56
      Width = 60
      Height = 12
      Caption = #141#182
    end
    object edtLeft: TEdit
      Left = 80
      Top = 52
      Width = 50
      Height = 20
      TabOrder = 2
      Text = '10'
    end
    object udLeft: TUpDown
      Left = 130
      Top = 52
      Width = 16
      Height = 20
      Associate = edtLeft
      Position = 10
      TabOrder = 3
    end
    object lblLeftUnit: TLabel
      Left = 152
      Top = 56
      Width = 16
      Height = 12
      Caption = #135'o'
    end
    object lblBottom: TLabel
      Left = 16
      Top = 84
      Width = 60
      Height = 12
      Caption = #137#186
    end
    object edtBottom: TEdit
      Left = 80
      Top = 80
      Width = 50
      Height = 20
      TabOrder = 4
      Text = '10'
    end
    object udBottom: TUpDown
      Left = 130
      Top = 80
      Width = 16
      Height = 20
      Associate = edtBottom
      Position = 10
      TabOrder = 5
    end
    object lblBottomUnit: TLabel
      Left = 152
      Top = 84
      Width = 16
      Height = 12
      Caption = #135'o'
    end
    object lblRight: TLabel
      Left = 16
      Top = 112
      Width = 60
      Height = 12
      Caption = #137'E'
    end
    object edtRight: TEdit
      Left = 80
      Top = 108
      Width = 50
      Height = 20
      TabOrder = 6
      Text = '10'
    end
    object udRight: TUpDown
      Left = 130
      Top = 108
      Width = 16
      Height = 20
      Associate = edtRight
      Position = 10
      TabOrder = 7
    end
    object lblRightUnit: TLabel
      Left = 152
      Top = 112
      Width = 16
      Height = 12
      Caption = #135'o'
    end
    object lblMarginNote: TLabel
      Left = 200
      Top = 28
      Width = 290
      Height = 12
      Caption = #129#166#136#243#141#252#130#183#130#233#151'p'#142#134#130#204#151']'#148#146#130#240#144#221#146#232#130#181#130#196#137#186#130#179#130#162#129'B'
    end
  end
  object gbHeaderFooter: TGroupBox
    Left = 8
    Top = 176
    Width = 504
    Height = 196
    Caption = #131'w'#131'b'#131'_'#129'['#130#198#131't'#131'b'#131'^'#129'['
    TabOrder = 1
    object sbFormat1: TSpeedButton
      Left = 16
      Top = 20
      Width = 24
      Height = 22
      Caption = #145#190
    end
    object sbFormat2: TSpeedButton
      Left = 42
      Top = 20
      Width = 24
      Height = 22
      Caption = #142#206
    end
    object sbFormat3: TSpeedButton
      Left = 68
      Top = 20
      Width = 24
      Height = 22
      Caption = #137#186
    end
    object sbFormat4: TSpeedButton
      Left = 94
      Top = 20
      Width = 24
      Height = 22
      Caption = #143#193
    end
    object sbFormat5: TSpeedButton
      Left = 120
      Top = 20
      Width = 24
      Height = 22
      Caption = #141#182
    end
    object sbFormat6: TSpeedButton
      Left = 146
      Top = 20
      Width = 24
      Height = 22
      Caption = #146#134
    end
    object sbFormat7: TSpeedButton
      Left = 172
      Top = 20
      Width = 24
      Height = 22
      Caption = #137'E'
    end
    object sbFormat8: TSpeedButton
      Left = 198
      Top = 20
      Width = 24
      Height = 22
      Caption = #145#229
    end
    object sbFormat9: TSpeedButton
      Left = 224
      Top = 20
      Width = 24
      Height = 22
      Caption = #143#172
    end
    object sbFormat10: TSpeedButton
      Left = 250
      Top = 20
      Width = 24
      Height = 22
      Caption = #144'F'
    end
    object reHeader: TRichEdit
      Left = 16
      Top = 48
      Width = 472
      Height = 64
      TabOrder = 0
    end
    object reFooter: TRichEdit
      Left = 16
      Top = 120
      Width = 472
      Height = 64
      TabOrder = 1
    end
  end
  object btnPrint: TButton
    Left = 8
    Top = 384
    Width = 100
    Height = 25
    Caption = #136#243#141#252'(&P)'
    TabOrder = 2
  end
  object btnClose: TButton
    Left = 112
    Top = 384
    Width = 100
    Height = 25
    Caption = #149#194#130#182#130#233'(&C)'
    TabOrder = 3
  end
  object btnPrinterSetup: TButton
    Left = 280
    Top = 384
    Width = 128
    Height = 25
    Caption = #131'v'#131#138#131#147#131'^'#130#204#144#221#146#232'(&E)...'
    TabOrder = 4
  end
  object btnPreview: TButton
    Left = 412
    Top = 384
    Width = 100
    Height = 25
    Caption = #131'v'#131#140#131'r'#131#133#129'[(&V)...'
    TabOrder = 5
  end
end
