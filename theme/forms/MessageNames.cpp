/*
 * Turns a window message into one line of trace text. MsgtoStr looks the number up with NameOf,
 * lets Described add what the parameters mean for a few messages, and appends both raw parameters
 * in hexadecimal. An unknown number ends the work early with an empty text. The tables are
 * constant and no state is kept between calls.
 */
#include "theme/forms/MessageNames.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {

// Kept free of the system's headers so the names can be checked on every platform.
enum : std::uint32_t {
    WmCreate = 0x0001, WmDestroy = 0x0002, WmSize = 0x0005, WmActivate = 0x0006, WmPaint = 0x000F,
    WmVScroll = 0x0115, WmParentNotify = 0x0210, WmMdiActivate = 0x0222,
    // The sums come to 0xB015 and 0xBD14; the second is the number of WM_HSCROLL moved up by
    // 0xBC00.
    CnSkinActive = 0x3503, CmMenuChanged = 0xB000 + 21, CnHScroll = 0xBC00 + 0x0114,
};

struct TMessageName {
    std::uint32_t Msg;
    std::string_view Name;
};

constexpr std::array<TMessageName, 44> MessageTable{{
    {0x0001, "WM_CREATE"}, {0x0002, "WM_DESTROY"}, {0x0003, "WM_MOVE"}, {0x0005, "WM_SIZE "},
    {0x0006, "WM_ACTIVATE"}, {0x0007, "CBN_DROPDOWN"}, {0x0008, "WM_KILLFOCUS"}, {0x000A, "WM_ENABLE"},
    {0x000B, "WM_SETREDRAW"}, {0x000C, "WM_SETTEXT"}, {0x000D, "WM_GETTEXT"}, {0x000F, "WM_Paint"},
    {0x0010, "WM_CLOSE"}, {0x0014, "WM_ERASEBKGND"}, {0x0018, "WM_SHOWWINDOW"}, {0x001C, "WM_ACTIVATEAPP"},
    {0x0020, "WM_SETCURSOR"}, {0x0021, "WM_MOUSEACTIVATE"}, {0x0024, "WM_GETMINMAXINFO"},
    {0x0046, "WM_WINDOWPOSCHANGING"}, {0x0047, "WM_WINDOWPOSCHANGED"}, {0x0081, "WM_NCCREATE"},
    {0x0082, "WM_NCDESTROY"}, {0x0083, "WM_NCCALCSIZE"}, {0x0084, "WM_NCHITTEST"}, {0x0085, "WM_NCPAINT"},
    {0x0086, "WM_NCACTIVATE"}, {0x0111, "WM_COMMAND"}, {0x0112, "WM_SYSCOMMAND"}, {0x0114, "WM_HSCROLL"},
    {0x0115, "WM_VSCROLL"}, {0x0116, "WM_INITMENU"}, {0x0117, "WM_INITMENUPOPUP"}, {0x011F, "WM_MENUSELECT"},
    {0x0133, "WM_CTLCOLOREDIT"}, {0x0134, "WM_CTLCOLORLISTBOX"}, {0x0135, "WM_CTLCOLORBTN"},
    {0x0136, "WM_CTLCOLORDLG"}, {0x0137, "WM_CTLCOLORSCROLLBAR"}, {0x0138, "WM_CTLCOLORSTATIC"},
    {0x0210, "WM_PARENTNOTIFY"}, {0x0222, "WM_MDIACTIVATE"}, {0x0317, "WM_PRINT"}, {0x0318, "WM_PRINTCLIENT"},
}};

constexpr std::array<TMessageName, 3> PrivateMessages{{
    {CnSkinActive, "CN_SkinActive"}, {CmMenuChanged, "CM_MENUCHANGED"}, {CnHScroll, "CN_HSCROLL"},
}};

// Indexed directly by the wParam of WM_SIZE, so the order must follow the system's numbering.
constexpr std::array<std::string_view, 5> SizeTypes{"SIZE_RESTORED", "SIZE_MINIMIZED", "SIZE_MAXIMIZED",
                                                     "SIZE_MAXSHOW", "SIZE_MAXHIDE"};
