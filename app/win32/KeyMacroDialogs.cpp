/*
 * Asks the user for a key macro file through the Windows common dialogs. One function serves both
 * opening and saving: the same bool picks the title, the flags and the API call.
 */
#include "app/win32/KeyMacroDialogs.h"

#include "app/win32/KeyMacroTexts.h"
#include "framework/core/FileNames.h"

namespace {

// キーボード操作記録(*.key) *.key 全て(*.*) *.*, the list ending with two zero bytes.
constexpr char KeyMacroFilter[] =
    "\x83L\x81[\x83{\x81[\x83h\x91\x80\x8d\xec\x8bL\x98^(*.key)\0*.key\0\x91S\x82\xc4(*.*)\0*.*\0";

}  // namespace

std::string AskKeyMacroFile(HWND owner, bool save, std::string& lastFolder) {
    // Must start zeroed: the dialog takes this buffer's contents as the initial file name.
    char file[MAX_PATH] = {};
    char title[MAX_PATH] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = KeyMacroFilter;
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrFileTitle = title;
    dialog.nMaxFileTitle = MAX_PATH;
    dialog.lpstrInitialDir = lastFolder.c_str();
    dialog.lpstrTitle = save ? KeyMacroSaveTitle : KeyMacroOpenTitle;
    dialog.lpstrDefExt = "key";
    dialog.Flags = save ? KeyMacroSaveFlags : KeyMacroOpenFlags;
    // Zero stands for a cancel and for a dialog error alike, such as a path too long for the
    // buffer, so callers get an empty string for both.
    if (!(save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog))) return {};
    if (save) lastFolder = ExtractFilePath(file);
    return file;
}
