// The popup-menu skinner's debug names for window messages.
#include <gtest/gtest.h>

#include "theme/forms/MessageNames.h"

namespace {

// Checks the text MsgtoStr writes for a window message: a name, for some messages a detail read
// from the parameters, then WParam and LParam in hex. One table gives exact strings, so spelling
// and spacing count; the other tests feed it numbers without a name and count the names it knows.
struct TNameCase {
    std::uint32_t Msg;
    std::uint64_t WParam;
    std::int64_t LParam;
    const char* Text;
};

TEST(MsgtoStr, NamesAMessageWithWhatItsParametersSay) {
    // Hex values are padded to four digits but never cut. In the WM_SIZE case 800 is the low word
    // and 600 the high one, 0x320 and 0x258, hence 2580320.
    const TNameCase cases[] = {
        {0x0001, 0, 0, "WM_CREATE,0000,0000"},
        {0x0007, 0x12, 0xabcdef, "CBN_DROPDOWN,0012,abcdef"},
        {0x0005, 2, (600 << 16) | 800, "WM_SIZE SIZE_MAXIMIZED (800,600),0002,2580320"},
        {0x0005, 9, 0, "WM_SIZE  (0,0),0009,0000"},
        {0x0006, 1, 0, "WM_ACTIVATE avtive,0001,0000"},
        {0x0006, 0, 0, "WM_ACTIVATE  Deavtive,0000,0000"},
        {0x000F, 0x1A2B, 0, "WM_Paint 1a2b,1a2b,0000"},
        {0x0135, 0xC0, 0x77, "WM_CTLCOLORBTN c0,00c0,0077"},
        {0x0115, (7 << 16) | 5, 0, "WM_VSCROLL SB_THUMBTRACK Pos:7,70005,0000"},
        {0x0210, 1, 0x4f2, "WM_PARENTNOTIFY WM_CREATE 4f2,0001,04f2"},
        {0x0210, 2, 0x4f2, "WM_PARENTNOTIFY WM_DESTROY 4f2,0002,04f2"},
        {0x0210, 0x201, 0, "WM_PARENTNOTIFY,0201,0000"},
        {0x0222, 0x10, 0x20, "WM_MDIACTIVATE deactive:10, active:20,0010,0020"},
        {0x3503, 0, 0, "CN_SkinActive,0000,0000"},
        {0xB015, 0, 0, "CM_MENUCHANGED,0000,0000"},
        {0xBD14, 3, -1, "CN_HSCROLL,0003,ffffffffffffffff"},
    };
    for (const auto& c : cases) {
        // Starts non-empty, so a call that appended to the text would fail.
        std::string text = "before";
        MsgtoStr(c.Msg, c.WParam, c.LParam, text);
        EXPECT_EQ(text, c.Text) << std::hex << c.Msg;
    }
}

TEST(MsgtoStr, AnUnknownMessageGivesAnEmptyText) {
    for (std::uint32_t msg : {0x0004u, 0x0200u, 0x0400u, 0xB000u, 0xFFFFFFFFu}) {
        std::string text = "before";
        MsgtoStr(msg, 1, 2, text);
        EXPECT_EQ(text, "") << std::hex << msg;
    }
}

TEST(MsgtoStr, TheTableNamesFortyFourSystemMessages) {
    int named = 0;
    // Stops below 0x400, which leaves the CN_ and CM_ names out of the count.
    for (std::uint32_t msg = 0; msg < 0x400; ++msg) {
        std::string text;
        MsgtoStr(msg, 0, 0, text);
        if (!text.empty()) ++named;
    }
    EXPECT_EQ(named, 44);
}

}  // namespace
