#include "app/CalcInput.h"

#include "app/EditTexts.h"
#include "framework/core/StringRoutines.h"

TCalcInput CalcInputOf(std::string_view selected, std::string_view caretRow) {
    TCalcInput input;
    if (selected.empty()) {
        input.Expression = Trim(caretRow);
        return input;
    }
    // A selection of nothing but blanks holds no line: no expression at all.
    for (const std::string& line : TextLines(Trim(selected))) {
        if (line.find('=') != std::string::npos)
            input.Variables.push_back(Trim(line));
        else
            input.Expression = Trim(line);
    }
    return input;
}
