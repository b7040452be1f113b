/*
 * Plays scripted drags, hovers and property changes against a page control on a live form and
 * compares the drop effects, events and active page with the expected ones. The fixture loads the
 * form and measures the tabs first, because the scripts name their points as @tab0, @screen1 or
 * @body and those names must exist before a script runs. The drag test loads the form again for
 * each case, while the other two tests keep the fixture's form and change it as they go, so the
 * order of their checks matters.
 */
#include "widgets/win32/tests/WidgetTest.h"

#include "widgets/win32/CutePageControl.h"

namespace {

// Three tabs shown; the third sheet's tab is hidden, as a closed page's is.
constexpr const char* PagesForm = R"(object Form1: TForm
  Left = 20
  Top = 20
  Width = 420
  Height = 300
  Caption = 'Pages'
  object Pages: TCutePageControl
    Left = 0
    Top = 0
    Width = 400
    Height = 250
    ActivePage = Sheet1
    OLEDragDrop = True
    WaitTime = 150
    object Sheet1: TTabSheet
      Caption = 'One'
      Hint = 'first sheet'
    end
    object Sheet2: TTabSheet
      Caption = 'Two'
      Hint = 'second sheet'
    end
    object Closed: TTabSheet
      Caption = 'Closed'
      TabVisible = False
    end
    object Sheet3: TTabSheet
      Caption = 'Three'
      Hint = 'third sheet'
    end
  end
end
)";

class CutePageControlTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Host.LoadForm(PagesForm);
        Pages = dynamic_cast<TCutePageControl*>(Host.Form()->FindComponent("Pages"));
        ASSERT_NE(Pages, nullptr);
        // The index counts shown tabs, not pages: the hidden sheet takes no number, so tab 2 is
        // Sheet3 although it is the fourth page.
        for (int tab = 0; tab < 3; ++tab) {
            RECT r{};
            SendMessageA(Pages->Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r));
            const TPoint client{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            // The drag events report screen coordinates, so the same point is also kept in that
            // form, spelled as the events print it.
            const TPoint screen = Pages->ClientToScreen(client);
            Let("tab" + std::to_string(tab), std::to_string(client.X) + " " + std::to_string(client.Y));
            Let("screen" + std::to_string(tab), "X=" + std::to_string(screen.X) + " Y=" + std::to_string(screen.Y));
        }
        // Inside the 400 x 250 control but below the tabs, so a hit test there finds no tab.
        Let("body", "150 150");
    }
    TCutePageControl* Pages = nullptr;
};

