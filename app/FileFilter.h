#pragma once
#include <string>
#include <vector>

// The file dialogs' type list: "all files" first, then one row per extension of the active
// page's fountain. The list is built whole, however many extensions a user has given the fountain.
struct TFilterRow {
    std::string Label;
    std::string Pattern;
};
std::vector<TFilterRow> BuildFileFilter(const std::vector<std::string>& extensions, bool textFountain);
// The rows as the platform's dialogs take them: label NUL pattern NUL …, and a final NUL.
std::string FilterText(const std::vector<TFilterRow>& rows);

// The save dialog's default extension and the filter row it selects first, by the page's type.
struct TSaveDefaults {
    std::string DefaultExt;
    int FilterIndex;
};
TSaveDefaults SaveDefaultsOf(int fileType);
