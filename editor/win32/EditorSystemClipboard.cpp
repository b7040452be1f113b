/*
 * Carries the editors' text and box selections to and from the system clipboard through the
 * framework's Clipboard(). A box goes out as plain text plus a marker format, and HasBox looks for
 * that marker.
 */
#include "editor/win32/EditorSystemClipboard.h"

#include <cstring>

#include "editor/win32/EditorStartup.h"
#include "framework/ui/Clipboard.h"

namespace {

// Registers on demand, so a box works before start-up too. Windows gives the same number for the
// same name, so both registrations agree.
UINT BoxFormat() {
    if (CF_BOXTEXT == 0) CF_BOXTEXT = RegisterClipboardFormatA(BoxClipboardFormatName);
    return CF_BOXTEXT;
}

// The text with its terminating zero in movable global memory, as the clipboard takes it.
HGLOBAL GlobalCopy(const std::string& text) {
    // The extra byte is for the zero: "abc" takes 4 bytes.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!block) throw EClipboardException("Out of memory for the clipboard");
    void* memory = GlobalLock(block);
    std::memcpy(memory, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

}  // namespace

bool TEditorSystemClipboard::HasText() const { return Clipboard()->HasFormat(CF_TEXT); }

bool TEditorSystemClipboard::HasBox() const { return Clipboard()->HasFormat(BoxFormat()); }

std::string TEditorSystemClipboard::Text() const { return Clipboard()->AsText(); }

void TEditorSystemClipboard::SetText(const std::string& text) { Clipboard()->SetTextBuf(text.c_str()); }

void TEditorSystemClipboard::SetBoxText(const std::string& text) {
    HGLOBAL block = GlobalCopy(text);
    TClipboard* clipboard = Clipboard();
    // Both formats in one open, so that they belong to one clipboard update.
    bool handed = false;
    try {
        clipboard->Open();
        try {
            clipboard->SetTextBuf(text.c_str());
            clipboard->SetAsHandle(BoxFormat(), block);
            handed = true;
        } catch (...) {
            clipboard->Close();
            throw;
        }
        clipboard->Close();
    } catch (...) {
        // Once SetAsHandle has succeeded the block belongs to the clipboard; only a failure before
        // that leaves it to be freed here.
        if (!handed) GlobalFree(block);
        throw;
    }
}
