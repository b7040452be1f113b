#pragma once
#include "framework/ui/WinApi.h"

#include <cstdint>
#include <string>

#include "framework/core/TypeInfo.h"
#include "framework/ui/ControlTypes.h"

// A key with its shift keys as one number: the virtual key in the low byte, the shift keys in
// the high bits. 0 is no shortcut.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;

TShortCut ShortCut(WORD key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift);
// "Shift+Ctrl+Alt+" in that order, then the key's name ("A", "F5", "Del", "PgUp"); "" for 0.
std::string ShortCutToText(TShortCut shortCut);
// The reverse, with the shift names in any order and any letter case; 0 when the text names no
// key.
TShortCut TextToShortCut(const std::string& text);
// The shortcut of a key message (WM_KEYDOWN or WM_SYSKEYDOWN): its key with the shift keys held
// now and Alt as the message reports it.
TShortCut ShortCutFromMessage(WPARAM key, LPARAM keyData);

namespace TypeInfos {
inline constexpr TTypeInfo ShortCut = OrdinalTypeInfo(TTypeKind::tkInteger, "TShortCut", TOrdType::otUWord, 0, 65535);
}
