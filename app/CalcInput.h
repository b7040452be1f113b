#pragma once
#include <string>
#include <string_view>
#include <vector>

// What the calculator command hands the calculator: the lines holding "=" become variables, the
// last other line the expression.
struct TCalcInput {
    std::vector<std::string> Variables;
    std::string Expression;
};

// From the selected text; without a selection, from the text of the caret's row.
TCalcInput CalcInputOf(std::string_view selected, std::string_view caretRow);
