/*
 * Lists the descriptions of the keyboard layouts that are input method editors and notes the one
 * of the default layout. Imes and DefaultIme share a single ReadImes pass, run on first demand; a
 * non-null FImes marks it as done.
 */
#include "framework/ui/WinApi.h"

#include <imm.h>

#include <vector>

#include "framework/ui/Screen.h"

namespace {

std::string ImeDescription(HKL layout) {
    char text[256] = {};
    const UINT length = ImmGetDescriptionA(layout, text, sizeof text - 1);
    return std::string(text, std::min<UINT>(length, sizeof text - 1));
}

}  // namespace

void TScreen::ReadImes() {
    FImes = std::make_unique<TStringList>();
    FDefaultIme.clear();
    // With a size of zero the call just returns the number of layouts, which sizes the buffer.
    const int count = GetKeyboardLayoutList(0, nullptr);
    std::vector<HKL> layouts(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0) GetKeyboardLayoutList(count, layouts.data());
    for (HKL layout : layouts) {
        if (!ImmIsIME(layout)) continue;
        const std::string description = ImeDescription(layout);
        FImes->Add(description);
        if (layout == FDefaultKbLayout) FDefaultIme = description;
    }
}

TStrings* TScreen::Imes() {
    if (!FImes) ReadImes();
    return FImes.get();
}

const std::string& TScreen::DefaultIme() {
    if (!FImes) ReadImes();
    return FDefaultIme;
}

HKL TScreen::DefaultKbLayout() { return FDefaultKbLayout; }
