// The search in a real editor window: the upper-case table beside the system's own, and the
// three ways a hit shows (selected, painted as a hit, a wide caret), scrolled into view by the
// window's EM_SCROLLCARET.
#include <gtest/gtest.h>

#include "framework/ui/WinApi.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "editor/SearchTables.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorStartup.h"
#include "editor/win32/tests/EditorFormFixture.h"
#include "framework/ui/Application.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

TEST(SearchUpperCaseTable, IsTheByteWiseFoldAndAgreesWithTheSystemOnSingleBytes) {
    InitEditorUtilities();
    char system[256];
    for (int c = 0; c < 256; ++c) system[c] = static_cast<char>(c);
    CharUpperBuffA(system, 256);
    std::string differences;
    for (int c = 0; c < 256; ++c) {
        const int ours = search::UpperCaseMap[c];
        EXPECT_EQ(ours, c >= 'a' && c <= 'z' ? c - 32 : c) << c;
        const auto theirs = static_cast<unsigned char>(system[c]);
        if (theirs != ours) {
            char entry[16];
            std::snprintf(entry, sizeof entry, " %02X:%02X", c, theirs);
            differences += entry;
        }
        // Where the system reads the byte as a character of its own, it agrees.
        if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) {
            EXPECT_EQ(theirs, ours) << c;
        }
    }
    std::printf("system upper-case table differs from ours at (byte:system)%s\n", differences.c_str());
    DoneEditorUtilities();
}

class EditorSearchWindow : public EditorFormFixture {
protected:
    void SetUp() override {
        search::InitSearchTables();
        MakeForm("Editor2");
        ASSERT_NE(editor, nullptr);
        std::string text;
        for (int line = 0; line < 60; ++line) text += line == 40 ? "some words and the target here\r\n" : "filler line\r\n";
        editor->Lines()->SetTextStr(text);
        ShowForm(true);
    }

    // The pixels of the cells of row 40, columns 19-24 ("target"), as painted.
    std::vector<COLORREF> HitPixels() {
        RedrawWindow(editor->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HideCaret(editor->Handle());
        HDC dc = GetDC(editor->Handle());
        std::vector<COLORREF> pixels;
        const int top = editor->TopMargin() + (40 - editor->TopRow()) * editor->RowHeight();
        for (int col = 19; col < 25; ++col) {
            const int left = editor->LeftMargin() + (col - editor->TopCol()) * editor->ColWidth();
            for (int y = top; y < top + editor->FontHeight(); y += 2)
                for (int x = left; x < left + editor->ColWidth(); x += 2) pixels.push_back(GetPixel(dc, x, y));
        }
        ReleaseDC(editor->Handle(), dc);
        ShowCaret(editor->Handle());
        return pixels;
    }
};

TEST_F(EditorSearchWindow, HitStylesShowTheHitScrolledIntoView) {
    ASSERT_EQ(editor->TopRow(), 0);
    editor->SetRowCol(0, 0);
    ASSERT_TRUE(editor->Search("TARGET", TSearchOptions{sfrDown}));
    ASSERT_GT(editor->TopRow(), 30);  // the window scrolled the hit into view
    ASSERT_LE(editor->TopRow(), 40);
    editor->CleanSelection();
    testkit::PumpUntilIdle();
    const std::vector<COLORREF> plain = HitPixels();

    std::vector<COLORREF> shown[3];
    for (TEditorHitStyle style : {hsSelect, hsDraw, hsCaret}) {
        SCOPED_TRACE(static_cast<int>(style));
        editor->CleanSelection();
        editor->SetRowCol(0, 0);
        editor->SetHitStyle(style);
        ASSERT_TRUE(editor->Search("target", TSearchOptions{sfrDown}));
        testkit::PumpUntilIdle();
        EXPECT_EQ(editor->GetSelStart(), 40 * 13 + 19);
        EXPECT_EQ(editor->HitSelLength(), 6);
        POINT caret{};
        ASSERT_TRUE(GetCaretPos(&caret));
        const int hitLeft = editor->LeftMargin() + (19 - editor->TopCol()) * editor->ColWidth();
        const int hitEnd = hitLeft + 6 * editor->ColWidth();
        // A selection leaves the caret after the hit; a caret hit puts it on the hit's start.
        EXPECT_EQ(caret.x, style == hsCaret ? hitLeft : hitEnd);
        shown[style] = HitPixels();
    }
    EXPECT_NE(shown[hsSelect], plain);          // painted as a selection
    EXPECT_NE(shown[hsDraw], plain);            // painted in the hit's colours
    EXPECT_NE(shown[hsDraw], shown[hsSelect]);  // (by default the inverse, not the selection's)
    EXPECT_EQ(shown[hsCaret], plain);           // not painted: the wide caret shows it
    EXPECT_TRUE(editor->HitSelected());
}

}  // namespace
