object GrepForm: TGrepForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'Grep'
  ClientHeight = 345
  ClientWidth = 491
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  Position = poOwnerFormCenter
  object Label1: TLabel
    Left = 12
    Top = 10
    Width = 200
    Height = 12
    Caption = #140#159#141#245#130#183#130#233#149#182#142#154#151#241'(&S)'
    FocusControl = cmbSearch
  end
  object cmbSearch: TComboBox
    Left = 12
    Top = 26
    Width = 380
    Height = 20
    TabOrder = 0
    OnKeyDown = cmbSearchKeyDown
  end
  object Label2: TLabel
    Left = 12
    Top = 52
    Width = 200
    Height = 12
    Caption = #140#159#141#245#130#183#130#233#131't'#131'H'#131#139#131'_(&D)'
    FocusControl = cmbDir
  end
  object cmbDir: TComboBox
    Left = 12
    Top = 68
    Width = 350
    Height = 20
    TabOrder = 1
    OnKeyDown = cmbDirKeyDown
  end
  object btnDir: TButton
    Left = 366
    Top = 67
    Width = 26
    Height = 22
    Caption = #129'c'
    TabOrder = 2
    OnClick = btnDirClick
  end
  object Label3: TLabel
    Left = 12
    Top = 94
    Width = 200
    Height = 12
    Caption = #140#159#141#245#130#183#130#233#131't'#131'@'#131'C'#131#139#130#204#142#237#151#222'(&D)'
    FocusControl = cmbFileType
  end
  object cmbFileType: TComboBox
    Left = 12
    Top = 110
    Width = 160
    Height = 20
    Items.Strings = (
      '*.txt'
      '*.cpp'
      '*.c'
      '*.h'
      '*.pas'
      '*.html'
      '*.*')
    TabOrder = 3
    OnKeyDown = cmbFileTypeKeyDown
  end
  object GroupBox1: TGroupBox
    Left = 190
    Top = 96
    Width = 290
    Height = 100
    Caption = #140#159#141#245#131'I'#131'v'#131'V'#131#135#131#147
    TabOrder = 4
    object cbUpperStr: TCheckBox
      Left = 10
      Top = 18
      Width = 270
      Height = 17
      Caption = #145#229#149#182#142#154#129'E'#143#172#149#182#142#154#130#240#139#230#149#202#130#181#130#200#130#162
      Checked = True
      State = cbChecked
      TabOrder = 0
    end
    object cbSeiki: TCheckBox
      Left = 10
      Top = 38
      Width = 270
      Height = 17
      Caption = #144#179#139'K'#149'\'#140#187#130#204#142'g'#151'p'
      Checked = True
      State = cbChecked
      TabOrder = 1
      Visible = False
    end
    object cbLine: TCheckBox
      Left = 10
      Top = 58
      Width = 270
      Height = 17
      Caption = #140#139#137#202#149'\'#142#166#142#158#129'A'#141's'#147#224#151'e'#130#240#149'\'#142#166
      Checked = True
      State = cbChecked
      TabOrder = 2
    end
    object cbFileName: TCheckBox
      Left = 10
      Top = 78
      Width = 270
      Height = 17
      Caption = #140#139#137#202#149'\'#142#166#142#158#129'A'#147#175#130#182#131't'#131'@'#131'C'#131#139#130#224#149'\'#142#166
      Checked = True
      State = cbChecked
      TabOrder = 3
    end
  end
  object btnOk: TButton
    Left = 402
    Top = 24
    Width = 80
    Height = 25
    Caption = 'OK'
    TabOrder = 5
    OnClick = btnOkClick
  end
  object btnCancel: TButton
    Left = 402
    Top = 56
    Width = 80
    Height = 25
    Cancel = True
    Caption = #131'L'#131#131#131#147#131'Z'#131#139
    TabOrder = 6
    OnClick = btnCancelClick
  end
  object Label4: TLabel
    Left = 12
    Top = 238
    Width = 458
    Height = 12
    Caption = #129#166#144#179#139'K'#149'\'#140#187#130#240#142'g'#151'p'#130#181#130#196#140#159#141#245#130#181#130#220#130#183#129'B'#129'i'#144#179#139'K'#149'\'#140#187#130#204#145#197#130#191#143#193#130#181#130#205'''\'''#130#240#131#129#131'^'#131'L'#131#131#131#137#131'N'#131'^'#130#204#145'O'#130#201#147#252#151#205')'
  end
  object Label5: TLabel
    Left = 24
    Top = 256
    Width = 60
    Height = 12
    Caption = ''' . '''
  end
  object Label6: TLabel
    Left = 90
    Top = 256
    Width = 200
    Height = 12
    Caption = #148'C'#136#211#130#204#136#234#149#182#142#154#129'i'#130'Q'#131'o'#131'C'#131'g'#149#182#142#154#138#220#130#222#129'j'#130#240#149'\'#130#183#129'B'
  end
  object Label7: TLabel
    Left = 24
    Top = 271
    Width = 60
    Height = 12
    Caption = ''' * '''
  end
  object Label8: TLabel
    Left = 90
    Top = 271
    Width = 200
    Height = 12
    Caption = #140'J'#130#232#149#212#130#181#149#182#142#154#130#240#149'\'#130#183#129'B'
  end
  object Label9: TLabel
    Left = 24
    Top = 286
    Width = 60
    Height = 12
    Caption = ''' ^ '''
  end
  object Label10: TLabel
    Left = 90
    Top = 286
    Width = 200
    Height = 12
    Caption = #140#159#141#245#145#206#143#219#131'e'#131'L'#131'X'#131'g'#130#204#149#182#147#170#130#240#149'\'#130#183#129'B'
  end
  object Label11: TLabel
    Left = 24
    Top = 301
    Width = 60
    Height = 12
    Caption = ''' $ '''
  end
  object Label12: TLabel
    Left = 90
    Top = 301
    Width = 200
    Height = 12
    Caption = #140#159#141#245#145#206#143#219#131'e'#131'L'#131'X'#131'g'#130#204#149#182#148#246#130#240#149'\'#130#183#129'B'
  end
  object Label13: TLabel
    Left = 24
    Top = 316
    Width = 60
    Height = 12
    Caption = ''' [ ] '''
  end
  object Label14: TLabel
    Left = 90
    Top = 316
    Width = 200
    Height = 12
    Caption = '''['' '#130#198' '']'''#130#201#139#178#130#220#130#234#130#189#149#182#142#154#130#204#130#199#130#234#130#169#130'P'#149#182#142#154#130#240#149'\'#130#183#129'B'
  end
  object Label15: TLabel
    Left = 90
    Top = 331
    Width = 200
    Height = 12
    Caption = '''-'''#130#201#130#230#130#233#148#205#136#205#142'w'#146#232#130#224#137#194#148'\'#129'B'
  end
  object Label16: TLabel
    Left = 300
    Top = 256
    Width = 60
    Height = 12
    Caption = ''' '#129'b '''
  end
  object Label17: TLabel
    Left = 340
    Top = 256
    Width = 140
    Height = 12
    Caption = #129'u X | Y '#129'v'#130#205#129'A X'#150#148#130#205'Y'#130#240#149'\'#130#183#129'B'
  end
  object Label18: TLabel
    Left = 300
    Top = 238
    Width = 380
    Height = 12
    Caption = '('#151#225')'
  end
  object Label19: TLabel
    Left = 12
    Top = 202
    Width = 470
    Height = 12
    Caption = 'UNIX '#131'I'#131'y'#131#140#129'['#131'e'#131'B'#131#147#131'O'#131'V'#131'X'#131'e'#131#128#130#204' egrep '#131'R'#131'}'#131#147#131'h ,'
  end
  object Label20: TLabel
    Left = 12
    Top = 218
    Width = 470
    Height = 12
    Caption = #131'v'#131#141#131'O'#131#137#131'~'#131#147#131'O'#140#190#140#234#130'`'#130'v'#130'j'#130#197#142'g'#130#237#130#234#130#196#130#162#130#233#144#179#139'K'#149'\'#140#187#130#240#131'T'#131'|'#129'['#131'g'#130#181#130#220#130#183#129'B'
  end
end
