/*
 * Expands header and footer text in a single pass. Inserted values go straight to the result and
 * are not scanned again, so a '%' within a file name stays as it is.
 */
#include "editor/PrintMacros.h"

#include "framework/core/FileNames.h"

std::string ExpandPrintMacros(std::string_view text, const TPrintMacroValues& values) {
    int year = 0, month = 0, day = 0;
    DecodeDate(values.Now, year, month, day);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        // Consumes the character after '%', so in "%%p" the second '%' is printed and the p stays
        // plain text.
        if (++i == text.size()) break;
        switch (text[i]) {
        case 'F': result += ExtractFileName(values.FileName); break;
        case 'f': result += values.FileName; break;
        case 'd': result += std::to_string(day); break;
        case 'm': result += std::to_string(month); break;
        case 'y': result += std::to_string(year); break;
        case 'p': result += std::to_string(values.Page); break;
        case 't': result += FormatDateTime("tt", values.Now); break;
        default: result += text[i];
        }
    }
    return result;
}
