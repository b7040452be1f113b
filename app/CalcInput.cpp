#include "app/CalcInput.h"

#include "app/EditTexts.h"
#include "framework/core/StringRoutines.h"

TCalcInput CalcInputOf(std::string_view selected, std::string_view caretRow) {
    TCalcInput input;
    const std::vector<std::string> lines = TextLines(Trim(selected));
    if (lines.empty()) {
        input.Expression = Trim(caretRow);
        return input;
    }
    for (const std::string& line : lines) {
        if (line.find('=') != std::string::npos)
            input.Variables.push_back(Trim(line));
        else
            input.Expression = Trim(line);
    }
    return input;
}
