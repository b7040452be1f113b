object FormReplace: TFormReplace
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #146'u'#138#183
  ClientHeight = 220
  ClientWidth = 460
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
  object Label2: TLabel
    Left = 16
    Top = 50
    Width = 60
    Height = 12
    Caption = #146'u'#138#183'(&R):'
    FocusControl = cmbReplace
  end
  object cmbFind: TComboBox
    Left = 84
    Top = 14
    Width = 230
    Height = 20
    TabOrder = 0
    OnKeyDown = cmbFindKeyDown
  end
  object cmbReplace: TComboBox
    Left = 84
    Top = 46
    Width = 230
    Height = 20
    TabOrder = 1
    OnKeyDown = cmbReplaceKeyDown
  end
  object cbWord: TCheckBox
    Left = 16
    Top = 82
    Width = 300
    Height = 17
    Caption = #146'P'#140#234#146'P'#136#202#130#197#146'T'#130#183'(&W)'
    TabOrder = 2
  end
  object cbKomoji: TCheckBox
    Left = 16
    Top = 104
    Width = 300
    Height = 17
    Caption = #145#229#149#182#142#154#130#198#143#172#149#182#142#154#130#240#139#230#149#202#130#183#130#233'(&C)'
    TabOrder = 3
  end
  object cbCRLF: TCheckBox
    Left = 16
    Top = 126
    Width = 300
    Height = 17
    Caption = #137#252#141's'#130#240#138#220#130#222#140#159#141#245#149#182#142#154#151#241#130#197#130#224#146'T'#130#183'(&R)'
    TabOrder = 4
  end
  object cbZenkaku: TCheckBox
    Left = 16
    Top = 148
    Width = 300
    Height = 17
    Caption = #145'S'#138'p'#130#198#148#188#138'p'#130#240#139#230#149#202#130#183#130#233'(&Z)'
    TabOrder = 5
  end
  object cbSpace: TCheckBox
    Left = 16
    Top = 170
    Width = 300
    Height = 17
    Caption = #139#243#148#146#149#182#142#154#130#240#138#220#130#222#140#159#141#245#149#182#142#154#151#241#130#197#130#224#146'T'#130#183'(&S)'
    TabOrder = 6
  end
  object btnNext: TButton
    Left = 336
    Top = 12
    Width = 105
    Height = 25
    Caption = #142#159#130#240#140#159#141#245'(&N)'
    TabOrder = 7
    OnClick = btnNextClick
  end
  object btnUp: TButton
    Left = 336
    Top = 44
    Width = 105
    Height = 25
    Caption = #146'u'#138#183#130#181#130#196#142#159#130#201'(&R)'
    TabOrder = 8
    OnClick = btnUpClick
  end
  object btnReplaceAll: TButton
    Left = 336
    Top = 76
    Width = 105
    Height = 25
    Caption = #130#183#130#215#130#196#146'u'#138#183'(&A)'
    TabOrder = 9
    OnClick = btnReplaceAllClick
  end
  object btnCancel: TButton
    Left = 336
    Top = 108
    Width = 105
    Height = 25
    Caption = #131'L'#131#131#131#147#131'Z'#131#139'(&C)'
    TabOrder = 10
    OnClick = btnCancelClick
  end
end
