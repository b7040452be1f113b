object PasteForm: TPasteForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #137#193#141'H'#130#181#130#196#147'\'#130#232#149't'#130#175
  ClientHeight = 239
  ClientWidth = 351
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  KeyPreview = True
  Position = poOwnerFormCenter
  OnKeyDown = FormKeyDown
  object GroupBox1: TGroupBox
    Left = 8
    Top = 8
    Width = 335
    Height = 188
    Caption = #149#207#138#183
    TabOrder = 0
    object rbUpper: TRadioButton
      Left = 12
      Top = 20
      Width = 150
      Height = 17
      Caption = #145'S'#138'p -> '#148#188#138'p(&H)'
      Checked = True
      TabOrder = 0
      OnClick = rbOtherClick
    end
    object rbLow: TRadioButton
      Left = 12
      Top = 46
      Width = 150
      Height = 17
      Caption = #148#188#138'p -> '#145'S'#138'p(&Z)'
      TabOrder = 1
      OnClick = rbOtherClick
    end
    object rbOmoji: TRadioButton
      Left = 12
      Top = 72
      Width = 150
      Height = 17
      Caption = #143#172#149#182#142#154' -> '#145#229#149#182#142#154'(&O)'
      TabOrder = 2
      OnClick = rbOtherClick
    end
    object rbKomoji: TRadioButton
      Left = 12
      Top = 98
      Width = 150
      Height = 17
      Caption = #145#229#149#182#142#154' -> '#143#172#149#182#142#154'(&K)'
      TabOrder = 3
      OnClick = rbOtherClick
    end
    object rbHira: TRadioButton
      Left = 12
      Top = 124
      Width = 150
      Height = 17
      Caption = #131'J'#131'^'#131'J'#131'i -> '#130#208#130#231#130#170#130#200'(&R)'
      TabOrder = 4
      OnClick = rbOtherClick
    end
    object rbKana: TRadioButton
      Left = 12
      Top = 150
      Width = 150
      Height = 17
      Caption = #130#208#130#231#130#170#130#200' -> '#131'J'#131'^'#131'J'#131'i(&T)'
      TabOrder = 5
      OnClick = rbOtherClick
    end
    object rbInyou: TRadioButton
      Left = 172
      Top = 20
      Width = 150
      Height = 17
      Caption = #136#248#151'p'#149#132#149't(&I)'
      TabOrder = 6
      OnClick = rbInyouClick
      OnExit = rbInyouExit
    end
    object rbAsc: TRadioButton
      Left = 172
      Top = 46
      Width = 150
      Height = 17
      Caption = #143#184#143#135' [ 1,2,3....](&C)'
      TabOrder = 7
      OnClick = rbOtherClick
    end
    object rbDsc: TRadioButton
      Left = 172
      Top = 72
      Width = 150
      Height = 17
      Caption = #141'~'#143#135' [....3,2,1 ](&D)'
      TabOrder = 8
      OnClick = rbOtherClick
    end
    object rbSpace: TRadioButton
      Left = 172
      Top = 98
      Width = 150
      Height = 17
      Caption = #130's'#130'`'#130'a -> '#139#243#148#146'(&S)'
      TabOrder = 9
      OnClick = rbOtherClick
    end
    object rbTab: TRadioButton
      Left = 172
      Top = 124
      Width = 150
      Height = 17
      Caption = #139#243#148#146' -> '#130's'#130'`'#130'a(&A)'
      TabOrder = 10
      OnClick = rbOtherClick
    end
    object cmbInyou: TComboBox
      Left = 190
      Top = 164
      Width = 80
      Height = 20
      Enabled = False
      Items.Strings = (
        '>'
        '>>'
        '//'
        ''''
        '#'
        '"'
        '%'
        '&'
        '='
        '\'
        '!')
      TabOrder = 11
      Text = '>'
    end
  end
  object btnOk: TButton
    Left = 150
    Top = 204
    Width = 90
    Height = 25
    Caption = #147'\'#130#232#149't'#130#175'(&V)'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object btnCancel: TButton
    Left = 250
    Top = 204
    Width = 90
    Height = 25
    Cancel = True
    Caption = #131'L'#131#131#131#147#131'Z'#131#139
    ModalResult = 2
    TabOrder = 2
  end
end
