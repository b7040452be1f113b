// The vuvEdevad library's registration (its namespace, its top-level names, its place first among
// the run-time libraries, once) and its input from the host's read handler.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "script/host/DefinitionList.h"
#include "script/lib/ScriptLibraries.h"
#include "script/lib/languages/tests/VuvEdevadScripts.h"

namespace {

// A definition as "name kind/count" (kind: const, heading, wrapper, class), in registration order.
std::vector<std::string> EntriesOf(const TVOVClassDefinition* owner, const std::vector<std::string>& only = {}) {
    std::vector<std::string> entries;
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        const TVOVDefinition* def = DefinitionList->GetRecord(i);
        // Owners are compared by address, so a null `owner` selects the definitions that belong to
        // no class, which are the top-level names.
        if (!def || def->Owner != owner) continue;
        // An empty `only` lets every definition of the owner through. Otherwise the names only
        // filter: the result keeps registration order, not the order of `only`.
        if (!only.empty() && std::find(only.begin(), only.end(), def->Name) == only.end()) continue;
        std::string kind = "other";
        std::int32_t count = 0;
        if (def->Kind == dkConstant) {
            kind = "const";
        } else if (const auto* m = dynamic_cast<const TVOVMethodDefinition*>(def)) {
            // A method with an adaptor counts as a heading, one without as a wrapper. The count
            // can be -1, as for Inc, which scripts call with one argument or with two.
            kind = m->Adaptor ? "heading" : "wrapper";
            count = m->ParamCount;
        } else if (dynamic_cast<const TVOVClassDefinition*>(def)) {
            kind = "class";
        }
        entries.push_back(def->Name + " " + kind + "/" + std::to_string(count));
    }
    return entries;
}

using VuvEdevadLibrary = VuvEdevadScripts;

TEST_F(VuvEdevadLibrary, TheNamespaceHoldsTheRoutinesInTheirOrder) {
    const TVOVClassDefinition* ns = DefinitionList->FindClassDefByName("vuvEdevadNamespace");
    // This must stop the test, because EntriesOf(nullptr) would go on to list the top-level
    // definitions instead of the namespace.
    ASSERT_NE(ns, nullptr);
    const std::vector<std::string> expected = {
        "ArcCos wrapper/1",    "ArcTan wrapper/1",  "ArcSin wrapper/1",  "ArcTan2 wrapper/2",   "Cos wrapper/1",
        "Tan wrapper/1",       "Sin wrapper/1",     "Cosh wrapper/1",    "Tanh wrapper/1",      "Sinh wrapper/1",
        "Inc wrapper/-1",      "Dec wrapper/-1",    "Pos wrapper/2",     "Copy wrapper/3",      "Delete wrapper/3",
        "Insert wrapper/3",    "Abs heading/1",     "Exp heading/1",     "Ln heading/1",        "Sqr wrapper/1",
        "Trunc heading/1",     "Random heading/1",  "Ord wrapper/1",     "AssignFile wrapper/2", "Eoln wrapper/1",
        "SeekEoln wrapper/1",  "Eof wrapper/1",     "SeekEof wrapper/1", "Append wrapper/1",    "Flush wrapper/1",
        "Reset wrapper/1",     "Rewrite wrapper/1", "CloseFile wrapper/1", "write wrapper/-1",  "writeln wrapper/-1",
        "read wrapper/-1",     "readln wrapper/-1",
    };
    // The vectors must match in content, order and length, so adding, moving or removing a
    // routine, or changing its parameter count, means changing the list above.
    EXPECT_EQ(EntriesOf(ns), expected);
}

TEST_F(VuvEdevadLibrary, TheTopLevelNamesStandOutsideTheNamespace) {
    const std::vector<std::string> names = {"varEmpty", "varByte", "varByRef", "Chr", "TFileWrapper", "TextFile",
                                            "VarArrayCreate", "VarIsArray", "Round"};
    // The expected entries stand in registration order; a name registered twice would show up
    // twice and fail the comparison.
    EXPECT_EQ(EntriesOf(nullptr, names),
              (std::vector<std::string>{"varEmpty const/0", "varByte const/0", "varByRef const/0", "Chr heading/1",
                                        "TFileWrapper class/0", "TextFile class/0", "VarArrayCreate heading/2",
                                        "VarIsArray heading/1", "Round heading/1"}));
}

TEST_F(VuvEdevadLibrary, VuvEdevadStartsFirstOfTheRunTimeLibrariesAndOnce) {
    std::vector<std::string> names;
    for (const TScriptLibraryUnit& unit : RunTimeLibraryUnits()) names.push_back(unit.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"vuvEdevad", "vezAderAzarir", "automation objects", "zodOvavo", "dezA"}));
    // The count is taken before a second start and finish of the libraries. If that pass
    // registered anything again, the list would grow and the last comparison would fail.
    const int count = DefinitionList->Count();
    InitScriptLibraries();
    FinishScriptLibraries();
    EXPECT_EQ(DefinitionList->Count(), count);
}

TEST_F(VuvEdevadLibrary, ReadAndReadlnTakeLinesFromTheReadHandler) {
    // Each variable gets a value first, so the output shows that reading replaced it: 41 + 1 gives
    // 42, "text" takes the place of 'old', and 1.25 * 2 gives 2.5.
    TLanguageHost host("vuvEdevad",
                       "var a: Integer; s: String; x: Double; begin a := 0; s := 'old'; x := 0.0; readln(a, s); read(x);"
                       " write(a + 1, ' ', s, ' ', x * 2); end.");
    // One entry for each variable read: readln(a, s) takes two and read(x) the third. The handler
    // calls front() without a check, so a script that reads more needs more entries here.
    std::deque<std::string> lines{"41", "text", "1.25"};
    host.Scripter->Scripter().OnReadLine = [&](TObject* sender, std::string& text) {
        EXPECT_EQ(sender, host.Scripter);
        text = lines.front();
        lines.pop_front();
    };
    // The script uses write, which adds no line end of its own; the final "\n" comes from the way
    // the host records printed text.
    EXPECT_EQ(host.RunPrinted(), "42 text 2.5\n");
    EXPECT_TRUE(lines.empty());
}

}  // namespace
