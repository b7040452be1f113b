/*
 * Tests the clipboard object on the system's own clipboard, so running it replaces what the user
 * had there. Text goes in as code page 932 bytes and is read back both as bytes and as Unicode;
 * then several formats are put inside one Open and Close, and others one by one, to see what
 * stays. Handles are read with the clipboard open and still belong to it, so they are locked and
 * unlocked but not freed.
 */
#include "framework/ui/tests/UiTest.h"

#include <cstring>

#include "framework/ui/Clipboard.h"

namespace {

class ClipboardTest : public UiTest {};

// 日本語の表示\r\n (the trail byte of 表 is '\\')
const std::string JapaneseText = "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x95\x5c\x8e\xa6\r\n";

// Copies the whole memory block. GlobalSize can be more than was asked for, so the caller compares
// just the front part.
std::string Bytes(HANDLE handle) {
    const auto* data = static_cast<const char*>(GlobalLock(handle));
    std::string bytes(data, GlobalSize(handle));
    GlobalUnlock(handle);
    return bytes;
}

TEST_F(ClipboardTest, ShiftJisTextGoesRoundAndOtherProgramsReadItAsTheSameCharacters) {
    Clipboard()->SetAsText(JapaneseText);
    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard()->AsText(), JapaneseText);

    // A program that reads Unicode text sees the same characters: the text is code page 932.
    Clipboard()->Open();
    HANDLE wide = Clipboard()->GetAsHandle(CF_UNICODETEXT);
    ASSERT_NE(wide, nullptr);
    const std::wstring unicode(static_cast<const wchar_t*>(GlobalLock(wide)));
    GlobalUnlock(wide);
    Clipboard()->Close();
    EXPECT_EQ(unicode, L"\u65e5\u672c\u8a9e\u306e\u8868\u793a\r\n");

    // Room for four bytes and the zero, which cuts the text after two whole double-byte
    // characters.
    char buffer[5];
    EXPECT_EQ(Clipboard()->GetTextBuf(buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "\x93\xfa\x96\x7b") << "cut to the buffer, zero-terminated";

    // Empty text still counts as text on the clipboard; the format is gone only after Clear.
    Clipboard()->SetTextBuf("");
    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard()->AsText(), "");
    Clipboard()->Clear();
    EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard()->AsText(), "");
}

TEST_F(ClipboardTest, FormatsPutInOneOpenStayTogetherAndEachSeparatePutReplacesTheClipboard) {
    const UINT boxFormat = RegisterClipboardFormatA("Tessarine Test Box");
    ASSERT_NE(boxFormat, 0u);
    const std::string box = "ab\r\ncd\r\n";

    Clipboard()->Open();
    Clipboard()->Open();  // nested: the clipboard stays open and is emptied once
    Clipboard()->SetAsText(box);
    // One byte more than the text, so that the closing zero goes along.
    Clipboard()->SetBuffer(boxFormat, box.c_str(), box.size() + 1);
    Clipboard()->Close();
    EXPECT_EQ(GetOpenClipboardWindow(), Clipboard()->Handle()) << "still open after the inner Close";
    Clipboard()->Close();
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    Clipboard()->Close();  // one Close too many does nothing

    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    EXPECT_TRUE(Clipboard()->HasFormat(boxFormat));
    Clipboard()->Open();
    EXPECT_EQ(Bytes(Clipboard()->GetAsHandle(boxFormat)).substr(0, box.size() + 1), box + '\0');
    Clipboard()->Close();
    EXPECT_EQ(Clipboard()->AsText(), box);

    // Without an enclosing Open each put empties the clipboard first.
    Clipboard()->SetAsText("line");
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(memory), "box", 4);
    GlobalUnlock(memory);
    // The clipboard takes the block over, so it is not freed here.
    Clipboard()->SetAsHandle(boxFormat, memory);
    EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
    ASSERT_TRUE(Clipboard()->HasFormat(boxFormat));
    Clipboard()->Open();
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(Clipboard()->GetAsHandle(boxFormat)))), "box");
    GlobalUnlock(Clipboard()->GetAsHandle(boxFormat));
    Clipboard()->Close();
}

}  // namespace
