// Text files of the vuvEdevad run-time library: 100,000 lines written with writeln and read back
// with readln by a vuvEdevad program run through the script component, beside the same work done
// by the Lua 5.4 library in this process (io.write to a file opened in binary mode, io.lines), in
// the same run, turn about. Both count the lines they read and write the same bytes (CR LF line
// ends), checked before anything is timed. Reported: both times and ours / Lua (target 2 or
// less). Then the start-up of the script libraries: the engine unit started and finished, which
// registers the binding units, RegExp and the five run-time libraries into a fresh definition
// list (target under 10 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>

#include "bench/LuaChunk.h"
#include "bench/ScriptBenchUnit.h"
#include "bench/kit/Report.h"
#include "framework/platform/Files.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/ScripterUnit.h"

namespace {

constexpr int kLines = 100000;

std::string TempFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Doubles a quote for a literal of either language.
std::string Quoted(const std::string& path) {
    std::string text = "'";
    for (char c : path) text += c == '\'' ? std::string("''") : std::string(1, c);
    return text + "'";
}

std::string RunOurs(const std::string& path) {
    const std::string name = Quoted(path);
    TLanguageHost host("vuvEdevad", "var F: TextFile; i, n: Integer; s: String;\n"
                                    "begin\n"
                                    "  AssignFile(F, " + name + "); Rewrite(F);\n"
                                    "  for i := 1 to " + std::to_string(kLines) + " do writeln(F, 'line ', i);\n"
                                    "  CloseFile(F);\n"
                                    "  AssignFile(F, " + name + "); Reset(F); n := 0; s := '';\n"
                                    "  while not Eof(F) do begin readln(F, s); Inc(n); end;\n"
                                    "  CloseFile(F); write(n);\n"
                                    "end.");
    host.Scripter->ResetScripter();
    host.Scripter->Run(0, "", 0);
    std::string printed;
    for (const std::string& entry : host.Log)
        if (entry != "assign") printed += entry;
    return host.Scripter->IsError() ? "error: " + host.Scripter->GetErrorDescription() : printed;
}

std::string RunLua(const std::string& path) {
    return RunLuaChunk("local name = " + Quoted(path) + "\n"
                       "local f = io.open(name, 'wb')\n"
                       "for i = 1, " + std::to_string(kLines) + " do f:write('line ', i, '\\r\\n') end\n"
                       "f:close()\n"
                       "local n = 0\n"
                       "for line in io.lines(name) do n = n + 1 end\n"
                       "return tostring(n)\n");
}

void WritelnAndReadlnBesideLua(benchmark::State& state) {
    TScriptBenchUnit unit;
    const std::string ourFile = TempFile("vuvEdevad-bench-ours.txt");
    const std::string luaFile = TempFile("vuvEdevad-bench-lua.txt");
    const std::string expected = std::to_string(kLines);
    std::string printed;
    if ((printed = RunOurs(ourFile)) != expected) return bench::Fail(state, "we read " + printed + " lines");
    if ((printed = RunLua(luaFile)) != expected) return bench::Fail(state, "Lua read " + printed + " lines");
    if (platform::ReadWholeFile(ourFile) != platform::ReadWholeFile(luaFile))
        return bench::Fail(state, "the two files differ");
    double ours = std::numeric_limits<double>::max();
    double lua = std::numeric_limits<double>::max();
    for (auto _ : state) {
        ours = std::min(ours, Timed([&] { return RunOurs(ourFile); }, printed));
        if (printed != expected) return bench::Fail(state, "our runs differ");
        lua = std::min(lua, Timed([&] { return RunLua(luaFile); }, printed));
        if (printed != expected) return bench::Fail(state, "Lua's runs differ");
    }
    std::filesystem::remove(ourFile);
    std::filesystem::remove(luaFile);
    state.counters["ours_s"] = ours;
    state.counters["lua_s"] = lua;
    state.counters["ours/lua"] = ours / lua;
}

void StartTheScriptLibraries(benchmark::State& state) {
    for (auto _ : state) {
        InitScripterUnit();
        FinishScripterUnit();
    }
}

}  // namespace

BENCHMARK(WritelnAndReadlnBesideLua)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(StartTheScriptLibraries)->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
