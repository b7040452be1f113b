object FormCodeSel: TFormCodeSel
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #149#182#142#154#131'R'#129'['#131'h'#130#240#145'I'#145#240#130#181#130#196#137#186#130#179#130#162
  ClientHeight = 258
  ClientWidth = 415
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  KeyPreview = True
  Position = poOwnerFormCenter
  OnKeyDown = FormKeyDown
  OnShow = FormShow
  object lblMsg1: TLabel
    Left = 12
    Top = 10
    Width = 390
    Height = 12
    AutoSize = False
    Caption = #142'w'#146#232#130#181#130#189#149#182#142#154#131'R'#129'['#131'h'#130#197#147#199#130#221#141#158#130#220#130#234#130#220#130#183#129'B'
  end
  object lblMsg2: TLabel
    Left = 12
    Top = 28
    Width = 390
    Height = 12
    AutoSize = False
    Caption = #137#252#141's'#131'R'#129'['#131'h'#130#204#142'w'#146#232#130#205#144#221#146#232#137#230#150#202#130#197#145'I'#145#240#137#186#130#179#130#162#129'B'
  end
  object lstCode: TListView
    Left = 12
    Top = 48
    Width = 391
    Height = 166
    Columns = <
      item
        Caption = #143#136#151#157#147#224#151'e'
        Width = 360
      end>
    GridLines = True
    ReadOnly = True
    RowSelect = True
    TabOrder = 0
    ViewStyle = vsReport
  end
  object btnOk: TButton
    Left = 316
    Top = 224
    Width = 87
    Height = 25
    Caption = #147#199#141#158
    ModalResult = 1
    TabOrder = 1
  end
end
