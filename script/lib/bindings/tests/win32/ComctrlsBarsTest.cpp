#include "framework/ui/WinApi.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/ui/CoolBar.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Panel.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

// The text and child window of a rebar's band.
struct TShownBand {
    std::string Text;
    HWND Child = nullptr;
};
TShownBand ShownBand(HWND rebar, int index) {
    char text[64] = {};
    REBARBANDINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_TEXT | RBBIM_CHILD;
    info.lpText = text;
    info.cch = sizeof text;
    SendMessageA(rebar, RB_GETBANDINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
    return {text, info.hwndChild};
}

class ComctrlsBars : public ::testing::Test {
protected:
    std::string Run(const std::string& text) {
        std::map<std::string, TObject*> objects{{"Form1", &Form.Form()}};
        for (auto& [name, control] : Controls) objects[name] = control;
        return bindingtest::RunDezA("using comctrls;\n" + text, objects);
    }
    template <class T>
    T* Place(const std::string& name, TRect bounds) {
        auto* control = new T(&Form.Form());
        control->SetName(name);
        control->SetParent(&Form.Form());
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        Controls[name] = control;
        testkit::PumpUntilIdle();
        return control;
    }

    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
    std::map<std::string, TControl*> Controls;
};

TEST_F(ComctrlsBars, CoolBarBandsHoldTheScriptsControlsInTheRebar) {
    auto* cool = Place<TCoolBar>("Cool", {0, 0, 400, 90});
    auto* edit = Place<TEdit>("Edit1", {0, 100, 120, 24});
    auto* panel = Place<TPanel>("Panel1", {0, 130, 120, 40});
    EXPECT_EQ(Run("var b = Cool.Bands.Add();\nb.Control = Edit1;\nb.Text = 'Find';\n"
                  "var c = Cool.Bands.Add();\nc.Control = Panel1;\nc.MinHeight = 40;\n"
                  "print Cool.Bands.Count, Cool.Bands.FindBand(Panel1).Index, Cool.Bands.FindBand(Cool) == NULL;\n"
                  "print Cool.Bands.CoolBar.Name, c.Height >= 40, Cool.Bands[0].Text;\n"
                  "Cool.FlipChildren(true);\nprint Cool.Bands[0].Text;\n"
                  "var d = TCoolBand.Create(Cool.Bands);\nprint Cool.Bands.Count;\nd.Free();\nprint Cool.Bands.Count;"),
              "2\n1\ntrue\nCool\ntrue\nFind\nFind\n3\n2\n");
    HWND rebar = cool->Handle();
    ASSERT_EQ(SendMessageA(rebar, RB_GETBANDCOUNT, 0, 0), 2);
    EXPECT_EQ(ShownBand(rebar, 0).Text, "Find");
    EXPECT_EQ(ShownBand(rebar, 0).Child, edit->Handle());
    EXPECT_EQ(ShownBand(rebar, 1).Child, panel->Handle());
    EXPECT_EQ(GetParent(panel->Handle()), rebar);
    RECT second{};
    SendMessageA(rebar, RB_GETRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_GE(second.bottom - second.top, 40);
    // A control freed while a band holds it leaves the band empty.
    delete panel;
    Controls.erase("Panel1");
    EXPECT_EQ(Run("print Cool.Bands[1].Control == NULL, Cool.Bands.Count;"), "true\n2\n");
    EXPECT_EQ(ShownBand(rebar, 1).Child, nullptr);
}

}  // namespace
