object FormFountainEditor: TFormFountainEditor
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'FormFountainEditor'
  ClientHeight = 392
  ClientWidth = 440
  Color = clBtnFace
  Font.Charset = 128
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = #130#108#130#114#32#130#111#131#83#131#86#131#98#131#78
  Position = poScreenCenter
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnShow = FormShow
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 424
    Height = 344
    ActivePage = TabSheet1
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = 'FountainColor Brackets'
      object Label5: TLabel
        Left = 264
        Top = 220
        Width = 60
        Height = 12
        Caption = 'FileExt'
      end
      object ListBox_Colors: TListBox
        Left = 4
        Top = 4
        Width = 120
        Height = 308
        ItemHeight = 12
        TabOrder = 0
        OnClick = ListBox_ColorsClick
      end
      object Panel1: TPanel
        Left = 132
        Top = 4
        Width = 120
        Height = 24
        Alignment = taLeftJustify
        Caption = ' clNone'
        Color = clSilver
        TabOrder = 1
        object Label3: TLabel
          Left = 72
          Top = 6
          Width = 18
          Height = 12
          Caption = 'FG'
        end
        object Label4: TLabel
          Left = 96
          Top = 6
          Width = 18
          Height = 12
          Caption = 'BG'
        end
      end
      object ColorGrid1: TColorGrid
        Left = 132
        Top = 32
        Width = 120
        Height = 120
        TabOrder = 2
      end
      object Button_SameBkColor: TButton
        Left = 264
        Top = 4
        Width = 144
        Height = 24
        Caption = 'SameBkColor'
        TabOrder = 3
        OnClick = Button_SameBkColorClick
      end
      object Button_SameColor: TButton
        Left = 264
        Top = 32
        Width = 144
        Height = 24
        Caption = 'SameColor'
        TabOrder = 4
        OnClick = Button_SameColorClick
      end
      object Button_Samestyle: TButton
        Left = 264
        Top = 60
        Width = 144
        Height = 24
        Caption = 'SameStyle'
        TabOrder = 5
        OnClick = Button_SamestyleClick
      end
      object GroupBox_FontStyle: TGroupBox
        Left = 264
        Top = 88
        Width = 144
        Height = 88
        Caption = ' Style '
        TabOrder = 6
        object CheckBox1: TCheckBox
          Left = 12
          Top = 18
          Width = 120
          Height = 17
          Caption = 'fsBold'
          TabOrder = 0
        end
        object CheckBox2: TCheckBox
          Left = 12
          Top = 40
          Width = 120
          Height = 17
          Caption = 'fsUnderline'
          TabOrder = 1
        end
        object CheckBox3: TCheckBox
          Left = 12
          Top = 62
          Width = 120
          Height = 17
          Caption = 'fsItalic'
          TabOrder = 2
        end
      end
      object GroupBox2: TGroupBox
        Left = 132
        Top = 156
        Width = 120
        Height = 156
        Caption = ' Brackets '
        TabOrder = 7
        object Label2: TLabel
          Left = 8
          Top = 18
          Width = 72
          Height = 12
          Caption = 'LeftBracket'
        end
        object Label1: TLabel
          Left = 8
          Top = 56
          Width = 78
          Height = 12
          Caption = 'RightBracket'
        end
        object Edit_LeftBracket: TEdit
          Left = 8
          Top = 32
          Width = 104
          Height = 20
          Enabled = False
          TabOrder = 0
          OnChange = Edit_BracketChange
        end
        object Edit_RightBracket: TEdit
          Left = 8
          Top = 70
          Width = 104
          Height = 20
          Enabled = False
          TabOrder = 1
          OnChange = Edit_BracketChange
        end
        object Button_BracketNew: TButton
          Left = 8
          Top = 96
          Width = 50
          Height = 24
          Caption = 'New'
          TabOrder = 2
          OnClick = Button_BracketNewClick
        end
        object Button_BracketUpdate: TButton
          Left = 62
          Top = 96
          Width = 50
          Height = 24
          Caption = 'Update'
          Enabled = False
          TabOrder = 3
          OnClick = Button_BracketUpdateClick
        end
        object Button_BracketRemove: TButton
          Left = 8
          Top = 124
          Width = 104
          Height = 24
          Caption = 'Remove'
          Enabled = False
          TabOrder = 4
          OnClick = Button_BracketRemoveClick
        end
      end
      object Editor_FileExt: TEditor
        Left = 264
        Top = 236
        Width = 144
        Height = 76
        ScrollBars = ssVertical
        TabOrder = 8
        WordWrap = False
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'ReserveWordList'
      object Editor_Reserve: TEditor
        Left = 4
        Top = 4
        Width = 320
        Height = 308
        ScrollBars = ssBoth
        TabOrder = 0
      end
      object Button_ReserveLoad: TButton
        Left = 332
        Top = 4
        Width = 76
        Height = 24
        Caption = 'Load'
        TabOrder = 1
        OnClick = Button_ReserveLoadClick
      end
      object Button_ReserveSave: TButton
        Left = 332
        Top = 32
        Width = 76
        Height = 24
        Caption = 'Save'
        TabOrder = 2
        OnClick = Button_ReserveSaveClick
      end
    end
  end
  object Button_Ok: TButton
    Left = 192
    Top = 360
    Width = 76
    Height = 24
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 1
    OnClick = Button_OkClick
  end
  object Button_Cancel: TButton
    Left = 274
    Top = 360
    Width = 76
    Height = 24
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
  object Button_Help: TButton
    Left = 356
    Top = 360
    Width = 76
    Height = 24
    Caption = 'Help'
    TabOrder = 3
    OnClick = Button_HelpClick
  end
  object OpenDialog1: TOpenDialog
    Filter = 'Text (*.txt)|*.txt|All (*.*)|*.*'
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'txt'
    Filter = 'Text (*.txt)|*.txt|All (*.*)|*.*'
  end
end
