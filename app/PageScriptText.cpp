#include "app/PageScriptText.h"

#include <algorithm>

#include "framework/core/StringList.h"

const char* const PageScriptHeaderLine =
    "using SysUtils,Dialogs,ExtCtrls,Forms,Menus,Graphics,StdCtrls,Controls,Contnrs,ComCtrls,Classes,Buttons; ";

std::vector<std::string> PageScriptUnits() {
    std::string_view names = PageScriptHeaderLine;
    names.remove_prefix(names.find(' ') + 1);
    names = names.substr(0, names.find(';'));
    std::vector<std::string> units;
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        units.emplace_back(names.substr(start, comma - start));
        start = comma + 1;
    }
    return units;
}

std::string PageScriptModuleText(std::string_view text) {
    std::string module = PageScriptHeaderLine;
    module += "\r\n";
    module += text;
    return module;
}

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

std::optional<int> ErrorViewTopRow(int row, int topRow, int visibleRows) {
    const int d = row - topRow;
    if (d > visibleRows * 4 / 5 || d < visibleRows / 5) return row - visibleRows / 3;
    return std::nullopt;
}
