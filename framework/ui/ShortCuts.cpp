/*
 * Converts a keyboard shortcut between three forms: a packed number, a key with its set of shift
 * keys, and text such as "Ctrl+F5". Both text directions draw on the same name table and driver
 * lookup, so a name shown to the user can be typed back. Text is read by stripping shift names
 * from the front and looking up what is left as a key. A key message becomes a shortcut by
 * collecting the shift state and packing it with the key.
 */
#include "framework/ui/ShortCuts.h"

#include <cctype>
#include <string_view>

namespace {

struct TKeyName {
    WORD Key;
    const char* Name;
};

// Keys whose names are the program's own rather than the keyboard driver's, so menus read the
// same on every keyboard layout.
constexpr TKeyName KeyNames[] = {
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"},    {VK_ESCAPE, "Esc"},   {VK_RETURN, "Enter"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"},      {VK_HOME, "Home"},    {VK_LEFT, "Left"},
    {VK_UP, "Up"},     {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},   {VK_INSERT, "Ins"},   {VK_DELETE, "Del"},
};

constexpr std::string_view ShiftName = "Shift+", CtrlName = "Ctrl+", AltName = "Alt+";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // The casts matter: tolower on a negative char, as a letter above 127 can be, is undefined.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

// Other keys (punctuation, the numeric pad) are named by the keyboard driver.
std::string DriverKeyName(WORD key) {
    const UINT scan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    if (scan == 0) return {};
    char name[64] = {};
    // GetKeyNameText expects the scan code in bits 16 to 23, where a key message's lParam carries
    // it.
    const int n = GetKeyNameTextA(static_cast<LONG>(scan << 16), name, sizeof name);
    return n > 0 ? std::string(name, n) : std::string();
}

std::string KeyName(WORD key) {
    // The virtual keys of digits and capital letters equal their ASCII codes, so the key is its
    // own name.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
    if (key >= VK_F1 && key <= VK_F24) return "F" + std::to_string(key - VK_F1 + 1);
    for (const TKeyName& entry : KeyNames)
        if (entry.Key == key) return entry.Name;
    return DriverKeyName(key);
}

WORD KeyOfName(std::string_view name) {
    if (name.size() == 1) {
        const int c = std::toupper(static_cast<unsigned char>(name[0]));
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<WORD>(c);
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        bool digits = true;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') digits = false;
            else n = n * 10 + (c - '0');
        }
        // Only the spelling KeyName writes is accepted: "F5" gives VK_F1 + 4, while "F05", "F0"
        // and "F25" fall through to the tables below.
        if (digits && n >= 1 && n <= 24 && name[1] != '0') return static_cast<WORD>(VK_F1 + n - 1);
    }
    for (const TKeyName& entry : KeyNames)
        if (EqualsNoCase(name, entry.Name)) return entry.Key;
    for (WORD key = 1; key < 256; ++key) {
        const std::string driverName = DriverKeyName(key);
        // A driver name counts only if KeyName would show it for that key, so a key with a name in
        // KeyNames is not also found under the driver's name for it. If two keys share a name, the
        // lower one wins.
        if (!driverName.empty() && EqualsNoCase(name, driverName) && KeyName(key) == driverName) return key;
    }
    return 0;
}

}  // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
    // A high byte in the key would run into the shift bits. With 'S' (0x53) and Ctrl the result is
    // 0x4053.
    if (key & 0xFF00) return scNone;
    TShortCut result = key;
    if (shift.Contains(TShiftStateFlag::ssShift)) result |= scShift;
    if (shift.Contains(TShiftStateFlag::ssCtrl)) result |= scCtrl;
    if (shift.Contains(TShiftStateFlag::ssAlt)) result |= scAlt;
    return result;
}

void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift) {
    key = shortCut & 0xFF;
    shift = {};
    if (shortCut & scShift) shift.Include(TShiftStateFlag::ssShift);
    if (shortCut & scCtrl) shift.Include(TShiftStateFlag::ssCtrl);
    if (shortCut & scAlt) shift.Include(TShiftStateFlag::ssAlt);
}

std::string ShortCutToText(TShortCut shortCut) {
    const std::string name = KeyName(shortCut & 0xFF);
    // A key without a name yields no text at all, even when shift bits are set.
    if (name.empty()) return {};
    std::string text;
    if (shortCut & scShift) text += ShiftName;
    if (shortCut & scCtrl) text += CtrlName;
    if (shortCut & scAlt) text += AltName;
    return text + name;
}

TShortCut TextToShortCut(const std::string& text) {
    std::string_view rest = text;
    TShortCut shift = 0;
    // Passes repeat until one strips nothing, which allows any order. "ctrl+shift+F5" loses
    // "ctrl+" in the first pass and "shift+" in the second, giving 0x6074. A prefix is kept when
    // nothing follows it, so the key name is not emptied.
    for (bool found = true; found;) {
        found = false;
        for (auto [prefix, bit] : {std::pair{ShiftName, scShift}, {CtrlName, scCtrl}, {AltName, scAlt}})
            if (StartsWithNoCase(rest, prefix) && rest.size() > prefix.size()) {
                rest.remove_prefix(prefix.size());
                shift |= bit;
                found = true;
            }
    }
    const WORD key = KeyOfName(rest);
    return key ? static_cast<TShortCut>(key | shift) : scNone;
}

TShortCut ShortCutFromMessage(WPARAM key, LPARAM keyData) {
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0) shift.Include(TShiftStateFlag::ssShift);
    if (GetKeyState(VK_CONTROL) < 0) shift.Include(TShiftStateFlag::ssCtrl);
    // KF_ALTDOWN is defined for the high word of lParam, hence the shift by 16.
    if (keyData & (static_cast<LPARAM>(KF_ALTDOWN) << 16)) shift.Include(TShiftStateFlag::ssAlt);
    return ShortCut(static_cast<WORD>(key), shift);
}
