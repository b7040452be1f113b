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
      #130#81#141#115#150#218)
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
  object Pages: TPageControl
    Left = 215
    Top = 6
    Width = 330
    Height = 250
    ActivePage = ListSheet
    MultiLine = True
    TabHeight = 22
    TabOrder = 11
    OnChange = PagesChange
    OnChanging = PagesChanging
    object TreeSheet: TTabSheet
      Caption = #131'c'#131#138#129'['
      object Tree: TTreeView
        Left = 0
        Top = 0
        Width = 322
        Height = 210
        Align = alClient
        Indent = 19
        Items.Nodes = (
          #138#238#150'{'#144#221#146#232
          #9#131'G'#131'f'#131'B'#131'^'#144#221#146#232
          #9#131't'#131'H'#131#147#131'g'
          #131'c'#129'['#131#139#144#221#146#232
          #9#131'}'#131'E'#131'X'#131'W'#131'F'#131'X'#131'`'#131#131#129'[')
        ReadOnly = True
        TabOrder = 0
      end
    end
    object ListSheet: TTabSheet
      Caption = 'Report'
      object Report: TListView
        Left = 0
        Top = 0
        Width = 322
        Height = 210
        Align = alClient
        Columns = <
          item
            Caption = 'Name'
            Width = 120
          end
          item
            Caption = 'Size'
            Alignment = taRightJustify
            Width = 60
          end>
        Items.Rows = (
          'alpha.txt,12'
          #147#250#150'{'#140#234'.txt,3456')
        RowSelect = True
        GridLines = True
        ViewStyle = vsReport
        TabOrder = 0
      end
    end
    object HiddenSheet: TTabSheet
      Caption = 'Hidden'
      TabVisible = False
    end
    object MiscSheet: TTabSheet
      Caption = 'Misc'
      object CountEdit: TEdit
        Left = 8
        Top = 8
        Width = 60
        Height = 21
        TabOrder = 0
        Text = '4'
      end
      object CountUpDown: TUpDown
        Left = 68
        Top = 8
        Width = 17
        Height = 21
        Associate = CountEdit
        Min = 2
        Max = 12
        Position = 4
        TabOrder = 1
      end
      object Progress: TProgressBar
        Left = 8
        Top = 40
        Width = 200
        Height = 16
        Position = 60
        Smooth = True
        TabOrder = 2
      end
      object Slider: TTrackBar
        Left = 8
        Top = 64
        Width = 200
        Height = 40
        Max = 8
        Position = 3
        TabOrder = 3
      end
      object TabSpin: TSpinButton
        Left = 100
        Top = 6
        Width = 20
        Height = 25
        TabOrder = 4
        OnUpClick = TabSpinUpClick
        OnDownClick = TabSpinDownClick
      end
    end
  end
  object Tabs: TTabControl
    Left = 550
    Top = 6
    Width = 200
    Height = 60
    TabIndex = 1
    Tabs.Strings = (
      'One'
      'Two')
    TabOrder = 12
  end
  object Header: THeaderControl
    Left = 550
    Top = 70
    Width = 200
    Height = 20
    Align = alNone
    Sections = <
      item
        Text = 'File'
        Width = 120
      end
      item
        Text = 'Line'
        Width = 60
      end>
  end
  object Book: TNotebook
    Left = 550
    Top = 95
    Width = 200
    Height = 70
    PageIndex = 1
    TabOrder = 13
    object FirstPage: TPage
      Caption = 'First'
      object FirstLabel: TLabel
        Left = 4
        Top = 4
        Caption = 'first page'
      end
    end
    object SecondPage: TPage
      Caption = #131'G'#131'f'#131'B'#131'^'#144#221#146#232
      object SecondLabel: TLabel
        Left = 4
        Top = 4
        Caption = 'second page'
      end
    end
  end
  object Meter: TGauge
    Left = 550
    Top = 170
    Width = 200
    Height = 20
    ForeColor = clNavy
    Progress = 40
  end
  object Circle: TShape
    Left = 550
    Top = 195
    Width = 40
    Height = 30
    Brush.Color = clYellow
    Shape = stEllipse
  end
  object Frame: TBevel
    Left = 600
    Top = 195
    Width = 60
    Height = 30
    Style = bsRaised
  end
  object Picture: TImage
    Left = 670
    Top = 195
    Width = 40
    Height = 30
    Picture.Data = {
      07544269746D6170424D46000000000000003600000028000000020000000200
      0000010018000000000010000000130B0000130B000000000000000000008080
      0080800000008080008080000000}
    Stretch = True
  end
  object BoldButton: TSpeedButton
    Left = 550
    Top = 232
    Width = 23
    Height = 22
    Caption = 'B'
    GroupIndex = 1
    Down = True
  end
  object ItalicButton: TSpeedButton
    Left = 575
    Top = 232
    Width = 23
    Height = 22
    Caption = 'I'
    Flat = True
    GroupIndex = 1
  end
  object GlyphButton: TBitBtn
    Left = 610
    Top = 230
    Width = 90
    Height = 25
    Caption = 'Glyph'
    Glyph.Data = {
      424D360300000000000036000000280000001000000010000000010018000000
      000000030000130B0000130B00000000000000000000FF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FF0080000080000080000080000080000080
      00008000008000008000008000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF00
      8000008000008000008000008000008000008000008000008000008000FF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FF0080000080000080000080000080000080
      00008000008000008000008000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF00
      8000008000008000008000008000008000008000008000008000008000FF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FF0080000080000080000080000080000080
      00008000008000008000008000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF00
      8000008000008000008000008000008000008000008000008000008000FF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FF0080000080000080000080000080000080
      00008000008000008000008000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF00
      8000008000008000008000008000008000008000008000008000008000FF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FF0080000080000080000080000080000080
      00008000008000008000008000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF00
      8000008000008000008000008000008000008000008000008000008000FF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}
    TabOrder = 14
  end
  object Scroller: TScrollBox
    Left = 215
    Top = 262
    Width = 200
    Height = 120
    TabOrder = 15
    object FarLabel: TLabel
      Left = 260
      Top = 150
      Caption = 'far away'
    end
    object NearLabel: TLabel
      Left = 8
      Top = 8
      Caption = 'scroll me'
    end
  end
  object Rich: TRichEdit
    Left = 420
    Top = 262
    Width = 200
    Height = 120
    Lines.Strings = (
      'rich edit'
      #131'v'#131#140#129'['#131#147#131'e'#131'L'#131'X'#131'g')
    TabOrder = 16
  end
  object Files: TFileListBox
    Left = 625
    Top = 262
    Width = 125
    Height = 120
    Mask = '*.exe;*.png'
    TabOrder = 17
  end
  object Browser: TCppWebBrowser
    Left = 215
    Top = 388
    Width = 300
    Height = 120
    TabOrder = 18
  end
  object SplitPanel: TPanel
    Left = 520
    Top = 388
    Width = 230
    Height = 120
    BevelOuter = bvLowered
    TabOrder = 19
    object LeftPart: TPanel
      Left = 1
      Top = 1
      Width = 80
      Height = 118
      Align = alLeft
      Caption = 'left'
      TabOrder = 0
    end
    object Bar: TSplitter
      Left = 81
      Top = 1
      Width = 4
      Height = 118
      Beveled = True
    end
    object RightMemo: TMemo
      Left = 85
      Top = 1
      Width = 144
      Height = 118
      Align = alClient
      TabOrder = 1
    end
  end
end
