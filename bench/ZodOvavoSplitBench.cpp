// Split and Join of the zodOvavo run-time library: a zodOvavo program run through the script
// component splits a text of 1 MB holding 100,000 commas (and one ten times that) and joins the
// pieces again, beside the Lua 5.4 library in this process doing the same work (string.find in a
// loop, table.concat), in the same run, turn about. Both give the piece count and the joined
// text's length, checked before anything is timed. Reported: both times and ours / Lua (target 2
// or less); the larger text's time over the smaller's (target 12 or less) shows Split is linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <string>

#include "bench/LuaChunk.h"
#include "bench/ScriptBenchUnit.h"
#include "bench/kit/Report.h"
#include "script/lang/testkit/LanguageHost.h"

namespace {

// Pieces of 1 to 19 letters between commas: about ten bytes a piece.
std::string CommaText(int pieces) {
    std::string text;
    text.reserve(static_cast<std::size_t>(pieces) * 11);
    for (int i = 0; i < pieces; ++i) {
        if (i > 0) text += ',';
        text.append(static_cast<std::size_t>(1 + (i * 7) % 19), static_cast<char>('a' + i % 26));
    }
    return text;
}

std::string RunOurs(const std::string& text) {
    TLanguageHost host("zodOvavo", "Dim a, j\na = Split(Text, \",\")\nj = Join(a, \",\")\nprint (UBound(a, 1) + 1) & \" \" & Len(j)\n");
    host.Scripter->RegisterConstant("Text", Variant(text), -1);
    const std::string printed = host.RunPrinted();
    return printed.empty() ? printed : printed.substr(0, printed.size() - 1);
}

std::string RunLua(const std::string& text) {
    const char* chunk =
        "local pieces, n, start = {}, 0, 1\n"
        "while true do\n"
        "  local at = string.find(Text, ',', start, true)\n"
        "  if not at then break end\n"
        "  n = n + 1; pieces[n] = string.sub(Text, start, at - 1); start = at + 1\n"
        "end\n"
        "if start <= #Text then n = n + 1; pieces[n] = string.sub(Text, start) end\n"
        "local j = table.concat(pieces, ',')\n"
        "return n .. ' ' .. #j\n";
    return RunLuaChunk(chunk, {{"Text", text}});
}

// Our best time per text size, for the scaling figure.
std::map<int, double>& OurTimes() {
    static std::map<int, double> times;
    return times;
}

void SplitAndJoinBesideLua(benchmark::State& state) {
    TScriptBenchUnit unit;
    const int pieces = static_cast<int>(state.range(0));
    const std::string text = CommaText(pieces);
    const std::string expected = std::to_string(pieces) + " " + std::to_string(text.size());
    std::string printed;
    if ((printed = RunOurs(text)) != expected) return bench::Fail(state, "we gave " + printed);
    if ((printed = RunLua(text)) != expected) return bench::Fail(state, "Lua gave " + printed);
    double ours = std::numeric_limits<double>::max();
    double lua = std::numeric_limits<double>::max();
    for (auto _ : state) {
        ours = std::min(ours, Timed([&] { return RunOurs(text); }, printed));
        if (printed != expected) return bench::Fail(state, "our runs differ");
        lua = std::min(lua, Timed([&] { return RunLua(text); }, printed));
        if (printed != expected) return bench::Fail(state, "Lua's runs differ");
    }
    OurTimes()[pieces] = ours;
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["ours_s"] = ours;
    state.counters["lua_s"] = lua;
    state.counters["ours/lua"] = ours / lua;
    if (const auto small = OurTimes().find(pieces / 10); small != OurTimes().end())
        state.counters["ours/ours_tenth"] = ours / small->second;
}

}  // namespace

BENCHMARK(SplitAndJoinBesideLua)->Arg(100000)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
