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
    object ShineSpeedButton5: TShineSpeedButton
      Left = 681
      Top = 0
      Width = 38
      Height = 41
      Cursor = crHandPoint
      Action = ac_menuUndo
      Align = alRight
      Transparent = True
      ActiveFrame = False
      UpFrame = False
      DownFrame = False
      ActiveColors.Color = clHighlightText
      Colors.Color = clBtnFace
      PressedColors.Color = clBtnHighlight
      Font.Color = clBtnText
      Font.Height = -12
      ActiveFont.Color = clHighlight
      ActiveFont.Height = -12
      Layout = blGlyphTop
    Glyph.Data = {
      424D360300000000000036000000280000001000000010000000010018000000
      000000030000130B0000130B00000000000000000000FF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF8000
      00800000800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF800000800000800000FF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FF800000800000FF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF800000
      800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FF800000800000FF00FFFF00FFFF00FFFF00FFFF
      00FF800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF800000
      800000FF00FFFF00FFFF00FFFF00FF800000800000FF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FF800000800000FF00FFFF00FFFF00FFFF00FF80000080
      0000800000800000800000800000800000800000800000800000FF00FF800000
      FF00FFFF00FFFF00FF8000008000008000008000008000008000008000008000
      00800000800000FF00FF800000FF00FFFF00FFFF00FFFF00FFFF00FF80000080
      0000800000800000800000800000800000800000800000FF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FF800000800000FF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FF800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}
      ShowHint = True
    end
    object ToolBar1: TToolBar
      Left = 0
      Top = 0
      Width = 719
      Height = 33
      Align = alClient
      Flat = True
      Images = ImageList
      ShowHint = True
      object tbNewPage: TToolButton
        Action = acNewPage
      end
      object tbOpen: TToolButton
        Action = acOpen
      end
      object tbSave: TToolButton
        Action = acSave
      end
      object tbPreview: TToolButton
        Action = acPreview
      end
      object tbSep1: TToolButton
        Style = tbsSeparator
      end
      object tbUndo: TToolButton
        Action = acUndo
      end
      object tbRedo: TToolButton
        Action = acRedo
      end
      object tbSep2: TToolButton
        Style = tbsSeparator
      end
      object tbCopy: TToolButton
        Action = acCopy
      end
      object tbCut: TToolButton
        Action = acCut
      end
      object tbPaste: TToolButton
        Action = acPaste
      end
      object tbSep3: TToolButton
        Style = tbsSeparator
      end
      object tbFind: TToolButton
        Action = acFind
      end
      object tbNextFind: TToolButton
        Action = acNextFind
      end
      object tbBackFind: TToolButton
        Action = acBackFind
      end
      object tbHome: TToolButton
        Action = acHome
      end
      object tbEnd: TToolButton
        Action = acEnd
      end
      object tbSep4: TToolButton
        Style = tbsSeparator
      end
      object tbOption: TToolButton
        Action = acOption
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
    OnDblClick = edtDummyDblClick
    OnEnter = edtDummyEnter
    OnKeyPress = edtDummyKeyPress
    OnMouseDown = edtDummyMouseDown
    OnMouseMove = edtDummyMouseMove
    OnMouseUp = edtDummyMouseUp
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
    Ank.Color = clBlack
    Brackets = <
      item
        ItemColor.Color = clNavy
        LeftBracket = '/*'
        RightBracket = '*/'
      end>
    Comment.Color = clNavy
    Int.Color = clNavy
    PreProcessor.Color = clGreen
    Reserve.Color = clBlack
    Reserve.Style = [fsBold]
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
    Str.Color = clNavy
    Symbol.Color = clBlack
  end
  object DelphiFountain: TDelphiFountain
    Brackets = <
      item
        ItemColor.Color = clNavy
        LeftBracket = '{'
        RightBracket = '}'
      end
      item
        ItemColor.Color = clNavy
        LeftBracket = '(*'
        RightBracket = '*)'
      end>
    Comment.Color = clNavy
    Reserve.Color = clBlack
    Reserve.Style = [fsBold]
  end
  object SQLFountain: TIBFountain
    Ank.Color = clBlack
    Brackets = <
      item
        ItemColor.Color = clNavy
        LeftBracket = '/*'
        RightBracket = '*/'
      end>
    Int.Color = clBlue
    Reserve.Color = clBlack
    Reserve.Style = [fsBold]
    Str.Color = clGreen
    Symbol.Color = clBlack
  end
  object HTMLFountain: THTMLFountain
    Ampersand.Color = clSilver
    Brackets = <
      item
        ItemColor.Color = clNavy
        LeftBracket = '<!--'
        RightBracket = '-->'
      end>
    Mail.Color = clRed
    Str.Color = clTeal
    TagAttribute.Color = clMaroon
    TagAttributeValue.Color = clBlue
    TagColor.Color = clBlue
    TagElement.Color = clMaroon
    Url.Color = clRed
  end
  object RubyFountain: TRubyFountain
    Ank.Color = clBlack
    Comment.Color = clGreen
    Definition.Color = clGreen
    GlobalVar.Color = clBlue
    InstanceVar.Color = clGray
    Int.Color = clBlue
    Regexp.Color = clBlue
    Reserve.Color = clBlack
    Reserve.Style = [fsBold]
    Str.Color = clBlue
    Symbol.Color = clGreen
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
    OnPopup = PMenu1Popup
    object pmNewPage: TMenuItem
      Action = acNewPage
    end
    object pmClose: TMenuItem
      Action = acClose
    end
    object N8: TMenuItem
      Caption = '-'
    end
    object mnSetSiori: TMenuItem
      Caption = #130#181#130#168#130#232#130#204#144#221#146#232'(&E)'
      object mnSetSiori0: TMenuItem
        Caption = #130#181#130#168#130#232' &0'
        OnClick = mnSetSiori0Click
      end
      object mnSetSiori1: TMenuItem
        Caption = #130#181#130#168#130#232' &1'
        OnClick = mnSetSiori1Click
      end
      object mnSetSiori2: TMenuItem
        Caption = #130#181#130#168#130#232' &2'
        OnClick = mnSetSiori2Click
      end
      object mnSetSiori3: TMenuItem
        Caption = #130#181#130#168#130#232' &3'
        OnClick = mnSetSiori3Click
      end
      object mnSetSiori4: TMenuItem
        Caption = #130#181#130#168#130#232' &4'
        OnClick = mnSetSiori4Click
      end
      object mnSetSiori5: TMenuItem
        Caption = #130#181#130#168#130#232' &5'
        OnClick = mnSetSiori5Click
      end
      object mnSetSiori6: TMenuItem
        Caption = #130#181#130#168#130#232' &6'
        OnClick = mnSetSiori6Click
      end
      object mnSetSiori7: TMenuItem
        Caption = #130#181#130#168#130#232' &7'
        OnClick = mnSetSiori7Click
      end
      object mnSetSiori8: TMenuItem
        Caption = #130#181#130#168#130#232' &8'
        OnClick = mnSetSiori8Click
      end
      object mnSetSiori9: TMenuItem
        Caption = #130#181#130#168#130#232' &9'
        OnClick = mnSetSiori9Click
      end
    end
    object mnGoSiori: TMenuItem
      Caption = #130#181#130#168#130#232#130#204#136#218#147#174'(&M)'
      object mnGoSiori0: TMenuItem
        Caption = #130#181#130#168#130#232' &0'
        OnClick = mnGoSiori0Click
      end
      object mnGoSiori1: TMenuItem
        Caption = #130#181#130#168#130#232' &1'
        OnClick = mnGoSiori1Click
      end
      object mnGoSiori2: TMenuItem
        Caption = #130#181#130#168#130#232' &2'
        OnClick = mnGoSiori2Click
      end
      object mnGoSiori3: TMenuItem
        Caption = #130#181#130#168#130#232' &3'
        OnClick = mnGoSiori3Click
      end
      object mnGoSiori4: TMenuItem
        Caption = #130#181#130#168#130#232' &4'
        OnClick = mnGoSiori4Click
      end
      object mnGoSiori5: TMenuItem
        Caption = #130#181#130#168#130#232' &5'
        OnClick = mnGoSiori5Click
      end
      object mnGoSiori6: TMenuItem
        Caption = #130#181#130#168#130#232' &6'
        OnClick = mnGoSiori6Click
      end
      object mnGoSiori7: TMenuItem
        Caption = #130#181#130#168#130#232' &7'
        OnClick = mnGoSiori7Click
      end
      object mnGoSiori8: TMenuItem
        Caption = #130#181#130#168#130#232' &8'
        OnClick = mnGoSiori8Click
      end
      object mnGoSiori9: TMenuItem
        Caption = #130#181#130#168#130#232' &9'
        OnClick = mnGoSiori9Click
      end
    end
    object pmKeyMacro: TMenuItem
      Caption = #131'L'#129'['#131'{'#129'['#131'h'#145#128#141#236#139'L'#152'^'
      object pmMacroRec: TMenuItem
        Action = acMacroRec
      end
      object pmMacroExcute: TMenuItem
        Action = acMacroExcute
      end
      object pmLoadKeyMacro: TMenuItem
        Action = acLoadKeyMacro
      end
      object pmSaveKeyMacro: TMenuItem
        Action = acSaveKeyMacro
      end
    end
    object pmComment: TMenuItem
      Caption = #131'R'#131#129#131#147#131'g(&O)'
      object pmCommentOn: TMenuItem
        Action = acComment
      end
      object pmCommentOff: TMenuItem
        Action = acUnComment
      end
    end
    object N9: TMenuItem
      Caption = '-'
    end
    object pmUndo: TMenuItem
      Action = acUndo
    end
    object pmRedo: TMenuItem
      Action = acRedo
    end
    object pmSelectionMode: TMenuItem
      Action = acSelectionMode
    end
    object N10: TMenuItem
      Caption = '-'
    end
    object pmCut: TMenuItem
      Action = acCut
      ShortCut = 16472
    end
    object pmCopy: TMenuItem
      Action = acCopy
    end
    object pmPaste: TMenuItem
      Action = acPaste
    end
    object N11: TMenuItem
      Caption = '-'
    end
    object pmAllSelect: TMenuItem
      Action = acAllSelect
    end
  end
  object popFileType: TPopupMenu
    object pfTypeText: TMenuItem
      Action = acText
    end
    object pfTypeC: TMenuItem
      Action = acC
    end
    object pfTypeDelphi: TMenuItem
      Action = acDelphi
    end
    object pfTypeSql: TMenuItem
      Action = acSql
    end
    object pfTypeHtml: TMenuItem
      Action = acHtml
    end
    object pfTypeRuby: TMenuItem
      Action = acRuby
    end
  end
  object FindDialog: TFindDialog
    OnFind = FindDialogFind
  end
  object ReplaceDialog: TReplaceDialog
    OnFind = ReplaceDialogFind
    OnReplace = ReplaceDialogReplace
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = #131't'#131'@'#131'C'#131#139'(&F)'
      OnClick = File1Click
      object mnNewPage: TMenuItem
        Action = acNewPage
      end
      object mnOpen: TMenuItem
        Action = acOpen
      end
      object mnReOpen: TMenuItem
        Caption = #138'J'#130#171#146#188#130#183'(&R)'
        object mnReOpen1: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen2: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen3: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen4: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen5: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen6: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen7: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen8: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen9: TMenuItem
          Caption = 'empty'
          Visible = False
        end
        object mnReOpen10: TMenuItem
          Caption = 'empty'
          Visible = False
        end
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
      object N4: TMenuItem
        Caption = '-'
      end
      object mnEditPage: TMenuItem
        Action = acEditPage
      end
      object mnPreview: TMenuItem
        Action = acPreview
      end
      object mnPrint: TMenuItem
        Action = acPrint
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
      object mnUndo: TMenuItem
        Action = acUndo
      end
      object mnRedo: TMenuItem
        Action = acRedo
      end
      object N5: TMenuItem
        Caption = '-'
      end
      object mnRowDelete: TMenuItem
        Action = acRowDelete
      end
      object mnCut: TMenuItem
        Action = acCut
        ShortCut = 16472
      end
      object mnCopy: TMenuItem
        Action = acCopy
      end
      object mnPaste: TMenuItem
        Action = acPaste
      end
      object mnPaste2: TMenuItem
        Action = acPaste2
      end
      object N6: TMenuItem
        Caption = '-'
      end
      object mnAllSelect: TMenuItem
        Action = acAllSelect
      end
      object mnTime: TMenuItem
        Action = acTime
      end
      object N7: TMenuItem
        Caption = '-'
      end
      object mnIndent: TMenuItem
        Action = acIndent
      end
      object mnUnIndent: TMenuItem
        Action = acUnIndent
      end
    end
    object Search1: TMenuItem
      Caption = #140#159#141#245'(&S)'
      object mnFind: TMenuItem
        Action = acFind
      end
      object mnNextFind: TMenuItem
        Action = acNextFind
      end
      object mnBackFind: TMenuItem
        Action = acBackFind
      end
      object mnReplace: TMenuItem
        Action = acReplace
      end
      object NSearch1: TMenuItem
        Caption = '-'
      end
      object mnHome: TMenuItem
        Action = acHome
      end
      object mnEnd: TMenuItem
        Action = acEnd
      end
      object mnGotoRow: TMenuItem
        Action = acGotoRow
      end
      object mnTagJump: TMenuItem
        Action = acTagJump
      end
      object NSearch2: TMenuItem
        Caption = '-'
      end
      object mnGrep: TMenuItem
        Action = acGrep
      end
    end
    object View1: TMenuItem
      Caption = #149'\'#142#166'(&V)'
      object mnTouka: TMenuItem
        Action = acTouka
      end
      object mnOnDisplay: TMenuItem
        Action = acOnDisplay
      end
      object mnFileType: TMenuItem
        Caption = #131't'#131'@'#131'C'#131#139#131'^'#131'C'#131'v(&T)'
        object mnTypeText: TMenuItem
          Action = acText
        end
        object mnTypeC: TMenuItem
          Action = acC
        end
        object mnTypeDelphi: TMenuItem
          Action = acDelphi
        end
        object mnTypeSql: TMenuItem
          Action = acSql
        end
        object mnTypeHtml: TMenuItem
          Action = acHtml
        end
        object mnTypeRuby: TMenuItem
          Action = acRuby
        end
      end
    end
    object Option1: TMenuItem
      Caption = #144#221#146#232'(&O)'
      object mnEdit: TMenuItem
        Action = acOption
        Caption = #138#238#150'{'#144#221#146#232'(&O)...'
      end
    end
    object Tool1: TMenuItem
      Caption = #131'c'#129'['#131#139'(&T)'
      object mnClalc: TMenuItem
        Action = acClalc
      end
    end
    object Other1: TMenuItem
      Caption = #130#187#130#204#145#188'(&H)'
      object About1: TMenuItem
        Caption = #131'o'#129'['#131'W'#131#135#131#147#143#238#149#241#129'E'#144#224#150#190#143#145'(&V)'
        ShortCut = 112
        OnClick = About1Click
      end
    end
  end
  object acList: TActionList
    Images = ImageList
    object acNewPage: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #144'V'#139'K'#141#236#144#172'(&N)'
      ImageIndex = 0
      ShortCut = 16462
      OnExecute = acNewPageExecute
    end
    object acOpen: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #138'J'#130#173'(&O)'
      ImageIndex = 1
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
      ImageIndex = 2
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
    object acEditPage: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #131'y'#129'['#131'W'#144#221#146#232'(&U)...'
      OnExecute = acEditPageExecute
    end
    object acPreview: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #136#243#141#252#131'v'#131#140#131'r'#131#133#129'[(&V)...'
      ImageIndex = 3
      OnExecute = acPreviewExecute
    end
    object acPrint: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #136#243#141#252'(&P)'
      ImageIndex = 18
      ShortCut = 16464
      OnExecute = acPrintExecute
    end
    object acClose: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #149#194#130#182#130#233'(&C)'
      ImageIndex = 19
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
    object acSaveKeyMacro: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #131'L'#129'['#131'{'#129'['#131'h'#145#128#141#236#151#154#151#240#130#240#149#219#145#182
      OnExecute = acSaveKeyMacroExecute
    end
    object acLoadKeyMacro: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Caption = #131'L'#129'['#131'{'#129'['#131'h'#145#128#141#236#151#154#151#240#130#204#147#199#141#158
      OnExecute = acLoadKeyMacroExecute
    end
    object ac_menuAddNewPage: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Hint = #144'V'#139'K'#141#236#144#172'(&N)'
      ImageIndex = 0
      ShortCut = 16462
      OnExecute = acNewPageExecute
    end
    object ac_menuopen: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Hint = #138'J'#130#173'(&O)'
      ImageIndex = 1
      ShortCut = 16463
      OnExecute = acOpenExecute
    end
    object ac_menuSave: TAction
      Category = #131't'#131'@'#131'C'#131#139
      Hint = #143#227#143#145#130#171#149#219#145#182'(&S)'
      ImageIndex = 2
      ShortCut = 16467
      OnExecute = acSaveExecute
    end
    object acUndo: TAction
      Category = #149#210#143'W'
      Caption = #140#179#130#201#150#223#130#183'(&U)'
      ImageIndex = 4
      ShortCut = 16474
      OnExecute = acUndoExecute
      OnUpdate = acUndoUpdate
    end
    object acRedo: TAction
      Category = #149#210#143'W'
      Caption = #130#226#130#232#146#188#130#181'(&Y)'
      ImageIndex = 5
      ShortCut = 16473
      OnExecute = acRedoExecute
      OnUpdate = acRedoUpdate
    end
    object acCut: TAction
      Category = #149#210#143'W'
      Caption = #144#216#130#232#142#230#130#232'(&X)'
      ImageIndex = 7
      OnExecute = acCutExecute
      OnUpdate = acCutUpdate
    end
    object acCopy: TAction
      Category = #149#210#143'W'
      Caption = #131'R'#131's'#129'[(&C)'
      ImageIndex = 6
      ShortCut = 16451
      OnExecute = acCopyExecute
      OnUpdate = acCopyUpdate
    end
    object acPaste: TAction
      Category = #149#210#143'W'
      Caption = #147'\'#130#232#149't'#130#175'(&P)'
      ImageIndex = 8
      ShortCut = 16470
      OnExecute = acPasteExecute
      OnUpdate = acPasteUpdate
    end
    object acPaste2: TAction
      Category = #149#210#143'W'
      Caption = #137#193#141'H'#130#181#130#196#147'\'#130#232#149't'#130#175'(&E)...'
      ShortCut = 16450
      OnExecute = acPaste2Execute
    end
    object acAllSelect: TAction
      Category = #149#210#143'W'
      Caption = #145'S'#130#196#130#240#145'I'#145#240'(&A)'
      ShortCut = 16449
      OnExecute = acAllSelectExecute
    end
    object acTime: TAction
      Category = #149#210#143'W'
      Caption = #147#250#142#158#130#198#142#158#141#143'(&T)'
      ImageIndex = 22
      ShortCut = 116
      OnExecute = acTimeExecute
    end
    object acIndent: TAction
      Category = #149#210#143'W'
      Caption = #131'C'#131#147#131'f'#131#147#131'g(&I) '
      OnExecute = acIndentExecute
    end
    object acUnIndent: TAction
      Category = #149#210#143'W'
      Caption = #139't'#131'C'#131#147#131'f'#131#147#131'g(&N)'
      ShortCut = 8201
      OnExecute = acUnIndentExecute
    end
    object acComment: TAction
      Category = #149#210#143'W'
      Caption = #131'R'#131#129#131#147#131'g'#137#187
      OnExecute = acCommentExecute
    end
    object acUnComment: TAction
      Category = #149#210#143'W'
      Caption = #131'R'#131#129#131#147#131'g'#137#240#143#156
      OnExecute = acUnCommentExecute
    end
    object acSelectionMode: TAction
      Category = #149#210#143'W'
      Caption = #148#160#140'^'#145'I'#145#240'(&B)'
      OnExecute = acSelectionModeExecute
      OnUpdate = acSelectionModeUpdate
    end
    object acRowDelete: TAction
      Category = #149#210#143'W'
      Caption = #131'J'#129'['#131'\'#131#139#141's'#130#204#141#237#143#156
      ShortCut = 16453
      OnExecute = acRowDeleteExecute
    end
    object ac_menuUndo: TAction
      Category = #149#210#143'W'
      Hint = #140#179#130#201#150#223#130#183'(&U)'
      ImageIndex = 4
      ShortCut = 16474
      OnExecute = acUndoExecute
      OnUpdate = acUndoUpdate
    end
    object ac_menuRedo: TAction
      Category = #149#210#143'W'
      Hint = #130#226#130#232#146#188#130#181'(&Y)'
      ImageIndex = 5
      ShortCut = 16473
      OnExecute = acRedoExecute
      OnUpdate = acRedoUpdate
    end
    object ac_menuCut: TAction
      Category = #149#210#143'W'
      Hint = #144#216#130#232#142#230#130#232'(&X)'
      ImageIndex = 7
      OnExecute = acCutExecute
      OnUpdate = acCutUpdate
    end
    object ac_menuCopy: TAction
      Category = #149#210#143'W'
      Hint = #131'R'#131's'#129'[(&C)'
      ImageIndex = 6
      ShortCut = 16451
      OnExecute = acCopyExecute
      OnUpdate = acCopyUpdate
    end
    object ac_menuPaste: TAction
      Category = #149#210#143'W'
      Hint = #147'\'#130#232#149't'#130#175'(&P)'
      ImageIndex = 8
      ShortCut = 16470
      OnExecute = acPasteExecute
      OnUpdate = acPasteUpdate
    end
    object acFind: TAction
      Category = #140#159#141#245
      Caption = #140#159#141#245'(&F)...'
      ImageIndex = 9
      ShortCut = 16454
      OnExecute = acFindExecute
    end
    object acNextFind: TAction
      Category = #140#159#141#245
      Caption = #142#159#130#240#140#159#141#245'(&N)'
      ImageIndex = 10
      ShortCut = 114
      OnExecute = acNextFindExecute
    end
    object acBackFind: TAction
      Category = #140#159#141#245
      Caption = #145'O'#130#240#140#159#141#245'(&B)'
      ImageIndex = 11
      ShortCut = 8306
      OnExecute = acBackFindExecute
    end
    object acReplace: TAction
      Category = #140#159#141#245
      Caption = #146'u'#138#183'(&R)...'
      ImageIndex = 23
      ShortCut = 16466
      OnExecute = acReplaceExecute
    end
    object acHome: TAction
      Category = #140#159#141#245
      Caption = #144#230#147#170#141's'#130#214#136#218#147#174'(&F)'
      ImageIndex = 12
      OnExecute = acHomeExecute
    end
    object acEnd: TAction
      Category = #140#159#141#245
      Caption = #141#197#143'I'#141's'#130#214#136#218#147#174'(&E)'
      ImageIndex = 13
      OnExecute = acEndExecute
    end
    object acGotoRow: TAction
      Category = #140#159#141#245
      Caption = #141's'#130#214#136#218#147#174'(&G)...'
      ImageIndex = 20
      ShortCut = 16455
      OnExecute = acGotoRowExecute
    end
    object acTagJump: TAction
      Category = #140#159#141#245
      Caption = #131'^'#131'O'#131'W'#131#131#131#147#131'v(&T)'
      ShortCut = 121
      OnExecute = acTagJumpExecute
    end
    object acGrep: TAction
      Category = #140#159#141#245
      Caption = 'Grep'#130#204#142#192#141's(&G)...'
      OnExecute = acGrepExecute
    end
    object acTouka: TAction
      Category = #149'\'#142#166
      Caption = #147#167#137#223'(&S)'
      ShortCut = 123
      OnExecute = acToukaExecute
    end
    object acOnDisplay: TAction
      Category = #149'\'#142#166
      Caption = #143#237#130#201#141#197#145'O'#150#202'(&O)'
      ShortCut = 122
      OnExecute = acOnDisplayExecute
    end
    object acText: TAction
      Category = #149'\'#142#166
      Caption = #131'e'#131'L'#131'X'#131'g'#131'^'#131'C'#131'v(&T)'
      OnExecute = acTextExecute
    end
    object acC: TAction
      Category = #149'\'#142#166
      Caption = 'C/C++'#131'^'#131'C'#131'v(&C)'
      OnExecute = acCExecute
    end
    object acDelphi: TAction
      Category = #149'\'#142#166
      Caption = 'Pascal/Delphi'#131'^'#131'C'#131'v(&P)'
      OnExecute = acDelphiExecute
    end
    object acSql: TAction
      Category = #149'\'#142#166
      Caption = 'SQL'#131'^'#131'C'#131'v(&S)'
      OnExecute = acSqlExecute
    end
    object acHtml: TAction
      Category = #149'\'#142#166
      Caption = 'HTML'#131'^'#131'C'#131'v(&H)'
      OnExecute = acHtmlExecute
    end
    object acRuby: TAction
      Category = #149'\'#142#166
      Caption = 'Ruby'#131'^'#131'C'#131'v(&R)'
      OnExecute = acRubyExecute
    end
    object acEditTypeText: TAction
      Category = #144#221#146#232
      Caption = #131'e'#131'L'#131'X'#131'g'#131'^'#131'C'#131'v(&T)'
      OnExecute = acEditTypeTextExecute
    end
    object acEditTypeC: TAction
      Category = #144#221#146#232
      Caption = 'C/C++'#140#190#140#234#131'^'#131'C'#131'v(&C)'
      OnExecute = acEditTypeCExecute
    end
    object acEditTypeDelphi: TAction
      Category = #144#221#146#232
      Caption = 'Pascal/Delphi'#140#190#140#234#131'^'#131'C'#131'v(&D)'
      OnExecute = acEditTypeDelphiExecute
    end
    object acEditTypeSQL: TAction
      Category = #144#221#146#232
      Caption = 'SQL'#140#190#140#234#131'^'#131'C'#131'v(&S)'
      OnExecute = acEditTypeSQLExecute
    end
    object acEditTypeHTML: TAction
      Category = #144#221#146#232
      Caption = 'HTML'#140#190#140#234#131'^'#131'C'#131'v(&H)'
      OnExecute = acEditTypeHTMLExecute
    end
    object acEditTypeRuby: TAction
      Category = #144#221#146#232
      Caption = 'Ruby'#140#190#140#234#131'^'#131'C'#131'v(&R)'
      OnExecute = acEditTypeRubyExecute
    end
    object acOption: TAction
      Category = #144#221#146#232
      Caption = #138#238#150'{'#144#221#146#232'(&O)'
      ImageIndex = 17
      OnExecute = acOptionExecute
    end
    object acClalc: TAction
      Category = #131'c'#129'['#131#139
      Caption = #140'v'#142'Z'#142#192#141's(&C)'
      ImageIndex = 21
      ShortCut = 119
      OnExecute = acClalcExecute
    end
    object acMacroRec: TAction
      Category = #131'c'#129'['#131#139
      Caption = #183#176#206#222#176#196#222#145#128#141#236#139'L'#152'^'#138'J'#142'n(&Y)'
      ImageIndex = 24
      ShortCut = 24658
      OnExecute = acMacroRecExecute
      OnUpdate = acMacroRecUpdate
    end
    object acMacroExcute: TAction
      Category = #131'c'#129'['#131#139
      Caption = #131'L'#129'['#131'{'#129'['#131'h'#145#128#141#236#142#192#141's(&E)'
      ShortCut = 24656
      OnExecute = acMacroExcuteExecute
      OnUpdate = acMacroExcuteUpdate
    end
  end
  object OpenDialog1: TOpenDialog
  end
  object SaveDialog1: TSaveDialog
  end
  object FontDialog1: TFontDialog
  end
  object PrintDialog1: TPrintDialog
  end
  object PrinterSetupDialog: TPrinterSetupDialog
  end
  object sPrint: TStringsPrinter
  end
  object cal: TCalculator
    OnError = calError
  end
  object kmMain1: TKeyMacro
    ShowDialog = False
    OnChange = kmMain1Change
  end
  object ImageList: TImageList
  end
end
