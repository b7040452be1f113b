object ModalForm: TModalForm
  BorderStyle = bsDialog
  Caption = 'Question'
  ClientHeight = 80
  ClientWidth = 200
  Position = poScreenCenter
  OnCloseQuery = FormCloseQuery
  object OkPad: TTestPad
    Left = 70
    Top = 30
    Width = 60
    Height = 24
    TabOrder = 0
    OnClick = OkClick
  end
  object Ticker: TTimer
    Interval = 30
    OnTimer = TickTimer
  end
end