TEST_F(CutePageControlTest, DragsOverTabsSwitchPagesAsTheWaitAndTheHandlersAllow) {
    struct Case {
        const char* name;
        const char* script;
    };
    // Waits are checked from both sides of the limit. In the tab-to-tab case WaitTime is 150: 100
    // on tab1 and 100 on tab2 make 200 in total, yet Sheet1 stays because the second tab started a
    // new wait; 200 more bring tab2 to 300 and Sheet3 opens. In the drop handler case the number
    // after the tab picks the effect: 1 gives 2, 9 gives 1 and 13 gives 4.
    const Case cases[] = {
        {"holding still over a tab switches once, after WaitTime, and raises OnChanging then OnChange", R"(
watch Pages.OnChanging
watch Pages.OnChange
drag Pages enter @tab1 1 => effect 0
drag Pages over @tab1 1 => effect 0
call Pages DragTimer => 150 enabled
pump 50
get Pages.ActivePage => Sheet1
pump 250
get Pages.ActivePage => Sheet2
call Pages DragTimer => 150 disabled
events => Pages.OnChanging AllowChange=True ; Pages.OnChange
drag Pages over @tab1 1 => effect 0
pump 250
events => (none)
drag Pages leave
call Pages DragTimer => none)"},
        {"a refusing OnChanging keeps the page", R"(
watch Pages.OnChanging AllowChange=0
drag Pages enter @tab1 1 => effect 0
drag Pages over @tab1 1 => effect 0
pump 300
get Pages.ActivePage => Sheet1
events => Pages.OnChanging AllowChange=False)"},
        {"WaitTime 0 switches inside DragOver; a hit tab stands for the sheet of that visible tab", R"(
set Pages.WaitTime 0
drag Pages enter @tab2 1 => effect 0
drag Pages over @tab2 1 => effect 0
get Pages.ActivePage => Sheet3
call Pages DragTimer => none)"},
        {"OnChange comes also when the page was already active", R"(
set Pages.WaitTime 0
watch Pages.OnChange
drag Pages enter @tab0 1 => effect 0
drag Pages over @tab0 1 => effect 0
events => Pages.OnChange
get Pages.ActivePage => Sheet1)"},
        {"moving to another tab restarts the wait, moving off the tabs cancels it", R"(
drag Pages enter @tab1 1 => effect 0
drag Pages over @tab1 1 => effect 0
pump 100
drag Pages over @tab2 1 => effect 0
pump 100
get Pages.ActivePage => Sheet1
pump 200
get Pages.ActivePage => Sheet3
drag Pages over @tab0 1 => effect 0
drag Pages over @body 1 => effect 0
call Pages DragTimer => none
pump 250
get Pages.ActivePage => Sheet3)"},
        {"changing WaitTime while a timer waits changes that timer", R"(
set Pages.WaitTime 1000
drag Pages enter @tab1 1 => effect 0
drag Pages over @tab1 1 => effect 0
call Pages DragTimer => 1000 enabled
set Pages.WaitTime 100
call Pages DragTimer => 100 enabled
pump 250
get Pages.ActivePage => Sheet2)"},
        {"the default wait of a second", R"(
set Pages.WaitTime 1000
drag Pages enter @tab2 1 => effect 0
drag Pages over @tab2 1 => effect 0
pump 700
get Pages.ActivePage => Sheet1
pump 600
get Pages.ActivePage => Sheet3)"},
        {"a drag without a data object leaves the control inert", R"(
set Pages.WaitTime 0
drag Pages enter @tab1 1 nodata => effect 0
drag Pages over @tab1 1 => effect 0
get Pages.ActivePage => Sheet1
call Pages LastDragTab => -1)"},
        {"a new drag that enters over the tab the last one ended on switches too", R"(
set Pages.WaitTime 0
drag Pages enter @tab1 1 => effect 0
drag Pages over @tab1 1 => effect 0
drag Pages leave
set Pages.ActivePage Sheet1
drag Pages enter @tab1 1 => effect 0
drag Pages over @tab1 1 => effect 0
get Pages.ActivePage => Sheet2)"},
        {"with a drop handler the keys choose the effect the source offers", R"(
watch Pages.OnOLEDragDrop
watch Pages.OnOLEDragEnter
drag Pages enter @tab1 1 => effect 2
events => Pages.OnOLEDragEnter Data=set @screen1 ShiftState=8
drag Pages over @tab1 9 => effect 1
drag Pages over @tab1 13 => effect 4
drag Pages over @tab1 1 1 => effect 0
drag Pages over @body 1 => effect 0
drag Pages drop @tab1 9 => effect 1
events => Pages.OnOLEDragDrop Data=set @screen1 ShiftState=12)"},
        {"without a drop handler a drop is refused, so the source keeps its data", R"(
drag Pages enter @tab1 1 => effect 0
drag Pages over @tab1 1 => effect 0
drag Pages drop @tab1 1 => effect 0)"},
        {"OnOLEDragOver may refuse a tab: no effect and no switch", R"(
set Pages.WaitTime 0
watch Pages.OnOLEDragDrop
watch Pages.OnOLEDragOver Accept=0
drag Pages enter @tab1 1 => effect 2
drag Pages over @tab1 1 => effect 0
get Pages.ActivePage => Sheet1
events => Pages.OnOLEDragOver Data=set @screen1 ShiftState=8 Accept=False)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh control per case: WaitTime 0, a refusing handler or a switched page would
        // otherwise carry over into the next script.
        Host.LoadForm(PagesForm);
        Expect(c.script);
        // Several scripts end with the drag still open, perhaps with a timer waiting. The result
        // is ignored because the first script has left already.
        Host.Execute("drag Pages leave");
    }
}

// RecreateWnd gives the control a new window handle, and a drop target is registered per window,
// so the registration has to be made again. Turning OLEDragDrop off takes it away.
TEST_F(CutePageControlTest, TheDropTargetFollowsTheWindowAndTheStylesFollowTheProperties) {
    Expect(R"(registered Pages => True
call Pages RecreateWnd => ok
registered Pages => True
set Pages.OLEDragDrop False => ok
registered Pages => False
set Pages.OLEDragDrop True => ok
registered Pages => True)");
    EXPECT_EQ(GetWindowLongA(Pages->Handle(), GWL_STYLE) & TCS_MULTISELECT, 0);
    Expect("set Pages.MultiSelect True => ok\nregistered Pages => True");
    EXPECT_NE(GetWindowLongA(Pages->Handle(), GWL_STYLE) & TCS_MULTISELECT, 0);
    // The extended style lives in the window and is lost with it, so finding the bit here shows
    // that it was applied to the new window.
    EXPECT_EQ(SendMessageA(Pages->Handle(), TCM_GETEXTENDEDSTYLE, 0, 0) & TCS_EX_FLATSEPARATORS, TCS_EX_FLATSEPARATORS)
        << "set again after the window was made again";
    Expect("set Pages.FlatSeparators False => ok");
    EXPECT_EQ(SendMessageA(Pages->Handle(), TCM_GETEXTENDEDSTYLE, 0, 0) & TCS_EX_FLATSEPARATORS, 0);
    Expect("call Pages TabIndexAtPos @tab2 => 2\ncall Pages TabIndexAtPos @body => -1");
}

TEST_F(CutePageControlTest, TheHoverHintIsTheHintOfTheSheetUnderThePointer) {
    Application->SetHintPause(50);
    SetForegroundWindow(Host.Form()->Handle());
    // Pumping 300 goes well past the hint pause of 50. ShowHint reads True once TabHoverHint is
    // set, and the last line shows that hovering writes the sheet's hint into the control's own
    // Hint property.
    Expect(R"(set Pages.TabHoverHint True => ok
get Pages.ShowHint => True
hover Pages @tab0 => ok
pump 300
hint => first sheet
hover Pages @body => ok
pump 300
hint => (none)
hover Pages @tab2 => ok
pump 300
hint => third sheet
get Pages.Hint => third sheet)");
}

}  // namespace
