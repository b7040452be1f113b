// The colour picker's field and the shining button's state glyphs, rebuilt at every paint.
// Targets: the 256 x 256 field (65,536 conversions) under 10 ms; one 32 x 32 state glyph under
// 0.5 ms for each effect.
#include <benchmark/benchmark.h>

#include "widgets/ColorField.h"
#include "widgets/GlyphEffects.h"

namespace {

// The benchmark argument picks the axis, so each of the values 0 to 5 is timed as a benchmark of
// its own with the same current colour.
void BM_ColorField(benchmark::State& state) {
    const auto axis = static_cast<TColorSwitch>(state.range(0));
    const TCurrentColor current{PackHsb(300, 180, 200), PackBgr(40, 50, 60)};
    for (auto _ : state) benchmark::DoNotOptimize(RenderColorField({32, 16, 8, 0}, axis, current, 256, 256));
    // One pass converts 256 * 256 = 65,536 pixels, so the items rate reads as conversions per
    // second.
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_ColorField)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Starts with every pixel 0x00FF00FF and draws over rows 4 to 27, which leaves a border of that
// colour on all four sides.
TGlyphPixels SampleGlyph() {
    TGlyphPixels g(32, 32, 0x00FF00FF);
    // The left edge steps with y % 3: row 4 starts at x = 7, row 5 at 8, row 6 at 6. The factor
    // stays within 0 to 15, so no channel carries into the next: x = 7, y = 4 gives 11 and
    // 0x00B0B0B0.
    for (int y = 4; y < 28; ++y)
        for (int x = 6 + y % 3; x < 26; ++x) g.At(x, y) = 0x00101010u * static_cast<std::uint32_t>((x + y) % 16);
    return g;
}

void BM_ActiveGlyph(benchmark::State& state) {
    const TGlyphPixels source = SampleGlyph();
    const auto type = static_cast<TActiveImageType>(state.range(0));
    for (auto _ : state) {
        // A fresh copy per pass keeps one pass's result from becoming the next one's input; the
        // copy is part of the measured time.
        TGlyphPixels g = source;
        ApplyActiveEffect(g, type, 0x00FFFF00);
        benchmark::DoNotOptimize(g.Pixels.data());
    }
}
BENCHMARK(BM_ActiveGlyph)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_DecorationGlyph(benchmark::State& state) {
    const TGlyphPixels source = SampleGlyph();
    const auto type = static_cast<TDecorationImageType>(state.range(0));
    for (auto _ : state) {
        TGlyphPixels g = source;
        ApplyDecorationEffect(g, type, 0x00C0C0C0);
        benchmark::DoNotOptimize(g.Pixels.data());
    }
}
BENCHMARK(BM_DecorationGlyph)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_DisabledMask(benchmark::State& state) {
    const TGlyphPixels source = SampleGlyph();
    for (auto _ : state) benchmark::DoNotOptimize(DisabledEdgeMask(source).Pixels.data());
}
BENCHMARK(BM_DisabledMask)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
