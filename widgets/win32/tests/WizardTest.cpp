/*
 * Drives a wizard through scripted button clicks and checks the page index, the captions, the
 * button visibility and the events that result. A builder writes the form as text for a given page
 * count and caption lists; a table pairs such forms with scripts, and one test loads and runs them
 * in turn on the same host.
 */
#include "widgets/win32/tests/WidgetTest.h"

#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "widgets/win32/Wizard.h"

namespace {

// 完了(&F)
const std::string Finish = "\x8a\xae\x97\xb9(&F)";
// 次へ(&N) >
const std::string Next = "\x8e\x9f\x82\xd6(&N) >";

// headers and infos are pasted in as they stand, so the caller supplies the quotes and the spaces
// between items, as in "'h0' 'h1'".
std::string WizardForm(int pages, const std::string& headers, const std::string& infos) {
    std::string form = "object Form1: TForm\n  Width = 400\n  Height = 300\n"
                       "  object BackBtn: TButton\n    Left = 8\n    Top = 240\n    Caption = 'Back'\n  end\n"
                       "  object NextBtn: TButton\n    Left = 100\n    Top = 240\n    Caption = 'Go'\n  end\n"
                       "  object Header: TLabel\n    Left = 8\n    Top = 8\n    Caption = 'h'\n  end\n"
                       "  object Info: TLabel\n    Left = 8\n    Top = 28\n    Caption = 'i'\n  end\n"
                       "  object Steps: TWizard\n    Left = 8\n    Top = 50\n    Width = 300\n    Height = 180\n";
    // An empty list leaves the property out of the form altogether.
    if (!headers.empty()) form += "    HeaderCaption.Strings = (" + headers + ")\n";
    if (!infos.empty()) form += "    InfoCaption.Strings = (" + infos + ")\n";
    form += "    NextButton = NextBtn\n    BackButton = BackBtn\n    LblHeader = Header\n    LblInfo = Info\n";
    // Pages are nested inside Steps and numbered from 0, so three pages give P0 to P2, matching
    // the indexes 0 to 2 that the clicks answer.
    for (int i = 0; i < pages; ++i)
        form += "    object P" + std::to_string(i) + ": TPage\n      Caption = 'P" + std::to_string(i) + "'\n    end\n";
    return form + "  end\nend\n";
}

TEST_F(WidgetTest, TheWizardStepsThroughItsPages) {
    struct Case {
        const char* name;
        int pages;
        std::string headers, infos;
        std::string script;
    };
    // With three pages, Next answers 1, 2, then 2 again: the last click stays on the page and
    // reports FinalState=True. The form's own 'Go' lasts until the last page replaces it with
    // Finish; stepping back then shows Next, not 'Go'.
    const Case cases[] = {
        {"one page: Next finishes at once", 1, "'only'", "",
         "get NextBtn.Caption => " + Finish + "\nget BackBtn.Visible => False\ncall Steps NextClick => 0\n"
         "events => Steps.OnNextClick FinalState=True\ncall Steps BackClick => 0\nget BackBtn.Visible => False\n"
         "get Header.Caption => only"},
        {"several pages forth and back", 3, "'h0' 'h1' 'h2'", "'i0' 'i1' 'i2'",
         "get NextBtn.Caption => Go\nget Header.Caption => h0\ncall Steps NextClick => 1\n"
         "events => Steps.OnNextClick FinalState=False\nget BackBtn.Visible => True\nget Header.Caption => h1\n"
         "get Info.Caption => i1\nget NextBtn.Caption => Go\ncall Steps NextClick => 2\nget NextBtn.Caption => " + Finish +
         "\ncall Steps NextClick => 2\nevents => Steps.OnNextClick FinalState=False ; Steps.OnNextClick FinalState=True\n"
         "call Steps BackClick => 1\nget NextBtn.Caption => " + Next + "\nget BackBtn.Visible => True\n"
         "call Steps BackClick => 0\nget BackBtn.Visible => False\nevents => Steps.OnBackClick ; Steps.OnBackClick"},
        {"caption lists shorter than the pages leave the labels alone", 3, "'h0'", "'i0' 'i1'",
         "call Steps NextClick => 1\nget Header.Caption => h0\nget Info.Caption => i1\ncall Steps NextClick => 2\n"
         "get Info.Caption => i1"},
        {"a button freed first is forgotten", 3, "", "",
         "call BackBtn Free => ok\nget Steps.BackButton => nil\ncall Steps NextClick => 1\ncall Steps BackClick => 0\n"
         "call NextBtn Free => ok\ncall Steps NextClick => 1\ncall Header Free => ok\ncall Steps NextClick => 2"},
    };
    for (const Case& c : cases) {
        // A failed expectation doesn't stop the loop, so the trace tells which case it came from.
        SCOPED_TRACE(c.name);
        Host.LoadForm(WizardForm(c.pages, c.headers, c.infos));
        Expect("events\nwatch Steps.OnNextClick\nwatch Steps.OnBackClick\n" + c.script);
    }
}

}  // namespace
