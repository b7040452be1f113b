object SkinForm: TSkinForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #145'I'#145#240#130#181#130#189#131'e'#129'['#131'}'#130#204#138'm'#148'F'
  ClientHeight = 338
  ClientWidth = 637
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  Position = poOwnerFormCenter
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 400
    Height = 12
    Caption = #137#186#139'L'#130#204#131'R'#131#147#131'g'#131#141#129'['#131#139#130#205#129'A'#131'e'#129'['#131'}'#147'K'#151'p'#140#227#130#204'Tessarine'#130#204#131'C'#131#129#129'['#131'W'#130#197#130#183#129'B'
  end
  object PageControl1: TPageControl
    Left = 8
    Top = 28
    Width = 621
    Height = 266
    ActivePage = TabSheet1
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = #131'T'#131#147#131'v'#131#139#130'P'
      object Editor1: TEditor
        Left = 8
        Top = 8
        Width = 597
        Height = 220
        Lines.Strings = (
          #131'e'#129'['#131'}'#131't'#131'@'#131'C'#131#139#130#205#129'ATessarine'#130#204#131'y'#129'['#131'W'#130#169#130#231#147#252#142#232#130#197#130#171#130#220#130#183#129'B'
          #147#252#142#232#130#181#130#189#131'e'#129'['#131'}'#131't'#131'@'#131'C'#131#139#130#205#129'A'#142#192#141's'#131't'#131'@'#131'C'#131#139#130#204#130#160#130#233#131't'#131'H'#131#139#131'_'#130#204#129'uskin'#129'v'#131't'#131'H'#131#139#131'_'#130#201#147#252#130#234#130#196#137#186#130#179#130#162#129'B')
        TabOrder = 0
      end
    end
    object TabSheet2: TTabSheet
      Caption = #131'T'#131#147#131'v'#131#139#130'Q'
      object Edit1: TEdit
        Left = 16
        Top = 16
        Width = 200
        Height = 20
        TabOrder = 0
        Text = 'sample text'
      end
      object Button1: TButton
        Left = 232
        Top = 14
        Width = 75
        Height = 25
        Caption = #131'{'#131'^'#131#147
        TabOrder = 1
      end
      object CheckBox1: TCheckBox
        Left = 16
        Top = 52
        Width = 150
        Height = 17
        Caption = #131'`'#131'F'#131'b'#131'N'#131'{'#131'b'#131'N'#131'X'
        TabOrder = 2
      end
      object RadioButton1: TRadioButton
        Left = 16
        Top = 80
        Width = 150
        Height = 17
        Caption = #131#137#131'W'#131'I'#131'{'#131'^'#131#147#130'P'
        TabOrder = 3
      end
      object RadioButton2: TRadioButton
        Left = 16
        Top = 104
        Width = 150
        Height = 17
        Caption = #131#137#131'W'#131'I'#131'{'#131'^'#131#147#130'Q'
        TabOrder = 4
      end
    end
  end
  object btnOk: TButton
    Left = 554
    Top = 304
    Width = 75
    Height = 25
    Caption = #149#194#130#182#130#233
    ModalResult = 1
    TabOrder = 1
  end
  object SkinData: TSkinData
    SkinFormtype = sfOnlyThisForm
  end
end
