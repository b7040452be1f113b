object MenuForm: TMenuForm
  Caption = 'Menus'
  ClientHeight = 200
  ClientWidth = 360
  Menu = MainMenu1
  ActiveControl = Edit1
  object ToolBar1: TToolBar
    ButtonWidth = 60
    ShowCaptions = True
    object OpenButton: TToolButton
      Action = acOpen
    end
    object Separator1: TToolButton
      Style = tbsSeparator
    end
    object BoldButton: TToolButton
      Caption = 'Bold'
      Style = tbsCheck
      OnClick = BoldClick
    end
  end
  object Edit1: TTestEdit
    Left = 10
    Top = 60
    Width = 200
    Height = 22
    PopupMenu = PopupMenu1
    TabOrder = 0
  end
  object Edit2: TTestEdit
    Left = 10
    Top = 90
    Width = 200
    Height = 22
    TabOrder = 1
  end
  object StatusBar1: TStatusBar
    Panels = <
      item
        Text = 'Ready'
        Width = 80
      end
      item
        Alignment = taCenter
        Text = 'SJIS'
        Width = 60
      end>
  end
  object MainMenu1: TMainMenu
    object mnFile: TMenuItem
      Caption = '&File'
      object mnOpen: TMenuItem
        Action = acOpen
      end
      object mnLine: TMenuItem
        Caption = '-'
      end
      object mnDialog: TMenuItem
        Caption = '&Dialog...'
        ShortCut = 16461
        OnClick = DialogClick
      end
      object mnMode: TMenuItem
        Caption = '&Mode'
        object mnInsert: TMenuItem
          Caption = '&Insert'
          Checked = True
          GroupIndex = 1
          RadioItem = True
        end
        object mnOverwrite: TMenuItem
          Caption = '&Overwrite'
          GroupIndex = 1
          RadioItem = True
        end
      end
    end
    object mnHelp: TMenuItem
      Caption = '&Help'
      Tag = 7
    end
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupMenu1Popup
    object mnPopupFirst: TMenuItem
      Caption = '&First'
      OnClick = PopupFirstClick
    end
    object mnPopupSecond: TMenuItem
      Caption = '&Second'
    end
  end
  object ActionList1: TActionList
    object acOpen: TAction
      Category = 'File'
      Caption = '&Open'
      Hint = 'Open|Opens a file'
      ShortCut = 16463
      OnExecute = OpenExecute
      OnUpdate = OpenUpdate
    end
    object acCopy: TAction
      Caption = '&Copy'
      ShortCut = 16451
      OnExecute = CopyExecute
      OnUpdate = CopyUpdate
    end
    object acF10: TAction
      Caption = 'F10 action'
      ShortCut = 121
      OnExecute = F10Execute
    end
    object acBackTab: TAction
      Caption = 'Back tab action'
      ShortCut = 8201
      OnExecute = BackTabExecute
    end
    object acScript1: TAction
      Caption = 'acScript1'
      ShortCut = 24688
      Visible = False
      OnExecute = Script1Execute
    end
    object acDupFirst: TAction
      Caption = 'First of two'
      ShortCut = 16452
      OnExecute = DupFirstExecute
    end
    object acDupSecond: TAction
      Caption = 'Second of two'
      SecondaryShortCuts.Strings = (
        'Ctrl+E')
      ShortCut = 16452
      OnExecute = DupSecondExecute
    end
  end
end
