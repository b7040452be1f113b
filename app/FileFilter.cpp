/*
 * Builds the rows of a file dialog's type list, flattens them into one string, and picks the save
 * defaults by file type.
 */
#include "app/FileFilter.h"

namespace {

const char* const AllFilesLabel = "\x91S\x82\xc4\x82\xcc\x8c`\x8e\xae(*.*)";  // 全ての形式(*.*)
// The literal is split before C because C is a hex digit and would be read as part of the \x83
// escape.
const char* const FileWord = "\x83t\x83@\x83" "C\x83\x8b";                  // ファイル

}  // namespace

std::vector<TFilterRow> BuildFileFilter(const std::vector<std::string>& extensions, bool textFountain) {
    std::vector<TFilterRow> rows{{AllFilesLabel, "*.*"}};
    for (const std::string& extension : extensions) {
        // An extension may come with its leading dot or without: ".txt" and "txt" both give "txt".
        const std::string x = extension.find('.') != std::string::npos ? extension.substr(1) : extension;
        std::string label = x + FileWord;
        if (!textFountain) label += "(*." + x + ")";
        rows.push_back({label, "*." + x});
    }
    return rows;
}

std::string FilterText(const std::vector<TFilterRow>& rows) {
    std::string text;
    for (const TFilterRow& row : rows) {
        text += row.Label;
        // Appended as a char, since a "\0" literal would count as an empty string and add nothing.
        text += '\0';
        text += row.Pattern;
        text += '\0';
    }
    text += '\0';
    return text;
}

TSaveDefaults SaveDefaultsOf(int fileType) {
    switch (fileType) {
    case 0: return {"txt", 4};
    case 1: return {"c", 2};
    case 2: return {"pas", 4};
    case 3: return {"html", 3};
    case 4: return {"sql", 2};
    case 5: return {"rb", 3};
    default: return {"", 4};
    }
}
