// Any bytes as modifiers, a pattern and a subject for the script libraries' regular-expression
// engine: compiling either succeeds or raises ERegExpr, and a match always lies inside the
// subject; replacing, splitting and dumping never fail otherwise. The same pattern then runs
// through the script class: exec walks its search position over the subject and always moves it
// on or back to the start, and a failed search shows no match.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <memory>

#include "framework/core/StringList.h"
#include "framework/core/Variant.h"
#include "script/engine/ScriptArray.h"
#include "script/lib/regexp/RegExp.h"
#include "script/lib/regexp/RegExpr.h"

namespace {
// The matcher backtracks: short subjects keep the time of pathological patterns bounded. A
// repeated three-way alternation that cannot finish, such as '(.|.|.)*\b', tries every split of
// the subject, 3 to the power of its length, from every start: ten bytes keep that near a
// second where sixteen took minutes.
constexpr std::size_t kMaxPattern = 96;
constexpr std::size_t kMaxSubject = 10;

void RunScriptClass(const std::string& pattern, const std::string& subject, std::uint8_t flags) {
    RegExp re;
    re.SetSource(pattern);
    re.SetGlobal(flags & 1);
    re.SetIgnoreCase(flags & 2);
    re.SetMultiLine(flags & 4);
    if (re.toString().rfind("/" + re.GetSource() + "/", 0) != 0) std::abort();
    try {
        const Variant input(subject);
        // Each exec either moves the position on or, past the end, puts it back to 1 and stops.
        for (std::size_t round = 0; round <= subject.size() + 1; ++round) {
            const std::int32_t before = re.LastIndex;
            const std::unique_ptr<TVOVArray> found(re.Exec(input));
            if (found->GetLength() == 0) {
                if (re.RegExpr().GetMatchPos(0) != -1) std::abort();
                if (re.LastIndex == 1) break;
                if (re.LastIndex != before) std::abort();
                break;
            }
            if (re.LastIndex <= before) std::abort();
        }
        const std::unique_ptr<TVOVArray> positions(re.Execute(input));
        (void)re.Test(input);
        (void)re.Replace(input, Variant(std::string("+")));
    } catch (const ERegExpr&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = rest.find('\x01');
    const std::string pattern = rest.substr(0, split).substr(0, kMaxPattern);
    const std::string subject = split == std::string::npos ? "" : rest.substr(split + 1, kMaxSubject);
    TRegExpr re;
    for (int i = 0; i < 6; ++i) re.SetModifier(i + 1, (data[0] >> i) & 1);
    if (data[0] & 64) re.SetLinePairedSeparator("");
    re.SetExpression(pattern);
    try {
        re.Compile();
    } catch (const ERegExpr&) {
        if (!re.ProgramBlock().empty()) std::abort();
        return 0;
    }
    try {
        (void)re.Dump();
        if (re.Exec(subject)) {
            const int length = static_cast<int>(re.GetInputString().size());
            for (int i = 0; i < TRegExpr::kSlots; ++i) {
                const int pos = re.GetMatchPos(i);
                if (pos == -1) continue;
                if (pos < 1 || pos + re.GetMatchLen(i) > length + 1) std::abort();
            }
            (void)re.Substitute(subject);
        }
        (void)re.Replace(subject, "<$1>", true);
        TStringList pieces;
        re.Split(subject, pieces);
    } catch (const ERegExpr&) {
        // Loop nesting and match depth limits are errors of their own.
    }
    RunScriptClass(pattern, subject, data[0]);
    return 0;
}
