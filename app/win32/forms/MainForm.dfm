object Form1: TForm1
  Left = 0
  Top = 0
  Width = 727
  Height = 602
  Caption = 'Tessarine'
  Constraints.MinHeight = 450
  Constraints.MinWidth = 580
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  Menu = MainMenu1
  Position = poScreenCenter
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnShow = FormShow
  object pnlToolBar: TPanel
    Left = 0
    Top = 0
    Width = 719
    Height = 33
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object ToolBar1: TToolBar
      Left = 0
      Top = 0
      Width = 719
      Height = 33
      Align = alClient
      ButtonWidth = 60
      ShowCaptions = True
      object tbNewPage: TToolButton
        Action = acNewPage
      end
      object tbOpen: TToolButton
        Action = acOpen
      end
      object tbSave: TToolButton
        Action = acSave
      end
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 520
    Width = 719
    Height = 16
    Align = alBottom
    BevelOuter = bvNone
    Font.Charset = 128
    Font.Color = clTeal
    Font.Height = -11
    Font.Name = #130'l'#130'r '#131'S'#131'V'#131'b'#131'N'
    ParentFont = False
    TabOrder = 1
    object msgBar: TLabel
      Left = 4
      Top = 2
      Width = 250
      Height = 12
      AutoSize = False
      Caption = #144'V'#130#181#130#162#131'y'#129'['#131'W'
    end
    object Bevel1: TBevel
      Left = 258
      Top = 0
      Width = 2
      Height = 16
      Shape = bsLeftLine
    end
    object pnlFileType: TPanel
      Left = 262
      Top = 0
      Width = 120
      Height = 16
      BevelOuter = bvNone
      Caption = #129'yTEXT'#129'z'
      TabOrder = 0
    end
    object Bevel2: TBevel
      Left = 384
      Top = 0
      Width = 2
      Height = 16
      Shape = bsLeftLine
    end
    object pnlCharCode: TPanel
      Left = 388
      Top = 0
      Width = 170
      Height = 16
      BevelOuter = bvNone
      Caption = #129'yShift-JIS'#129'z'
      TabOrder = 1
    end
    object Bevel3: TBevel
      Left = 560
      Top = 0
      Width = 2
      Height = 16
      Shape = bsLeftLine
    end
    object pnlLineCode: TPanel
      Left = 564
      Top = 0
      Width = 70
      Height = 16
      BevelOuter = bvNone
      Caption = #129'yCR+LF'#129'z'
      TabOrder = 2
    end
    object Bevel4: TBevel
      Left = 636
      Top = 0
      Width = 2
      Height = 16
      Shape = bsLeftLine
    end
    object pnlKey: TPanel
      Left = 640
      Top = 0
      Width = 78
      Height = 16
      BevelOuter = bvNone
      TabOrder = 3
    end
  end
  object pnlKekka: TPanel
    Left = 0
    Top = 422
    Width = 719
    Height = 98
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 2
    Visible = False
    object Memo: TEditor
      Left = 0
      Top = 0
      Width = 719
      Height = 98
      Align = alClient
      Color = clBlack
      Font.Charset = 128
      Font.Color = clWhite
      Font.Height = -13
      Font.Name = #130'l'#130'r '#131'S'#131'V'#131'b'#131'N'
      Leftbar.Visible = False
      ReadOnly = True
      Ruler.Visible = False
      ScrollBars = ssVertical
      TabOrder = 0
    end
  end
  object spKekka: TSplitter
    Left = 0
    Top = 419
    Width = 719
    Height = 3
    Align = alBottom
    Visible = False
  end
  object PageControl1: TCutePageControl
    Left = 0
    Top = 33
    Width = 719
    Height = 386
    Align = alClient
    Images = imgListPage
    MultiLine = True
    OLEDragDrop = True
    RaggedRight = True
    TabHeight = 40
    TabOrder = 3
    OnChange = PageControl1Change
  end
  object edtDummy: TEdit
    Left = 0
    Top = 0
    Width = 10
    Height = 20
    TabOrder = 4
    Visible = False
    OnChange = edtDummyChange
    OnEnter = edtDummyEnter
    OnKeyPress = edtDummyKeyPress
  end
  object RichDummy: TRichEdit
    Left = 0
    Top = 0
    Width = 10
    Height = 20
    TabOrder = 5
    Visible = False
  end
  object Button1: TButton
    Left = 0
    Top = 0
    Width = 10
    Height = 20
    TabOrder = 6
    Visible = False
    OnClick = Button1Click
  end
  object TextFountain: TTextFountain
  end
  object CppFountain1: TCppFountain
  end
  object DelphiFountain: TDelphiFountain
  end
  object SQLFountain: TIBFountain
  end
  object HTMLFountain: THTMLFountain
  end
  object RubyFountain: TRubyFountain
  end
  object EditorProp1: TEditorProp
    Color = clWindow
    Caret.AutoCursor = True
    Caret.AutoIndent = True
    Caret.BackSpaceUnIndent = True
    Caret.FreeCaret = True
    Caret.FreeRow = False
    Caret.InTab = False
    Caret.KeepCaret = False
    Caret.LockScroll = False
    Caret.NextLine = False
    Caret.PrevSpaceIndent = False
    Caret.RowSelect = True
    Caret.SelDragMode = dmAutomatic
    Caret.SelMove = True
    Caret.SoftTab = False
    Caret.Style = csDefault
    Caret.TabIndent = False
    Caret.TabSpaceCount = 4
    Caret.TokenEndStop = False
    Font.Charset = 128
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = #130'l'#130'r '#131'S'#131'V'#131'b'#131'N'
    Font.Style = []
    HitStyle = hsSelect
    Imagebar.DigitWidth = 8
    Imagebar.LeftMargin = 2
    Imagebar.MarkWidth = 0
    Imagebar.RightMargin = 2
    Imagebar.Visible = True
    Leftbar.BkColor = clWhite
    Leftbar.Color = clGray
    Leftbar.Column = 5
    Leftbar.Edge = True
    Leftbar.LeftMargin = 8
    Leftbar.RightMargin = 4
    Leftbar.ShowNumber = True
    Leftbar.ShowNumberMode = nmRow
    Leftbar.Visible = True
    Leftbar.ZeroBase = False
    Leftbar.ZeroLead = False
    Margin.Character = 0
    Margin.Left = 12
    Margin.Line = 0
    Margin.Top = 1
    Marks.EofMark.Color = clGray
    Marks.EofMark.Visible = True
    Marks.RetMark.Color = clGray
    Marks.RetMark.Visible = True
    Marks.WrapMark.Color = clGray
    Marks.WrapMark.Visible = False
    Marks.HideMark.Color = clGray
    Marks.HideMark.Visible = False
    Marks.Underline.Color = clGray
    Marks.Underline.Visible = False
    ReserveWordList.Strings = (
      '__fastcall'
      '__finally'
      '__published'
      'bool'
      'break'
      'case'
      'catch'
      'char'
      'class'
      'const'
      'continue'
      'default'
      'do'
      'double'
      'dynamic_cast'
      'else'
      'exit'
      'extern'
      'false'
      'FILE'
      'float'
      'for'
      'if'
      'int'
      'long'
      'namespace'
      'private'
      'protected'
      'public'
      'return'
      'short'
      'signed'
      'sizeof'
      'static'
      'struct'
      'switch'
      'this'
      'throw'
      'true'
      'try'
      'typedef'
      'union'
      'unsigned'
      'using'
      'VARCHAR'
      'virtual'
      'void'
      'while')
    Ruler.BkColor = clWhite
    Ruler.Color = clGray
    Ruler.Edge = True
    Ruler.GaugeRange = 10
    Ruler.MarkColor = clNavy
    Ruler.Visible = True
    ScrollBars = ssNone
    Speed.CaretVerticalAc = 2
    Speed.InitBracketsFull = False
    Speed.PageVerticalRange = 2
    Speed.PageVerticalRangeAc = 2
    View.Brackets = <
      item
        ItemColor.BkColor = clWhite
        ItemColor.Color = clNavy
        LeftBracket = '/*'
        RightBracket = '*/'
      end>
    View.Colors.Ank.BkColor = clWindow
    View.Colors.Ank.Color = clWindowText
    View.Colors.Comment.BkColor = clWhite
    View.Colors.Comment.Color = clNavy
    View.Colors.DBCS.BkColor = clWhite
    View.Colors.DBCS.Color = clBlack
    View.Colors.Hit.BkColor = clNone
    View.Colors.Hit.Color = clNone
    View.Colors.Int.BkColor = clWhite
    View.Colors.Int.Color = clBlue
    View.Colors.Mail.BkColor = clWhite
    View.Colors.Mail.Color = clFuchsia
    View.Colors.Reserve.BkColor = clWindow
    View.Colors.Reserve.Color = clWindowText
    View.Colors.Reserve.Style = [fsBold]
    View.Colors.Select.BkColor = clNavy
    View.Colors.Select.Color = clWhite
    View.Colors.Str.BkColor = clWhite
    View.Colors.Str.Color = clGreen
    View.Colors.Symbol.BkColor = clWhite
    View.Colors.Symbol.Color = clGreen
    View.Colors.Url.BkColor = clWhite
    View.Colors.Url.Color = clFuchsia
    View.Commenter = '//'
    View.ControlCode = True
    View.HexPrefix = '0x'
    View.Mail = True
    View.Quotation = '"'
    View.Url = True
    WordWrap = False
    WrapOption.FollowRetMark = False
    WrapOption.FollowPunctuation = False
    WrapOption.FollowStr = #129'A'#129'B'#129'C'#129'D'#129'E'#129'H'#129'I'#129'J'#129'K'#129'R'#129'S'#129'T'#129'U'#129'X'#129'['#129'j'#129'n'#129'p'#129'v'#129'x!),.:;?]}'#161#163#164#165#176#222#223
    WrapOption.Leading = False
    WrapOption.LeadStr = #129'i'#129'm'#129'o'#129'u'#129'w([{'#162
    WrapOption.PunctuationStr = #129'A'#129'B'#129'C'#129'D,.'#161#164
    WrapOption.WordBreak = False
    WrapOption.WrapByte = 80
  end
  object EditorProp2: TEditorProp
  end
  object imgListPage: TImageList
  end
  object PDummy: TPopupMenu
  end
  object PMenu1: TPopupMenu
    object pmNewPage: TMenuItem
      Action = acNewPage
    end
    object pmClose: TMenuItem
      Action = acClose
    end
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = #131't'#131'@'#131'C'#131#139'(&F)'
      object mnNewPage: TMenuItem
        Action = acNewPage
      end
      object mnOpen: TMenuItem
        Action = acOpen
      end
      object mnOpenCode: TMenuItem
        Action = acOpenCode
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object mnSave: TMenuItem
        Action = acSave
      end
      object mnSaveAs: TMenuItem
        Action = acSaveAs
      end
      object mnSaveAsCode: TMenuItem
        Action = acSaveAsCode
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object mnClose: TMenuItem
        Action = acClose
      end
      object mnAllClose: TMenuItem
        Action = acAllClose
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object mnExit: TMenuItem
        Action = acExit
      end
    end
    object Edit1: TMenuItem
      Caption = #149#210#143'W(&E)'
    end
    object Search1: TMenuItem
      Caption = #140#159#141#245'(&S)'
    end
    object View1: TMenuItem
      Caption = #149'\'#142#166'(&V)'
    end
    object Option1: TMenuItem
      Caption = #144#221#146#232'(&O)'
    end
    object Tool1: TMenuItem
      Caption = #131'c'#129'['#131#139'(&T)'
    end
    object Other1: TMenuItem
      Caption = #130#187#130#204#145#188'(&H)'
    end
  end
  object acList: TActionList
    object acNewPage: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #144'V'#139'K'#141#236#144#172'(&N)'
      ShortCut = 16462
      OnExecute = acNewPageExecute
    end
    object acOpen: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #138'J'#130#173'(&O)'
      ShortCut = 16463
      OnExecute = acOpenExecute
    end
    object acOpenCode: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #149#182#142#154#131'R'#129'['#131'h'#130#240#142'w'#146#232#130#181#130#196#138'J'#130#173
      OnExecute = acOpenCodeExecute
    end
    object acSave: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #143#227#143#145#130#171#149#219#145#182'(&S)'
      ShortCut = 16467
      OnExecute = acSaveExecute
    end
    object acSaveAs: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #150#188#145'O'#130#240#149't'#130#175#130#196#149#219#145#182'(&A)...'
      OnExecute = acSaveAsExecute
    end
    object acSaveAsCode: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #149#182#142#154#131'R'#129'['#131'h'#130#240#142'w'#146#232#130#181#130#196#149#219#145#182
      OnExecute = acSaveAsCodeExecute
    end
    object acClose: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #149#194#130#182#130#233'(&C)'
      ShortCut = 16471
      OnExecute = acCloseExecute
    end
    object acAllClose: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #145'S'#130#196#149#194#130#182#130#233'(&L)'
      OnExecute = acAllCloseExecute
    end
    object acExit: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #143'I'#151#185'(&X)'
      OnExecute = acExitExecute
    end
    object ac_menuAddNewPage: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Hint = #144'V'#139'K'#141#236#144#172'(&N)'
      ShortCut = 16462
      OnExecute = acNewPageExecute
    end
    object ac_menuopen: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Hint = #138'J'#130#173'(&O)'
      ShortCut = 16463
      OnExecute = acOpenExecute
    end
    object ac_menuSave: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Hint = #143#227#143#145#130#171#149#219#145#182'(&S)'
      ShortCut = 16467
      OnExecute = acSaveExecute
    end
  end
  object OpenDialog1: TOpenDialog
  end
  object SaveDialog1: TSaveDialog
  end
  object FontDialog1: TFontDialog
  end
end
