object WaitForm: TWaitForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = #143#136#151#157#146#134
  ClientHeight = 112
  ClientWidth = 366
  Font.Charset = 128
  Font.Height = -12
  Font.Name = #130'l'#130'r '#130'o'#131'S'#131'V'#131'b'#131'N'
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  object cgSyori: TGauge
    Left = 12
    Top = 84
    Width = 240
    Height = 18
    Visible = False
    Progress = 0
  end
  object Label1: TLabel
    Left = 16
    Top = 14
    Width = 200
    Height = 12
    Caption = #130#181#130#206#130#231#130#173#130#168#145#210#130#191#137#186#130#179#130#162#129'B'
  end
  object Label2: TLabel
    Left = 16
    Top = 42
    Width = 110
    Height = 12
    Caption = #143#136#151#157#146#134#130#204#131't'#131'@'#131'C'#131#139' '#129'F'
  end
  object lblFileName: TLabel
    Left = 130
    Top = 42
    Width = 220
    Height = 12
    AutoSize = False
    Caption = ''
  end
  object btnCancel: TButton
    Left = 270
    Top = 78
    Width = 80
    Height = 25
    Caption = #131'L'#131#131#131#147#131'Z'#131#139
    TabOrder = 0
    OnClick = btnCancelClick
  end
end
