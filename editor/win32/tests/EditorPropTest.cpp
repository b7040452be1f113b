// The editor property set: its construction values, copying an editor's look to another editor
// (rewrapping once), its own objects telling no editor, and the settings-file round trip.
#include <gtest/gtest.h>

#include "framework/ui/WinApi.h"

#include <filesystem>
#include <memory>
#include <string>

#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMarks.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorViewInfo.h"
#include "editor/EditorWrapOption.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "editor/win32/tests/EditorFormFixture.h"
#include "editor/win32/EditorStartup.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/StringList.h"
#include "framework/ui/Form.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

// Counts how often the document tells the editor to lay its view out again: once per rewrap.
class TCountingEditor : public TEditor {
public:
    using TEditor::TEditor;
    // Tests set this to 0 just before an Assign, so that it holds the cost of that call alone.
    int InitViews = 0;
    void InitView() override {
        ++InitViews;
        TEditor::InitView();
    }
};

// Turns a component's stored form into text, so that two sets can be compared in one step and a
// failure prints readable differences. The stream is rewound because writing leaves its position
// at the end. The result begins with the line break itself; a text without one would make substr
// throw.
std::string Streamed(TComponent* component) {
    TMemoryStream binary, text;
    binary.WriteComponent(component);
    binary.SetPosition(0);
    ObjectBinaryToText(binary, text);
    std::string s(static_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.Size()));
    return s.substr(s.find('\n'));  // without the first line, which names the component
}

class EditorPropSet : public PlainEditorFormFixture {
protected:
    TCountingEditor* first = nullptr;
    TCountingEditor* second = nullptr;

    void SetUp() override {
        PlainEditorFormFixture::SetUp();
        form->SetBounds(10, 10, 400, 300);
        first = AddEditor<TCountingEditor>(0, 0, 380, 140);
        second = AddEditor<TCountingEditor>(0, 150, 380, 140);
        ShowPlainForm();
    }
};

TEST_F(EditorPropSet, ConstructionValues) {
    TEditorProp set(nullptr);
    EXPECT_EQ(set.Color(), clWindow);
    EXPECT_EQ(set.Font()->Color(), clWindowText);
    EXPECT_EQ(set.Font()->Name(), "FixedSys");
    EXPECT_EQ(set.HitStyle(), hsSelect);
    EXPECT_EQ(set.ScrollBars(), TScrollStyle::ssNone);
    EXPECT_FALSE(set.WordWrap());
    EXPECT_EQ(set.ReserveWordList()->Count(), 0);
    EXPECT_EQ(set.FileExtList()->Count(), 0);
    // The set stands in as owner of its view object, where no editor exists.
    EXPECT_EQ(set.View()->GetOwner(), &set);
}

// The set carries the look in two steps, from the first editor into the set and from there into
// the second. Text and row marks are given to the first editor as well, to show that they stay
// behind.
TEST_F(EditorPropSet, AnEditorsLookGoesToAnotherEditorButNotItsText) {
    first->SetColor(clYellow);
    first->Font()->SetName("Terminal");
    first->Caret()->SetTabSpaceCount(4);
    first->Leftbar()->SetVisible(true);
    first->SetHitStyle(hsDraw);
    first->SetScrollStyle(TScrollStyle::ssBoth);
    first->ScreenStrings().WrapOption()->SetWrapByte(30);
    first->SetWordWrap(true);
    first->Lines()->SetTextStr("the first editor's own text");
    first->PutRowMark(0, rm3);
    // A single line without blanks or breaks, so the row count depends on the wrap width alone.
    second->Lines()->SetTextStr(std::string(70, 'x'));

    TEditorProp set(nullptr);
    set.Assign(first);
    second->Assign(&set);
    testkit::PumpUntilIdle();
    EXPECT_EQ(second->Color(), clYellow);
    EXPECT_EQ(second->Font()->Name(), "Terminal");
    EXPECT_EQ(second->Caret()->TabSpaceCount(), 4);
    EXPECT_TRUE(second->Leftbar()->Visible());
    EXPECT_EQ(second->HitStyle(), hsDraw);
    EXPECT_EQ(second->GetScrollBars(), TScrollStyle::ssBoth);
    EXPECT_TRUE(second->WordWrap());
    // 30 + 30 + 10 bytes.
    EXPECT_EQ(second->ListCount(), 3);  // 70 bytes at 30 a row
    EXPECT_EQ(second->Lines()->GetTextStr(), std::string(70, 'x'));
    EXPECT_TRUE(second->ScreenStrings().ValidRowMarks().Empty());
    // the set's own objects tell no editor
    set.Caret()->SetTabSpaceCount(8);
    // Still the 4 copied from the first editor: Assign copied the value and left no link between
    // the set's caret object and the editor's.
    EXPECT_EQ(second->Caret()->TabSpaceCount(), 4);
}

