#pragma once
#include <chrono>
#include <string>
#include <utility>
#include <vector>

// Lua 5.4 as the rival of the script benchmarks, in this process: a fresh state with the standard
// libraries runs CHUNK after the text GLOBALS are set, and the answer is the text of the chunk's
// one result, or "error: " and Lua's message.
std::string RunLuaChunk(const std::string& chunk, const std::vector<std::pair<std::string, std::string>>& globals = {});

// The seconds RUN took; what it answered goes to PRINTED.
template <typename Run>
double Timed(Run run, std::string& printed) {
    const auto start = std::chrono::steady_clock::now();
    printed = run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
