/*
 * Lays out a dialog template in memory, word by word, and creates an ownerless modeless dialog
 * from it. The template lacks WS_VISIBLE, so the caller has to show the window.
 */
#include "theme/forms/tests/win32/ThemedWindowKit.h"

#include <cstring>
#include <vector>

namespace themedkit {

HWND PlainDialog(const char* caption) {
    // DLGTEMPLATE, no menu, the system's class, the caption, then one push button.
    std::vector<WORD> t(512, 0);
    auto* dlg = reinterpret_cast<DLGTEMPLATE*>(t.data());
    dlg->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    dlg->cdit = 1;
    dlg->x = 20, dlg->y = 20, dlg->cx = 160, dlg->cy = 80;
    std::size_t at = sizeof(DLGTEMPLATE) / sizeof(WORD);
    t[at++] = 0;  // menu
    t[at++] = 0;  // class
    for (const char* c = caption; *c; ++c) t[at++] = static_cast<WORD>(*c);
    t[at++] = 0;
    t[at++] = 9;  // point size
    for (const char* c = "MS Shell Dlg"; *c; ++c) t[at++] = static_cast<WORD>(*c);
    t[at++] = 0;
    // Items must start on a DWORD boundary. Words are two bytes, so an odd index moves up by one.
    if (at % 2) ++at;  // DWORD alignment
    auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(&t[at]);
    item->style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    item->x = 50, item->y = 50, item->cx = 60, item->cy = 14;
    item->id = IDOK;
    at += sizeof(DLGITEMTEMPLATE) / sizeof(WORD);
    // 0xFFFF announces a predefined class number in place of a class name.
    t[at++] = 0xFFFF;
    t[at++] = 0x0080;  // button
    for (const char* c = "OK"; *c; ++c) t[at++] = static_cast<WORD>(*c);
    t[at++] = 0;
    t[at++] = 0;  // no creation data
    // Answering TRUE to WM_INITDIALOG lets the system set the initial focus.
    return CreateDialogIndirectParamA(myinstance, dlg, nullptr,
                                      [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_INITDIALOG; }, 0);
}

}  // namespace themedkit