// Applying a set may lay the view out for reasons other than wrapping, so an unchanged set is
// applied first and its count is subtracted from the later ones. What remains is the number of
// rewraps.
TEST_F(EditorPropSet, ApplyingWordWrapRewrapsOnce) {
    second->Lines()->SetTextStr(std::string(70, 'x'));
    TEditorProp same(nullptr);
    same.Assign(second);
    second->InitViews = 0;
    second->Assign(&same);
    const int baseline = second->InitViews;  // what applying an unchanged set costs

    TEditorProp wrapping(nullptr);
    // Starting from the editor's own values leaves the wrap settings as the one difference from
    // the baseline.
    wrapping.Assign(second);
    wrapping.WrapOption()->SetWrapByte(25);
    wrapping.SetWordWrap(true);
    second->InitViews = 0;
    second->Assign(&wrapping);
    // Width and wrap switch both change here, yet they must cost one rewrap together, not one
    // each.
    EXPECT_EQ(second->InitViews - baseline, 1);
    // 25 + 25 + 20 bytes.
    EXPECT_EQ(second->ListCount(), 3);

    // wrap already on, a new width: one rewrap at the new width
    wrapping.WrapOption()->SetWrapByte(40);
    second->InitViews = 0;
    second->Assign(&wrapping);
    EXPECT_EQ(second->InitViews - baseline, 1);
    // 40 + 30 bytes.
    EXPECT_EQ(second->ListCount(), 2);

    // off: the rows join again, once
    wrapping.SetWordWrap(false);
    second->InitViews = 0;
    second->Assign(&wrapping);
    EXPECT_EQ(second->InitViews - baseline, 1);
    EXPECT_EQ(second->ListCount(), 1);
}

// The changed values include a list and a colour two objects deep, so a copy that stopped at the
// set's own simple values would show in the streamed text. A form is no source a set can copy
// from, and Assign must throw for it.
TEST_F(EditorPropSet, ASetCopiesAnotherWithItsExtensions) {
    TEditorProp a(nullptr), b(nullptr);
    a.FileExtList()->Add(".txt");
    a.FileExtList()->Add(".cpp");
    a.SetHitStyle(hsCaret);
    a.Marks()->Underline()->SetColor(clRed);
    b.Assign(&a);
    EXPECT_EQ(Streamed(&b), Streamed(&a));
    EXPECT_THROW(a.Assign(form.get()), Exception);
}

TEST_F(EditorPropSet, AStoredSetReadsBackEqual) {
    const std::string file = (std::filesystem::temp_directory_path() / "tess-editorprop.ini").string();
    // A file left by a run that ended early must not supply the values read below.
    std::filesystem::remove(file);
    TEditorProp written(nullptr);
    // The values differ from those a new set starts with, such as clWindow, hsSelect, no scroll
    // bars and no wrap, so that a value lost on the way shows up.
    written.SetColor(clAqua);
    written.Font()->SetName("Terminal");
    // The sign matters: a negative height means character height, a positive one cell height, so
    // it has to survive the file.
    written.Font()->SetHeight(-14);
    written.SetHitStyle(hsDraw);
    written.Caret()->SetTabSpaceCount(2);
    written.Caret()->AutoCursor = false;
    written.Leftbar()->SetVisible(true);
    written.Ruler()->SetVisible(true);
    written.ReserveWordList()->Add("begin");
    written.ReserveWordList()->Add("end");
    written.SetScrollBars(TScrollStyle::ssVertical);
    written.SetWordWrap(true);
    written.WrapOption()->SetWrapByte(72);
    written.FileExtList()->Add(".pas");
    written.WriteIni(file, "PROPERTY", "EDITORPROP");
    TEditorProp read(nullptr);
    read.ReadIni(file, "PROPERTY", "EDITORPROP");
    EXPECT_EQ(Streamed(&read), Streamed(&written));
    // Guards the comparison above, which would also hold if nothing but starting values had been
    // stored and read.
    EXPECT_NE(Streamed(&read), Streamed(std::make_unique<TEditorProp>(nullptr).get()));
    std::filesystem::remove(file);
}

}  // namespace