// Indexed by the scroll code in the low word of wParam; position 4 is SB_THUMBPOSITION.
constexpr std::array<std::string_view, 9> ScrollCodes{"SB_LINEUP",        "SB_LINEDOWN",   "SB_PAGEUP",
                                                      "SB_PAGEDOWN",      "SB_THUMBPOSITION", "SB_THUMBTRACK",
                                                      "SB_TOP",           "SB_BOTTOM",     "SB_ENDSCROLL"};

// A linear search, system messages first. An empty view means unknown, which MsgtoStr relies on,
// so a table entry needs a name that is not empty.
std::string_view NameOf(std::uint32_t msg) {
    for (const auto& entry : MessageTable)
        if (entry.Msg == msg) return entry.Name;
    for (const auto& entry : PrivateMessages)
        if (entry.Msg == msg) return entry.Name;
    return {};
}

template <typename... Args>
std::string Printed(const char* format, Args... args) {
    char buffer[160];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    // snprintf returns the length it wanted, not the length it wrote. A result of 200 is therefore
    // cut to the 159 characters the buffer holds, and a negative error result gives an empty
    // string.
    return std::string(buffer, n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

unsigned LowWord(std::uint64_t value) { return static_cast<unsigned>(value & 0xFFFF); }
unsigned HighWord(std::uint64_t value) { return static_cast<unsigned>((value >> 16) & 0xFFFF); }

// A code past the end of the table yields an empty name instead of reading beyond it; scroll code
// 9 is the first such value.
std::string_view CodeName(std::uint64_t code, auto const& names) {
    return code < names.size() ? names[code] : std::string_view{};
}

// What the parameters of the messages the trace knows best say, after the name.
std::string Described(std::uint32_t msg, std::uint64_t wParam, std::int64_t lParam) {
    const auto l = static_cast<std::uint64_t>(lParam);
    switch (msg) {
    case WmSize:
        // The separating space comes from the table's "WM_SIZE " entry. A wParam of 2 and an
        // lParam of 0x00C80140 give "SIZE_MAXIMIZED (320,200)".
        return std::string(CodeName(wParam, SizeTypes)) + Printed(" (%1d,%1d)", LowWord(l), HighWord(l));
    // Only the low word tells activation; the high word holds the minimized state and must not
    // affect the choice.
    case WmActivate: return LowWord(wParam) != 0 ? " avtive" : "  Deavtive";
    case WmPaint: return Printed(" %1llx", static_cast<unsigned long long>(wParam));
    case 0x0133: case 0x0134: case 0x0135: case 0x0136: case 0x0137: case 0x0138:
        return Printed(" %1llx", static_cast<unsigned long long>(wParam));
    case WmVScroll:
        // The low word is the code and the high word the position: 0x00320004 reads "
        // SB_THUMBPOSITION Pos:50".
        return " " + std::string(CodeName(LowWord(wParam), ScrollCodes)) + Printed(" Pos:%1d", HighWord(wParam));
    case WmParentNotify:
        // The low word names the child's event and lParam is the child's handle for these two.
        // Other events add nothing to the name.
        if (LowWord(wParam) == WmCreate) return Printed(" WM_CREATE %1llx", static_cast<unsigned long long>(l));
        if (LowWord(wParam) == WmDestroy) return Printed(" WM_DESTROY %1llx", static_cast<unsigned long long>(l));
        return {};
    case WmMdiActivate:
        return Printed(" deactive:%1llx, active:%1llx", static_cast<unsigned long long>(wParam),
                       static_cast<unsigned long long>(l));
    default: return {};
    }
}

}  // namespace

void MsgtoStr(std::uint32_t msg, std::uint64_t wParam, std::int64_t lParam, std::string& text) {
    const std::string_view name = NameOf(msg);
    if (name.empty()) {
        text.clear();
        return;
    }
    const std::string described = std::string(name) + Described(msg, wParam, lParam);
    // Four digits are a minimum, so 2 prints as 0002 while 0xC80140 prints as c80140. The limit of
    // 159 characters applies to the whole line.
    text = Printed("%s,%04llx,%04llx", described.c_str(), static_cast<unsigned long long>(wParam),
                   static_cast<unsigned long long>(lParam));
}
