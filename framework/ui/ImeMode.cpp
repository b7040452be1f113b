/*
 * Turns a TImeMode into calls to the input method manager: take the context away, close the input
 * method, or open it with a conversion mode.
 */
#include "framework/ui/ImeMode.h"

#include <imm.h>

#include "framework/ui/WinControl.h"

namespace {

// The conversion mode each mode that opens the input method asks for; -1 leaves it alone.
long ConversionOf(TImeMode mode) {
    // The full-width and half-width modes differ by one flag: imKata is imSKata plus
    // IME_CMODE_FULLSHAPE. imOpen falls to the default and is opened with its conversion
    // unchanged.
    switch (mode) {
        case TImeMode::imSAlpha: return IME_CMODE_ALPHANUMERIC;
        case TImeMode::imAlpha: return IME_CMODE_ALPHANUMERIC | IME_CMODE_FULLSHAPE;
        case TImeMode::imHira: return IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
        case TImeMode::imSKata: return IME_CMODE_NATIVE | IME_CMODE_KATAKANA;
        case TImeMode::imKata: return IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE;
        case TImeMode::imChinese: return IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
        case TImeMode::imSHanguel: return IME_CMODE_NATIVE;
        case TImeMode::imHanguel: return IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
        default: return -1;
    }
}

}  // namespace

void SetImeMode(HWND window, TImeMode mode) {
    if (!window || mode == TImeMode::imDontCare) return;
    if (mode == TImeMode::imDisable) {
        ImmAssociateContext(window, nullptr);
        return;
    }
    // A window whose context was taken away by imDisable gets the default one back.
    ImmAssociateContextEx(window, nullptr, IACE_DEFAULT);
    HIMC context = ImmGetContext(window);
    if (!context) return;
    if (mode == TImeMode::imClose) {
        ImmSetOpenStatus(context, FALSE);
    } else {
        ImmSetOpenStatus(context, TRUE);
        // Zero must pass this test, as IME_CMODE_ALPHANUMERIC is 0.
        if (const long conversion = ConversionOf(mode); conversion >= 0) {
            DWORD current = 0, sentence = 0;
            // Read first because both values are set together; the sentence mode is handed back
            // unchanged.
            ImmGetConversionStatus(context, &current, &sentence);
            ImmSetConversionStatus(context, static_cast<DWORD>(conversion), sentence);
        }
    }
    ImmReleaseContext(window, context);
}

void TWinControl::SetImeMode(TImeMode mode) {
    FImeMode = mode;
    // Without focus the mode is just stored. The leading :: reaches the free function, which the
    // member's name hides.
    if (Focused()) ::SetImeMode(FHandle, mode);
}
