object TestDataModule: TTestDataModule
  OnCreate = ModuleCreate
  OnDestroy = ModuleDestroy
  Left = 200
  Top = 100
  Height = 150
  Width = 215
  object Ticker: TTimer
    Enabled = False
    Interval = 250
  end
end
