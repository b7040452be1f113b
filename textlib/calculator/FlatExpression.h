#pragma once
#include <functional>
#include <string>
#include <string_view>

// Evaluates text without brackets: numbers and the operators ^ (first), % & * / (second) and
// + - | ~ (last), each level from the left. With commas allowed the text is a list of such parts;
// the result is their values written with FloatToStr and joined by ",". Empty text gives "".
// trace, when set, receives the list after every step.
using TFlatTrace = std::function<void(const std::string&)>;

std::string EvalFlatExpression(std::string_view text, bool commasAllowed, const TFlatTrace& trace);
