// One dezA program shaped like a page script, its header line naming all twelve units, using
// several units together on the virtual display: a form made at run time with a list view, a memo,
// a menu bar and a timer, string lists, formatting with the sysutils variables, a framework
// exception caught, drawing on a bitmap. Its output and the window it builds are read back, and a
// picture is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/ListView.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/UnitTableExpectations.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

class PageProgram : public ::testing::Test {
protected:
    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
};

TEST_F(PageProgram, APageScriptBuildsAFormFromSeveralUnits) {
    const std::string program =
        std::string(bindingtest::PageHeaderLine) +
        "\r\nTForm f = TForm.CreateNew(Form1, 0);\nf.Name = 'Report';\nf.Caption = 'Page report';\n"
        "f.SetBounds(40, 40, 360, 330);\n"
        "TListView lv = new TListView(f);\nlv.Name = 'Items';\nlv.Parent = f;\nlv.SetBounds(8, 8, 330, 150);\n"
        "lv.ViewStyle = vsReport;\nlv.Columns.Add().Caption = 'Item';\nlv.Columns[0].Width = 200;\n"
        "TStringList names = new TStringList();\nnames.Add('pear');\nnames.Add('apple');\nnames.Sort();\n"
        "for (int i = 0; i < names.Count; i++) lv.Items.Add().Caption = names[i];\n"
        "lv.Items.Add().Caption = FormatFloat('0.00', 2.5) + CurrencyString;\n"
        "try { StrToInt('twelve'); } catch (e) { lv.Items.Add().Caption = 'caught'; print e.Description; }\n"
        "TMemo m = new TMemo(f);\nm.Name = 'Notes';\nm.Parent = f;\nm.SetBounds(8, 166, 330, 80);\n"
        "m.Lines.AddStrings(names);\n"
        "TMainMenu mm = new TMainMenu(f);\nTMenuItem file = new TMenuItem(f);\nfile.Caption = '&File';\n"
        "mm.Items.Add(file);\nTMenuItem quit = new TMenuItem(f);\nquit.Caption = '&Quit';\nfile.Add(quit);\n"
        "f.Menu = mm;\n"
        "function Ticked(Sender) { Sender.Enabled = false; m.Lines.Add('tick'); print 'tick'; }\n"
        "TTimer t = new TTimer(f);\nt.Interval = 20;\nt.OnTimer = Ticked;\n"
        "TBitmap b = new TBitmap();\nb.Width = 16;\nb.Height = 16;\nb.Canvas.Brush.Color = clRed;\n"
        "b.Canvas.Pen.Color = clRed;\nb.Canvas.Rectangle(0, 0, 16, 16);\nprint b.Canvas.Pixels[8, 8], clRed;\nb.Free();\n"
        "names.Free();\nf.Show();\nprint lv.Items.Count, m.Lines.Count, mm.Items.Count, f.Showing;\n";
    // The engine stays after the run, for the timer's handler.
    bindingtest::TDezAHost host(program, {{"Form1", &Form.Form()}});
    const bindingtest::TScriptRun run = host.Run();
    ASSERT_EQ(run.Error, "") << "line " << run.ErrorLine;
    EXPECT_EQ(run.Printed, "'twelve' is not a valid integer value\n255\n255\n4\n2\n1\ntrue\n");
    auto* report = dynamic_cast<TForm*>(Form.Form().FindComponent("Report"));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(testkit::PumpUntil([&] { return std::count(host.Log.begin(), host.Log.end(), "tick") > 0; }, 10000))
        << "the timer's handler ran";
    testkit::PumpFor(100);
    EXPECT_EQ(std::count(host.Log.begin(), host.Log.end(), "tick"), 1) << "the handler stopped its timer";
    EXPECT_EQ(testkit::WindowText(report->Handle()), "Page report");
    auto* list = dynamic_cast<TListView*>(report->FindComponent("Items"));
    auto* memo = dynamic_cast<TMemo*>(report->FindComponent("Notes"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(memo, nullptr);
    // What the system's controls and menu hold, read back from their windows.
    EXPECT_EQ(SendMessageA(list->Handle(), LVM_GETITEMCOUNT, 0, 0), 4);
    char text[64] = {};
    LVITEMA item{};
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list->Handle(), LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "apple");
    EXPECT_EQ(testkit::WindowText(memo->Handle()), "apple\r\npear\r\ntick");
    HMENU bar = GetMenu(report->Handle());
    ASSERT_NE(bar, nullptr);
    GetMenuStringA(bar, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&File");
    GetMenuStringA(GetSubMenu(bar, 0), 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Quit");
    testkit::WritePng("page-program-report.png", testkit::CaptureWindowWithFrame(report->Handle()));
}

}  // namespace
