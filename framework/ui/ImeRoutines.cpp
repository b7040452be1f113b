/*
 * Selects an input method by its description, switches it on or off for a window, and passes other
 * calls straight to the system library, turning BOOL into bool.
 */
#include "framework/ui/ImeRoutines.h"

#include <vector>

namespace {
// The input method's description of a keyboard layout, or "" for a layout without one.
std::string ImeDescription(HKL layout) {
    char text[256] = {};
    // One byte less than the buffer is offered, so the zeroed last byte ends the text.
    const UINT n = ImmGetDescriptionA(layout, text, sizeof text - 1);
    return std::string(text, n < sizeof text ? n : 0);
}
}  // namespace

void SetImeName(const TImeName& name) {
    if (name.empty()) {
        HKL language = nullptr;
        // The system writes a layout handle into the variable; if the query fails or gives null,
        // the layout stays as it is.
        if (SystemParametersInfoA(SPI_GETDEFAULTINPUTLANG, 0, &language, 0) && language)
            ActivateKeyboardLayout(language, KLF_ACTIVATE);
        return;
    }
    // Called with no buffer, it answers the number of layouts; the second call fills the list,
    // which is then cut to the number really copied.
    const int count = GetKeyboardLayoutList(0, nullptr);
    std::vector<HKL> layouts(count > 0 ? count : 0);
    if (!layouts.empty()) layouts.resize(GetKeyboardLayoutList(count, layouts.data()));
    for (HKL layout : layouts)
        if (ImmIsIME(layout) && ImeDescription(layout) == name) {
            // The first match wins, and the search stops there.
            ActivateKeyboardLayout(layout, KLF_ACTIVATE);
            return;
        }
}

// The system's own switch where it has one; otherwise the window's input context is given back
// or taken away, which allows and forbids the input method the same way.
bool Win32NLSEnableIME(HWND window, bool enable) {
    using EnableFn = BOOL(WINAPI*)(HWND, BOOL);
    // Looked up once, on the first call, and kept for later ones; null where user32.dll does not
    // export the function.
    static const auto systemEnable =
        reinterpret_cast<EnableFn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "WINNLSEnableIME")));
    if (systemEnable) return systemEnable(window, enable) != FALSE;
    HIMC context = ImmGetContext(window);
    // Having a context counts as allowed. This must be read before the association below changes
    // it.
    const bool was = context != nullptr;
    if (context) ImmReleaseContext(window, context);
    // A null context with flags 0 removes the window's association; IACE_DEFAULT restores the
    // default one.
    ImmAssociateContextEx(window, nullptr, enable ? IACE_DEFAULT : 0);
    return was;
}

// A context obtained here has to be given back through Imm32ReleaseContext with the same window.
HIMC Imm32GetContext(HWND window) { return ImmGetContext(window); }
bool Imm32ReleaseContext(HWND window, HIMC context) { return ImmReleaseContext(window, context) != FALSE; }

bool Imm32GetConversionStatus(HIMC context, DWORD& conversion, DWORD& sentence) {
    return ImmGetConversionStatus(context, &conversion, &sentence) != FALSE;
}

bool Imm32SetConversionStatus(HIMC context, DWORD conversion, DWORD sentence) {
    return ImmSetConversionStatus(context, conversion, sentence) != FALSE;
}

bool Imm32SetOpenStatus(HIMC context, bool open) { return ImmSetOpenStatus(context, open) != FALSE; }

bool Imm32SetCompositionWindow(HIMC context, COMPOSITIONFORM* compForm) {
    return ImmSetCompositionWindow(context, compForm) != FALSE;
}

bool Imm32SetCompositionFont(HIMC context, LOGFONTA* font) { return ImmSetCompositionFontA(context, font) != FALSE; }

long Imm32GetCompositionString(HIMC context, DWORD index, void* buffer, DWORD bufLen) {
    // Passed on as it is, not folded to bool: the result is a byte count or a negative error.
    return ImmGetCompositionStringA(context, index, buffer, bufLen);
}

bool Imm32IsIME(HKL layout) { return ImmIsIME(layout) != FALSE; }

bool Imm32NotifyIME(HIMC context, DWORD action, DWORD index, DWORD value) {
    return ImmNotifyIME(context, action, index, value) != FALSE;
}
