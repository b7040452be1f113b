/*
 * Checks the lines of the two name lists and removes those that cannot be used. CheckVariables and
 * CheckUserFuncNames each run a fixed series of tests; a test goes through the whole list, deletes
 * the lines that fail and yields one message. The messages are joined and returned, empty when
 * nothing was removed, and raising them is left to the caller. Only the first list is changed, and
 * the second is read for name clashes. The caller must detach the change handler of the first list
 * beforehand, since lines are deleted from it.
 */
#include "textlib/calculator/IdentChecks.h"

#include <functional>

#include "framework/core/Format.h"
#include "framework/core/MathErrors.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/Strings.h"
#include "textlib/calculator/AddinRegistry.h"
#include "textlib/calculator/CalcNumbers.h"
#include "textlib/calculator/CalcSyntax.h"

namespace {

using calcsyntax::LineName;
using LineTest = std::function<bool(std::string_view line)>;

// %s は / 無効な識別子です.
const char kInvalidIdent[] = "%s \x82\xcd\r\n\x96\xb3\x8c\xf8\x82\xc8\x8e\xaf\x95\xca\x8e\x71\x82\xc5\x82\xb7.";
// 識別子=数値 の形式でない行は除外します.
const char kLineWithoutValue[] = "\x8e\xaf\x95\xca\x8e\x71=\x90\x94\x92\x6c \x82\xcc\x8c\x60\x8e\xae\x82\xc5\x82\xc8"
                                 "\x82\xa2\x8d\x73\x82\xcd\x8f\x9c\x8a\x4f\x82\xb5\x82\xdc\x82\xb7.";
// %s は / 登録済み関数です.
const char kAddinName[] = "%s \x82\xcd\r\n\x93\x6f\x98\x5e\x8d\xcf\x82\xdd\x8a\xd6\x90\x94\x82\xc5\x82\xb7.";
// %s は / UserFuncNamesリストに定義済みです.
const char kInUserFuncNames[] = "%s \x82\xcd\r\nUserFuncNames\x83\x8a\x83\x58\x83\x67\x82\xc9\x92\xe8\x8b\x60\x8d\xcf"
                                "\x82\xdd\x82\xc5\x82\xb7.";
// %s は / Variablesリストに定義済みです.
const char kInVariables[] = "%s \x82\xcd\r\nVariables\x83\x8a\x83\x58\x83\x67\x82\xc9\x92\xe8\x8b\x60\x8d\xcf\x82\xdd"
                            "\x82\xc5\x82\xb7.";

bool ReadsAsNumberOfAnySize(std::string_view text) {
    double value = 0;
    try {
        return ParseCalcValue(text, value);
    } catch (const EOverflow&) {
        // Without this catch the overflow would leave the check, and the line would neither be
        // removed nor reported.
        return true;  // a number, only too large
    }
}

bool HasValue(std::string_view line) { return line.find('=') != std::string_view::npos; }

bool IsAddinName(std::string_view line) { return FindAddinCalcFunc(LineName(line)) != nullptr; }

LineTest NameIn(const TStrings& lines) {
    // The test holds a reference to the list, so it must not outlive it.
    return [&lines](std::string_view line) {
        for (int i = 0; i < lines.Count(); ++i)
            if (SameText(LineName(lines.Strings(i)), LineName(line))) return true;
        return false;
    };
}

// Removes the lines that fail the test and returns the message naming them, "name, name".
std::string RemoveInvalidIdents(TStrings& lines, const LineTest& fails, std::string_view format) {
    std::string names;
    // Kept apart from names, because an empty line is removed with an empty name and must still
    // produce a message.
    bool removed = false;
    for (int i = 0; i < lines.Count();) {
        const std::string line = lines.Strings(i);
        if (!fails(line)) {
            // The index moves on only past a line that stays; after a deletion the next line has
            // taken this index.
            ++i;
            continue;
        }
        if (removed) names += ", ";
        names += LineName(line);
        removed = true;
        lines.Delete(i);
    }
    return removed ? Format(format, {names}) : std::string();
}

void Append(std::string& message, const std::string& more) {
    if (more.empty()) return;
    if (!message.empty()) message += "\r\n\r\n";
    message += more;
}

}  // namespace

bool IsInvalidIdent(std::string_view name) {
    static constexpr std::string_view kForbidden = " !\"#$%&'()=~|\\+-*/<>}{[].,?";
    for (std::size_t pos = 0; pos < name.size(); pos += AnsiCharLength(name, pos))
        if (AnsiCharLength(name, pos) == 1 && kForbidden.find(name[pos]) != std::string_view::npos) return true;
    // Evaluate tries an operand as a number before it looks for a name, so a variable called "1E5"
    // could not be reached.
    return ReadsAsNumberOfAnySize(name);
}

std::string CheckVariables(TStrings& variables, const TStrings& userFuncNames) {
    std::string message;
    // A line removed by one test is gone for the next, so it is reported once, for the first
    // reason that applies. Here "1E5" without a value is named as an invalid name and not as a
    // line lacking "=".
    Append(message, RemoveInvalidIdents(variables, [](std::string_view line) { return IsInvalidIdent(LineName(line)); },
                                        kInvalidIdent));
    Append(message, RemoveInvalidIdents(variables, [](std::string_view line) { return !HasValue(line); },
                                        kLineWithoutValue));
    Append(message, RemoveInvalidIdents(variables, IsAddinName, kAddinName));
    Append(message, RemoveInvalidIdents(variables, NameIn(userFuncNames), kInUserFuncNames));
    return message;
}

std::string CheckUserFuncNames(TStrings& userFuncNames, const TStrings& variables) {
    std::string message;
    // There is no test for "=" as in CheckVariables, because a bare name is a valid line here and
    // leaves the argument count open.
    Append(message, RemoveInvalidIdents(userFuncNames,
                                        [](std::string_view line) { return IsInvalidIdent(LineName(line)); },
                                        kInvalidIdent));
    Append(message, RemoveInvalidIdents(userFuncNames, IsAddinName, kAddinName));
    Append(message, RemoveInvalidIdents(userFuncNames, NameIn(variables), kInVariables));
    return message;
}
