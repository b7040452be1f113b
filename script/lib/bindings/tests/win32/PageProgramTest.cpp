// One dezA program shaped like a page script, its header line naming all twelve units, using
// several units together on the virtual display: a form made at run time with a list view, string
// lists, formatting with the sysutils variables, a framework exception caught, drawing on a
// bitmap. Its output and the window it builds are read back, and a picture is written.
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/Form.h"
#include "framework/ui/ListView.h"
#include "framework/ui/testkit/GuiTestKit.h"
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
        "f.SetBounds(40, 40, 360, 240);\n"
        "TListView lv = new TListView(f);\nlv.Parent = f;\nlv.SetBounds(8, 8, 330, 150);\nlv.ViewStyle = vsReport;\n"
        "lv.Columns.Add().Caption = 'Item';\nlv.Columns[0].Width = 200;\n"
        "TStringList names = new TStringList();\nnames.Add('pear');\nnames.Add('apple');\nnames.Sort();\n"
        "for (int i = 0; i < names.Count; i++) lv.Items.Add().Caption = names[i];\n"
        "lv.Items.Add().Caption = FormatFloat('0.00', 2.5) + CurrencyString;\n"
        "try { StrToInt('twelve'); } catch (e) { lv.Items.Add().Caption = 'caught'; print e.Description; }\n"
        "TBitmap b = new TBitmap();\nb.Width = 16;\nb.Height = 16;\nb.Canvas.Brush.Color = clRed;\n"
        "b.Canvas.Pen.Color = clRed;\nb.Canvas.Rectangle(0, 0, 16, 16);\nprint b.Canvas.Pixels[8, 8], clRed;\nb.Free();\n"
        "names.Free();\nf.Show();\nprint lv.Items.Count, f.Showing;\n";
    const std::string printed = Form.Run(program);
    EXPECT_EQ(printed, "'twelve' is not a valid integer value\n255\n255\n4\ntrue\n") << printed;
    auto* report = dynamic_cast<TForm*>(Form.Form().FindComponent("Report"));
    ASSERT_NE(report, nullptr);
    testkit::PumpUntilIdle();
    EXPECT_EQ(testkit::WindowText(report->Handle()), "Page report");
    ASSERT_EQ(report->ControlCount(), 1);
    auto* list = dynamic_cast<TListView*>(report->Controls(0));
    ASSERT_NE(list, nullptr);
    // What the system's list control holds, read back from its window.
    EXPECT_EQ(SendMessageA(list->Handle(), LVM_GETITEMCOUNT, 0, 0), 4);
    char text[64] = {};
    LVITEMA item{};
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list->Handle(), LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "apple");
    testkit::WritePng("page-program-report.png", testkit::CaptureWindowWithFrame(report->Handle()));
}

}  // namespace
