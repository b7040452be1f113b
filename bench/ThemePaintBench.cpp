// Theme pictures becoming pixels, under Wine: a 700 × 500 nine-sliced frame beside a plain BitBlt
// of a bitmap of that size (target: at most 3 ms and at most 4 times the BitBlt), the window
// region of the four borders of a 1024 × 768 window with transparent corners (target: 5 ms), and
// reading the product theme into theme objects (target: 80 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "framework/core/MemoryStream.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/GdiCount.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinReader.h"
#include "theme/data/win32/SkinTheme.h"
#include "theme/forms/BitmapRegion.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/SharedScratch.h"

namespace {

std::unique_ptr<TBitmap> Picture(int width, int height, TColor color) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(color);
    bitmap->Canvas()->FillRect({0, 0, width, height});
    return bitmap;
}

// A strip of four 60 × 40 frames with a 2-pixel frame line and a shaded inside.
std::unique_ptr<TBitmap> FrameStrip() {
    auto strip = Picture(240, 40, 0x808080);
    for (int f = 0; f < 4; ++f) {
        strip->Canvas()->Brush()->SetColor(0xE0D0C0 + f * 8);
        strip->Canvas()->FillRect({60 * f + 2, 2, 60 * f + 58, 38});
    }
    return strip;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void NineSliceAgainstBitBlt(benchmark::State& state) {
    TPainterUnit::Start();  // as the program has it while themes are on
    const auto strip = FrameStrip();
    const auto plain = Picture(700, 500, 0xC0C0C0);
    auto target = Picture(700, 500, clWhite);
    HDC dc = target->Canvas()->Handle();
    HDC from = plain->Canvas()->Handle();
    double sliced = 0, blitted = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        DrawRect2(dc, {0, 0, 700, 500}, strip.get(), {6, 6, 6, 6}, 2, 4, false, false, false);
        GdiFlush();
        auto middle = std::chrono::steady_clock::now();
        BitBlt(dc, 0, 0, 700, 500, from, 0, 0, SRCCOPY);
        GdiFlush();
        auto end = std::chrono::steady_clock::now();
        sliced += Seconds(middle - start);
        blitted += Seconds(end - middle);
    }
    // Both painted the whole target: the nine-slice's centre colour is the frame's inside.
    if (target->Canvas()->Pixels(350, 250) != 0xC0C0C0) state.SkipWithError("BitBlt did not paint");
    DrawRect2(dc, {0, 0, 700, 500}, strip.get(), {6, 6, 6, 6}, 2, 4, false, false, false);
    if (target->Canvas()->Pixels(350, 250) != 0xE0D0C8) state.SkipWithError("the nine-slice did not paint");
    const double n = static_cast<double>(state.iterations());
    state.counters["DrawRect2_ms"] = sliced / n * 1000;
    state.counters["BitBlt_ms"] = blitted / n * 1000;
    state.counters["ratio"] = blitted > 0 ? sliced / blitted : 0;
    TPainterUnit::End();
}
BENCHMARK(NineSliceAgainstBitBlt)->Unit(benchmark::kMillisecond);

// The four borders of a 1024 × 768 window: the caption with rounded top corners cut to magenta.
void RegionOfFourBorders(benchmark::State& state) {
    auto top = Picture(1024, 30, 0x996633);
    auto bottom = Picture(1024, 6, 0x996633);
    auto left = Picture(6, 732, 0x996633);
    auto right = Picture(6, 732, 0x996633);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8 - y; ++x) {
            top->Canvas()->SetPixels(x, y, clFuchsia);
            top->Canvas()->SetPixels(1023 - x, y, clFuchsia);
        }
    std::size_t rects = 0;
    for (auto _ : state) {
        HRGN regions[] = {BitmapToRegion(top.get(), 0, 0, clFuchsia, 0, 0, 0),
                          BitmapToRegion(left.get(), 0, 30, clFuchsia, 0, 0, 0),
                          BitmapToRegion(right.get(), 1018, 30, clFuchsia, 0, 0, 0),
                          BitmapToRegion(bottom.get(), 0, 762, clFuchsia, 0, 0, 0)};
        for (HRGN region : regions) {
            rects += GetRegionData(region, 0, nullptr);
            gdi::Delete(region);
        }
    }
    benchmark::DoNotOptimize(rects);
}
BENCHMARK(RegionOfFourBorders)->Unit(benchmark::kMillisecond);

void ReadProductTheme(benchmark::State& state) {
    const std::string path = std::string(TESS_THEMES_DIR) + "/product.skn";
    TSkinTheme theme;
    for (auto _ : state) {
        TSkinReader reader;
        if (!reader.loadfromfile(path)) {
            state.SkipWithError("no product theme");
            return;
        }
        TMemoryStream entry;
        std::string name;
        reader.readIni(".ini", entry, name);
        TQuickIni ini;
        ini.LoadFromStream(&entry);
        theme.LoadFromIni(reader, ini);
    }
    if (!theme.ComboxArrow || theme.SysButtons.size() != 8) state.SkipWithError("the theme was not read");
}
BENCHMARK(ReadProductTheme)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
