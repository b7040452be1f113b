object EditorTestForm: TEditorTestForm
  Left = 20
  Top = 20
  BorderStyle = bsSizeable
  Caption = 'Editor'
  ClientHeight = 300
  ClientWidth = 420
  object Editor1: TEditor
    Left = 8
    Top = 8
    Width = 360
    Height = 200
    Caret.FreeCaret = False
    Caret.TabSpaceCount = 4
    DragCursor = crHandPoint
    DragKind = dkDock
    Leftbar.Visible = True
    Lines.Strings = (
      'first line'
      #130#81#141#115#150#218
      'a long line that word wrap cuts into rows of twenty bytes')
    ScrollBars = ssBoth
    TabOrder = 0
    WordWrap = True
    WrapOption.WrapByte = 20
    OnCaretMoved = Editor1CaretMoved
    OnChange = Editor1Change
    OnKeyPress = Editor1KeyPress
  end
  object Editor2: TEditor
    Left = 8
    Top = 220
    Width = 360
    Height = 60
    TabOrder = 1
  end
end
