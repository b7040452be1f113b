object TestFrame: TTestFrame
  Left = 0
  Top = 0
  Width = 160
  Height = 100
  object FramePanel: TTestPanel
    Left = 10
    Top = 10
    Width = 60
    Height = 40
    Color = clRed
  end
  object FarPanel: TTestPanel
    Left = 20
    Top = 200
    Width = 50
    Height = 30
    Color = clBlue
  end
end
