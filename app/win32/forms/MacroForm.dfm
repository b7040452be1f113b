object frmMacro: TfrmMacro
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = #131'}'#131'N'#131#141#142#192#141's'
  ClientHeight = 334
  ClientWidth = 569
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  Position = poOwnerFormCenter
  OnKeyDown = FormKeyDown
  OnShow = FormShow
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 200
    Height = 12
    Caption = 'Macro'#131't'#131'@'#131'C'#131#139#136#234#151#151
  end
  object PageControl1: TPageControl
    Left = 8
    Top = 26
    Width = 553
    Height = 226
    ActivePage = TabSheet1
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = 'doVevivu'
      object lstFileScript: TListView
        Left = 4
        Top = 4
        Width = 537
        Height = 190
        Columns = <
          item
            Caption = #131'}'#131'N'#131#141#150#188#143#204
            Width = 200
          end
          item
            Caption = #131't'#131#139#131'p'#131'X'
            Width = 325
          end>
        GridLines = True
        LargeImages = ImageList1
        ReadOnly = True
        RowSelect = True
        SmallImages = ImageList1
        TabOrder = 0
        ViewStyle = vsReport
        OnKeyDown = lstFileScriptKeyDown
        OnSelectItem = lstFileScriptSelectItem
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Ruby'
      object lstFileRuby: TListView
        Left = 4
        Top = 4
        Width = 537
        Height = 190
        Columns = <
          item
            Caption = #131'}'#131'N'#131#141#150#188#143#204
            Width = 200
          end
          item
            Caption = #131't'#131#139#131'p'#131'X'
            Width = 325
          end>
        GridLines = True
        LargeImages = ImageList1
        ReadOnly = True
        RowSelect = True
        SmallImages = ImageList1
        TabOrder = 0
        ViewStyle = vsReport
        OnKeyDown = lstFileScriptKeyDown
        OnSelectItem = lstFileScriptSelectItem
      end
    end
  end
  object Label2: TLabel
    Left = 8
    Top = 266
    Width = 60
    Height = 12
    Caption = #131't'#131'@'#131'C'#131#139#150#188
  end
  object edtSelectFile: TEdit
    Left = 76
    Top = 262
    Width = 300
    Height = 20
    ParentShowHint = False
    ReadOnly = True
    ShowHint = True
    TabOrder = 1
  end
  object Label3: TLabel
    Left = 76
    Top = 288
    Width = 300
    Height = 12
    Caption = #129#166#136#234#151#151#130#169#130#231#145'I'#145#240#130#181#130#196#137#186#130#179#130#162#129'B'
  end
  object edtDir: TEdit
    Left = 8
    Top = 306
    Width = 60
    Height = 20
    TabOrder = 5
    Visible = False
  end
  object btnSelect: TButton
    Left = 72
    Top = 306
    Width = 20
    Height = 20
    Caption = '...'
    TabOrder = 6
    Visible = False
  end
  object btnRun: TButton
    Left = 390
    Top = 260
    Width = 83
    Height = 25
    Caption = #142#192#141's'#130#183#130#233'(&R)'
    TabOrder = 2
    OnClick = btnRunClick
  end
  object btnOpen: TButton
    Left = 478
    Top = 260
    Width = 83
    Height = 25
    Caption = #149#210#143'W'
    TabOrder = 3
    OnClick = btnOpenClick
  end
  object btnCancel: TButton
    Left = 478
    Top = 300
    Width = 83
    Height = 25
    Caption = #149#194#130#182#130#233
    TabOrder = 4
    OnClick = btnCancelClick
  end
  object ImageList1: TImageList
  end
end
