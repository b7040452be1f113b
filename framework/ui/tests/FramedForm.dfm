object FramedForm: TFramedForm
  Left = 60
  Top = 40
  BorderStyle = bsSizeable
  Caption = 'Framed'
  ClientHeight = 200
  ClientWidth = 300
  Color = clBtnFace
  inline Frame1: TTestFrame
    Left = 20
    Top = 30
    Width = 160
    Height = 100
    inherited FramePanel: TTestPanel
      Width = 90
    end
  end
end
