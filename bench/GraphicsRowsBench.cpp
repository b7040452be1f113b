// A dezA program that reads the row view of every row of a 1000 x 1000 24-bit bitmap once and
// writes one byte in each, beside a program that writes the same pixels through the canvas's
// Pixels. Both run in each iteration on equal bitmaps, must leave the same bytes, and the ratio
// of their times is reported (Pixels time over row-view time).
#include "framework/ui/WinApi.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "framework/ui/Bitmap.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"

namespace {

constexpr int kSide = 1000;

void Whiten(TBitmap& bitmap) {
    bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    bitmap.SetSize(kSide, kSide);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect({0, 0, kSide, kSide});
}

bool SameBytes(TBitmap& a, TBitmap& b) {
    for (int y = 0; y < kSide; ++y)
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<std::size_t>(a.ScanLineBytes())) != 0) return false;
    return true;
}

double Timed(bindingtest::TDezAHost& host, std::string& error) {
    const auto start = std::chrono::steady_clock::now();
    const bindingtest::TScriptRun run = host.Run();
    if (!run.Error.empty()) error = run.Error;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RowViewsBesidePixels(benchmark::State& state) {
    bindingtest::TBindingEngine engine;
    TBitmap byRows, byPixels;
    const std::string loop = "for (int y = 0; y < " + std::to_string(kSide) + "; y++) ";
    bindingtest::TDezAHost rows("using Graphics;\n" + loop + "{ TByteArray r = B.ScanLine[y]; r[0] = y % 256; }",
                                {{"B", &byRows}});
    bindingtest::TDezAHost pixels("using Graphics;\nTCanvas c = B.Canvas;\n" + loop +
                                      "c.Pixels[0, y] = (y % 256) * 65536 + 65535;",
                                  {{"B", &byPixels}});
    double rowSeconds = 0, pixelSeconds = 0;
    for (auto _ : state) {
        Whiten(byRows);
        Whiten(byPixels);
        std::string error;
        rowSeconds += Timed(rows, error);
        pixelSeconds += Timed(pixels, error);
        if (!error.empty()) return state.SkipWithError(error.c_str());
        if (!SameBytes(byRows, byPixels)) return state.SkipWithError("the two programs left different bytes");
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["rows_ms"] = rowSeconds / runs * 1e3;
    state.counters["pixels_ms"] = pixelSeconds / runs * 1e3;
    state.counters["pixels_per_rows"] = pixelSeconds / rowSeconds;
}

}  // namespace

BENCHMARK(RowViewsBesidePixels)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
