/*
 * One-call forms of matching, splitting and replacing, plus two helpers that only scan text. The
 * first three set up a local engine per call, so no compiled program or match state carries over
 * from one call to the next. The helpers never run the matcher: one escapes metacharacters, the
 * other lists the parenthesised groups of an expression with their places.
 */
#include "script/lib/regexp/RegExprRoutines.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/core/Strings.h"
#include "script/lib/regexp/RegExpr.h"
#include "script/lib/regexp/RegExprProgram.h"

bool ExecRegExpr(const std::string& expression, const std::string& text) {
    TRegExpr engine;
    engine.SetExpression(expression);
    return engine.Exec(text);
}

void SplitRegExpr(const std::string& expression, const std::string& text, TStrings& pieces) {
    pieces.Clear();
    TRegExpr engine;
    engine.SetExpression(expression);
    engine.Split(text, pieces);
}

std::string ReplaceRegExpr(const std::string& expression, const std::string& text, const std::string& replacement,
                           bool useSubstitution) {
    TRegExpr engine;
    engine.SetExpression(expression);
    return engine.Replace(text, replacement, useSubstitution);
}

std::string QuoteRegExprMetaChars(const std::string& text) {
    std::string result;
    for (const char c : text) {
        // strchr also finds the string's own terminating zero, so without the first test a zero
        // byte would gain a backslash. "a.b" becomes "a\.b".
        if (c != 0 && std::strchr("^$.[()|?+*\\{]}", c)) result += '\\';
        result += c;
    }
    return result;
}

namespace {
// The pointer is only a carrier for a number and must not be followed: position 3 with length 5
// gives 327683.
TObject* PackedPosition(int position, int length) {
    return reinterpret_cast<TObject*>(static_cast<std::intptr_t>(position + length * 65536));
}

struct OpenGroup {
    int Index;
    int Position;  // 1-based position of its '('
};
}  // namespace

// Results other than 0: the position of a ')' without '(' (the last one seen), -1 for
// parentheses left open or an unclosed "(?" group, and the bitwise complement of the position
// of a '[' that is never closed.
int RegExprSubExpressions(const std::string& expression, TStrings& list, bool extendedSyntax) {
    list.Clear();
    const int length = static_cast<int>(expression.size());
    std::vector<OpenGroup> open;
    int result = 0;
    for (int i = 0; i < length; ++i) {
        const char c = expression[static_cast<std::size_t>(i)];
        if (c == '\\') {
            ++i;
        } else if (c == '[') {
            const int start = i;
            for (++i; i < length && expression[static_cast<std::size_t>(i)] != ']'; ++i)
                if (expression[static_cast<std::size_t>(i)] == '\\') ++i;
            // The complement of a 1-based position is at most -2, so it can't be mistaken for -1.
            // "ab[c" gives ~3, which is -4. The list keeps the rows gathered so far.
            if (i >= length) return ~(start + 1);
        } else if (extendedSyntax && c == '#') {
            // Stops on the line break, which the outer loop's increment then passes.
            while (i < length && expression[static_cast<std::size_t>(i)] != '\r' &&
                   expression[static_cast<std::size_t>(i)] != '\n')
                ++i;
        } else if (c == '(' && i + 1 < length && expression[static_cast<std::size_t>(i) + 1] == '?') {
            const std::size_t close = expression.find(')', static_cast<std::size_t>(i));
            if (close == std::string::npos) return -1;
            // Starts from the current x setting, so "(?i)" leaves it as it was. Text that isn't a
            // modifier list changes nothing.
            int bits = extendedSyntax ? regexpr::kModX : 0;
            const std::string letters = expression.substr(static_cast<std::size_t>(i) + 2, close - static_cast<std::size_t>(i) - 2);
            if (regexpr::ParseModifiers(letters, bits)) extendedSyntax = (bits & regexpr::kModX) != 0;
            // Landing on the ')' makes the loop step past it; otherwise it would count as
            // unmatched.
            i = static_cast<int>(close);
        } else if (c == '(') {
            // The row is reserved at the '(' and filled at the ')', so groups are listed in
            // opening order although inner ones close first. A group left open keeps an empty
            // text.
            open.push_back({list.Add(""), i + 1});
        } else if (c == ')') {
            if (open.empty()) {
                result = i + 1;
                continue;
            }
            const OpenGroup group = open.back();
            open.pop_back();
            // The span includes both parentheses: "(ab)" gives 4, and the text is the 2 bytes
            // between them.
            const int span = i + 1 - group.Position + 1;
            list.SetStrings(group.Index, expression.substr(static_cast<std::size_t>(group.Position), static_cast<std::size_t>(span - 2)));
            list.SetObjects(group.Index, PackedPosition(group.Position, span));
        }
    }
    if (!open.empty()) result = -1;
    // A first group that spans everything already stands for the whole expression; otherwise a row
    // for it goes in front. "a(b)" gives "a(b)" then "b". Inserting shifts the rows, so it has to
    // wait until no saved index is needed.
    const bool wholeListed = list.Count() > 0 &&
                             reinterpret_cast<std::intptr_t>(list.Objects(0)) == 1 + std::intptr_t(length) * 65536;
    if (!wholeListed) list.InsertObject(0, expression, PackedPosition(1, length));
    return result;
}
