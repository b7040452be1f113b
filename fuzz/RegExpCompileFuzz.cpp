// Any bytes as a pattern, with and without the fuzzy-character dictionary: the compiler either
// builds an automaton or raises ERegExpParser; it never crashes, hangs or leaves a half-built entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "textlib/grep/RegExpErrors.h"
#include "textlib/grep/RegularExpression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool fuzzy = data[0] & 1;
    const std::string pattern(reinterpret_cast<const char*>(data) + 1, size - 1);
    static TRegularExpression re;
    static const bool added = (re.ListOfFuzzyCharDic().push_back(&RE_FuzzyCharDic()), true);
    (void)added;
    try {
        re.SetUseFuzzyCharDic(fuzzy);
        re.SetRegExp(pattern);
        if (re.RegExp() != pattern) std::abort();
        if (re.CurrentDFA().StateList().size() > TRE_DFA::kMaxStates) std::abort();
    } catch (const ERegExpParser&) {
        if (!re.RegExp().empty() || !re.ProcessedRegExp().empty()) std::abort();
    }
    return 0;
}
