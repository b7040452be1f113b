object ControlsForm: TControlsForm
  Left = 20
  Top = 20
  BorderStyle = bsSizeable
  Caption = 'Controls'
  ClientHeight = 560
  ClientWidth = 760
  Color = clBtnFace
  object NameLabel: TLabel
    Left = 8
    Top = 10
    Width = 60
    Height = 13
    Caption = #150#188#145#79'(&N)'
    FocusControl = NameEdit
  end
  object NameEdit: TEdit
    Left = 80
    Top = 6
    Width = 121
    Height = 21
    TabOrder = 0
    Text = 'edit text'
  end
  object NotesMemo: TMemo
    Left = 8
    Top = 34
    Width = 193
    Height = 60
    Lines.Strings = (
      'first line'
      #131#81#141#115#150#218)
    ScrollBars = ssVertical
    TabOrder = 1
  end
  object OkButton: TButton
    Left = 8
    Top = 100
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 2
    OnClick = OkButtonClick
  end
  object WrapCheck: TCheckBox
    Left = 8
    Top = 132
    Width = 120
    Height = 17
    Caption = 'Wrap lines'
    Checked = True
    State = cbChecked
    TabOrder = 3
    OnClick = WrapCheckClick
  end
  object EightRadio: TRadioButton
    Left = 8
    Top = 154
    Width = 90
    Height = 17
    Caption = #130#87#146#80#136#202
    Checked = True
    TabOrder = 4
    TabStop = True
  end
  object TenRadio: TRadioButton
    Left = 100
    Top = 154
    Width = 90
    Height = 17
    Caption = #130#80#130#79#146#80#136#202
    TabOrder = 5
  end
  object CodeCombo: TComboBox
    Left = 8
    Top = 178
    Width = 193
    Height = 21
    Style = csDropDownList
    DropDownCount = 5
    ItemIndex = 1
    Items.Strings = (
      '01 Auto'
      '02 SJIS'
      '03 JIS'
      '04 EUC')
    TabOrder = 6
    OnChange = CodeComboChange
  end
  object SizeList: TListBox
    Left = 8
    Top = 206
    Width = 90
    Height = 80
    ItemHeight = 13
    Items.Strings = (
      '8'
      '10'
      '12')
    TabOrder = 7
    OnClick = SizeListClick
  end
  object KindGroup: TRadioGroup
    Left = 104
    Top = 206
    Width = 97
    Height = 80
    Caption = 'Kind'
    ItemIndex = 2
    Items.Strings = (
      'Text'
      'C++'
      'Ruby')
    TabOrder = 8
    OnClick = KindGroupClick
  end
  object BottomPanel: TPanel
    Left = 0
    Top = 520
    Width = 760
    Height = 40
    Align = alBottom
    BevelInner = bvLowered
    Caption = 'Bottom panel'
    TabOrder = 9
    object CloseButton: TButton
      Left = 670
      Top = 8
      Width = 80
      Height = 25
      Caption = #149#194#130#182#130#233
      Cancel = True
      ModalResult = 2
      TabOrder = 0
      OnClick = CloseButtonClick
    end
  end
  object Group: TGroupBox
    Left = 8
    Top = 292
    Width = 193
    Height = 60
    Caption = #131#79#131#139#129#91#131#118
    TabOrder = 10
    object GroupCheck: TCheckBox
      Left = 8
      Top = 20
      Width = 150
      Height = 17
      Caption = 'Inside the group'
      AllowGrayed = True
      TabOrder = 0
    end
  end
end
