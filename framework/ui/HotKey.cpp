/*
 * Wraps the Windows hot-key control and translates between its key word and the framework's
 * shortcuts. While a window exists, the control holds the current combination, because the user
 * changes it there; FHotKey holds it otherwise. DestroyWnd and CreateWnd carry the value from one
 * window to the next. The rules for refused combinations live in fields and are sent whenever they
 * change or a window is made.
 */
#include "framework/ui/HotKey.h"

#include "framework/core/Properties.h"
#include "framework/ui/CommonControls.h"

namespace {
constexpr const char* HKModifierNames[] = {"hkShift", "hkCtrl", "hkAlt", "hkExt"};
// A name's position is also its bit in the set, so the order has to stay that of the enum.
constexpr const char* HKInvalidKeyNames[] = {"hcNone",      "hcShift",    "hcCtrl",    "hcAlt",
                                             "hcShiftCtrl", "hcShiftAlt", "hcCtrlAlt", "hcShiftCtrlAlt"};

// The control's modifier flags (HOTKEYF_SHIFT, _CONTROL, _ALT, _EXT) are bits 0 to 3, as the
// modifiers are in their set; its refused combinations (HKCOMB_NONE ... HKCOMB_SCA) are bits 0
// to 7, as the invalid keys are in theirs.
BYTE ModifierFlags(TShortCut shortCut) {
    BYTE flags = 0;
    if (shortCut & scShift) flags |= HOTKEYF_SHIFT;
    if (shortCut & scCtrl) flags |= HOTKEYF_CONTROL;
    if (shortCut & scAlt) flags |= HOTKEYF_ALT;
    return flags;
}

TShortCut ShortCutOf(WORD hotKey) {
    // The low byte is the virtual key and the high byte the modifier flags. HOTKEYF_EXT is not
    // carried over to the shortcut.
    const BYTE flags = HIBYTE(hotKey);
    TShortCut shortCut = LOBYTE(hotKey);
    if (flags & HOTKEYF_SHIFT) shortCut |= scShift;
    if (flags & HOTKEYF_CONTROL) shortCut |= scCtrl;
    if (flags & HOTKEYF_ALT) shortCut |= scAlt;
    return shortCut;
}
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo HKModifier = EnumTypeInfo("THKModifier", HKModifierNames);
constexpr TTypeInfo HKModifiers = SetTypeInfo("THKModifiers", HKModifier);
constexpr TTypeInfo HKInvalidKey = EnumTypeInfo("THKInvalidKey", HKInvalidKeyNames);
constexpr TTypeInfo HKInvalidKeys = SetTypeInfo("THKInvalidKeys", HKInvalidKey);
}  // namespace TypeInfos

const TClassInfo& TCustomHotKey::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomHotKey>("TCustomHotKey", &TWinControl::StaticClass());
    return info;
}

const TClassInfo& THotKey::StaticClass() {
    // The numbers for the two sets are bit masks of their initial values: hcNone and hcShift are
    // bits 0 and 1, giving 3, and hkAlt is bit 2, giving 4.
    static const TPropInfo props[] = {
        Property<&TCustomHotKey::HotKey, &TCustomHotKey::SetHotKey>("HotKey", TypeInfos::ShortCut, scAlt | 'A'),
        Property<&TCustomHotKey::InvalidKeys, &TCustomHotKey::SetInvalidKeys>("InvalidKeys", TypeInfos::HKInvalidKeys, 3),
        Property<&TCustomHotKey::Modifiers, &TCustomHotKey::SetModifiers>("Modifiers", TypeInfos::HKModifiers, 4),
    };
    static const TClassInfo info = ClassInfoOf<THotKey>("THotKey", &TCustomHotKey::StaticClass(), props);
    return info;
}

TCustomHotKey::TCustomHotKey(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
}

void TCustomHotKey::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_HOTKEY_CLASS);
    TWinControl::CreateParams(params);
    CreateSubClass(params, HOTKEY_CLASSA);
}

void TCustomHotKey::CreateWnd() {
    TWinControl::CreateWnd();
    // A new window knows neither the rules nor the combination, so both are sent again.
    WriteRules();
    SetHotKey(FHotKey);
}

// A new window starts from the combination the old one held.
void TCustomHotKey::DestroyWnd() {
    // Has to run before the window goes: HotKey still asks the control here, and afterwards it can
    // only return the field.
    FHotKey = HotKey();
    TWinControl::DestroyWnd();
}

TShortCut TCustomHotKey::HotKey() const {
    if (!HandleAllocated()) return FHotKey;
    // The cast is there because Handle is called on a const object.
    return ShortCutOf(static_cast<WORD>(SendMessageA(const_cast<TCustomHotKey*>(this)->Handle(), HKM_GETHOTKEY, 0, 0)));
}

void TCustomHotKey::SetHotKey(TShortCut value) {
    FHotKey = value;
    if (HandleAllocated())
        SendMessageA(Handle(), HKM_SETHOTKEY, MAKEWORD(LOBYTE(value), ModifierFlags(value)), 0);
}

void TCustomHotKey::SetInvalidKeys(THKInvalidKeys value) {
    FInvalidKeys = value;
    WriteRules();
}

void TCustomHotKey::SetModifiers(THKModifiers value) {
    FModifiers = value;
    WriteRules();
}

// With the initial values the masks are 3 and 4, so a key pressed alone or with Shift only is
// given Alt. Without a window the fields simply wait for CreateWnd.
void TCustomHotKey::WriteRules() {
    if (HandleAllocated())
        SendMessageA(Handle(), HKM_SETRULES, static_cast<WPARAM>(FInvalidKeys.Mask()),
                     MAKELPARAM(static_cast<WORD>(FModifiers.Mask()), 0));
}
