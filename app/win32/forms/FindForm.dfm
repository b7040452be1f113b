object FindForm: TFindForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #140#159#141#245
  ClientHeight = 187
  ClientWidth = 452
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  KeyPreview = True
  Position = poOwnerFormCenter
  OnKeyDown = FormKeyDown
  OnShow = FormShow
  object Label1: TLabel
    Left = 16
    Top = 18
    Width = 60
    Height = 12
    Caption = #140#159#141#245'(&S):'
    FocusControl = cmbFind
  end
  object cmbFind: TComboBox
    Left = 84
    Top = 14
    Width = 230
    Height = 20
    TabOrder = 0
    OnKeyDown = cmbFindKeyDown
  end
  object cbWord: TCheckBox
    Left = 16
    Top = 50
    Width = 300
    Height = 17
    Caption = #146'P'#140#234#146'P'#136#202#130#197#146'T'#130#183'(&W)'
    TabOrder = 1
  end
  object cbKomoji: TCheckBox
    Left = 16
    Top = 72
    Width = 300
    Height = 17
    Caption = #145#229#149#182#142#154#130#198#143#172#149#182#142#154#130#240#139#230#149#202#130#183#130#233'(&C)'
    TabOrder = 2
  end
  object cbCRLF: TCheckBox
    Left = 16
    Top = 94
    Width = 300
    Height = 17
    Caption = #137#252#141's'#130#240#138#220#130#222#140#159#141#245#149#182#142#154#151#241#130#197#130#224#146'T'#130#183'(&R)'
    TabOrder = 3
  end
  object cbZenkaku: TCheckBox
    Left = 16
    Top = 116
    Width = 300
    Height = 17
    Caption = #145'S'#138'p'#130#198#148#188#138'p'#130#240#139#230#149#202#130#183#130#233'(&Z)'
    TabOrder = 4
  end
  object cbSpace: TCheckBox
    Left = 16
    Top = 138
    Width = 300
    Height = 17
    Caption = #139#243#148#146#149#182#142#154#130#240#138#220#130#222#140#159#141#245#149#182#142#154#151#241#130#197#130#224#146'T'#130#183'(&S)'
    TabOrder = 5
  end
  object btnDown: TButton
    Left = 332
    Top = 12
    Width = 105
    Height = 25
    Caption = #137#186#140#159#141#245'(&P)'
    TabOrder = 6
    OnClick = btnDownClick
  end
  object btnUp: TButton
    Left = 332
    Top = 44
    Width = 105
    Height = 25
    Caption = #143#227#140#159#141#245'(&N)'
    TabOrder = 7
    OnClick = btnUpClick
  end
  object btnCancel: TButton
    Left = 332
    Top = 76
    Width = 105
    Height = 25
    Caption = #131'L'#131#131#131#147#131'Z'#131#139'(&C)'
    TabOrder = 8
    OnClick = btnCancelClick
  end
end
