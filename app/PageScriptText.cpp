/*
 * Prepares a page's text for the script engine, turns output text into marked pane lines and works
 * out scrolling to an error row. The functions share no state beyond the header line.
 */
#include "app/PageScriptText.h"

#include "framework/core/StringList.h"

const char* const PageScriptHeaderLine =
    "using SysUtils,Dialogs,ExtCtrls,Forms,Menus,Graphics,StdCtrls,Controls,Contnrs,ComCtrls,Classes,Buttons; ";

std::string PageScriptModuleText(std::string_view text) {
    std::string module = PageScriptHeaderLine;
    module += "\r\n";
    module += text;
    return module;
}

// The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and pass
// for white space.
bool IsBlankScript(std::string_view text) {
    // White space as trimming takes it: every control character and the space.
    for (const char c : text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

std::vector<std::string> PaneLines(std::string_view text, std::string_view marker) {
    TStringList lines;
    lines.SetText(text);
    std::vector<std::string> pane;
    pane.reserve(static_cast<std::size_t>(lines.Count()));
    for (int i = 0; i < lines.Count(); ++i) pane.push_back(std::string(marker) + lines.Strings(i));
    return pane;
}

// With 30 visible rows the band is offsets 6 to 24. Row 50 under top row 10 is at offset 40, so
// the answer is 40, which leaves the row a third of the way down.
std::optional<int> ErrorViewTopRow(int row, int topRow, int visibleRows) {
    const int d = row - topRow;
    if (d > visibleRows * 4 / 5 || d < visibleRows / 5) return row - visibleRows / 3;
    return std::nullopt;
}
