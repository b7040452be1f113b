// The version message on the real desktop: a damaged theme file makes the reader show one message
// box whose text reads as the Chinese sentence it is, not as Shift-JIS bytes.
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "framework/core/MemoryStream.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "theme/data/SkinReader.h"

namespace {

std::wstring WideText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

TEST(ThemeMessageBoxWin32, ADamagedThemeFileShowsTheVersionMessageReadably) {
    std::mutex lock;
    std::vector<std::wstring> texts;
    {
        testkit::DialogAnswerer answerer([&](HWND dialog) {
            HWND text = GetDlgItem(dialog, 0xFFFF);
            {
                std::lock_guard<std::mutex> guard(lock);
                texts.push_back(text ? WideText(text) : L"(no text)");
            }
            testkit::PressButton(IDOK)(dialog);
        });
        TMemoryStream damaged;
        damaged.WriteBuffer("\x10\x00\x00\x00\x01\x02\x03", 7);
        TSkinReader reader;
        EXPECT_FALSE(reader.Loadfromstream(damaged));
    }
    std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], L"\u6B64\u6587\u4EF6\u7248\u672C\u4E0D\u540C\r\u8BF7\u5347\u7EA7\u65B0\u7248\u672C !");
}

}  // namespace
