// Opening a theme file: a skin archive of about 256 KB (an INI text and 34 bitmaps), decoded and
// split into its entries as the theme component does at every load, beside packing the same
// archive. No other tool reads this format, so there is no rival; the figures are MB/s of archive
// and the time per theme (target: decoding within 10 ms natively, 25 ms under Wine).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "framework/core/BitmapFile.h"
#include "framework/core/MemoryStream.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinArchive.h"
#include "theme/data/SkinDescription.h"
#include "theme/data/SkinReader.h"

namespace {

// A bitmap file of 24-bit pixels: a vertical gradient framed in magenta, the way theme pictures
// are drawn, so the coder sees runs, repeats and noise as in a real theme.
std::string Bitmap(int width, int height, int seed) {
    const int row = (width * 3 + 3) & ~3;
    const std::uint32_t pixels = static_cast<std::uint32_t>(row * height);
    std::string out = "BM";
    const auto put32 = [&out](std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift));
    };
    const auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v));
        out.push_back(static_cast<char>(v >> 8));
    };
    put32(54 + pixels);
    put32(0);
    put32(54);
    put32(40);
    put32(static_cast<std::uint32_t>(width));
    put32(static_cast<std::uint32_t>(height));
    put16(1);
    put16(24);
    put32(0);
    put32(pixels);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            const int shade = 120 + (y * 90) / height + ((x * 7 + y * 13 + seed) % 5);
            out.push_back(static_cast<char>(edge ? 0xFF : shade));
            out.push_back(static_cast<char>(edge ? 0x00 : shade + 10));
            out.push_back(static_cast<char>(edge ? 0xFF : shade + 20));
        }
        out.append(static_cast<std::size_t>(row - width * 3), '\0');
    }
    return out;
}

TSkinWriter Theme() {
    TSkinWriter writer;
    std::string ini;
    for (int i = 0; i < 34; ++i) {
        const std::string name = "picture" + std::to_string(i) + ".bmp";
        writer.Add(name, Bitmap(60 + (i % 5) * 10, 32, i));
        ini += "[Picture" + std::to_string(i) + "]\r\nBitmap=" + name + "\r\nFrame=3\r\nLeft=4\r\nRight=4\r\nTrans=1\r\n";
    }
    writer.Add("skin.ini", ini);
    return writer;
}

void DecodeThemeFile(benchmark::State& state) {
    const TSkinWriter writer = Theme();
    const auto archiveBytes = static_cast<std::int64_t>(writer.ArchiveBytes().size());
    TMemoryStream stream;
    writer.SaveToStream(stream);
    for (auto _ : state) {
        TSkinReader reader;
        if (!reader.Loadfromstream(stream)) {
            state.SkipWithError("the theme file did not load");
            return;
        }
        TMemoryStream ini;
        std::string name;
        reader.readIni(".ini", ini, name);
        benchmark::DoNotOptimize(ini.Memory());
    }
    state.SetBytesProcessed(state.iterations() * archiveBytes);
    state.counters["archive_KB"] = static_cast<double>(archiveBytes) / 1024;
    state.counters["file_KB"] = static_cast<double>(stream.Size()) / 1024;
}
BENCHMARK(DecodeThemeFile)->Unit(benchmark::kMillisecond);

void PackThemeArchive(benchmark::State& state) {
    const TSkinWriter writer = Theme();
    for (auto _ : state) {
        TMemoryStream file;
        writer.SaveToStream(file);
        benchmark::DoNotOptimize(file.Memory());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(writer.ArchiveBytes().size()));
}
BENCHMARK(PackThemeArchive)->Unit(benchmark::kMillisecond);

// A theme laid out as the engine reads one: every object section, the caption buttons and the
// colour scheme, each naming a picture of the archive.
TSkinWriter DescribedTheme() {
    TSkinWriter writer;
    std::string ini = "[TitlebarSkin]\r\nSkinName=Bench\r\n[Colours]\r\nButtonFace=236 233 216\r\n"
                      "ButtonText=0 0 0\r\n[Personality]\r\n";
    for (const char* border : {"Left", "Right", "Top", "Bottom"}) {
        const std::string name = std::string(border) + ".bmp";
        writer.Add(name, Bitmap(border[0] == 'T' || border[0] == 'B' ? 96 : 8, 60, 1));
        ini += std::string(border) + "=" + name + "\r\n" + border + "TopHeight=20\r\n" + border + "Frame=2\r\n";
    }
    const char* sections[] = {"Buttons", "Progress.Chunk", "GroupBoxEdge", "Tabs", "StatusBarEdges", "Tab.Pane",
                              "ToolBars", "ComboButton", "SunkEdge", "ExtraImages", "Headerbar", "MenuItem",
                              "MenuBackground", "Scrollbar", "HorzScroll", "VertScroll", "HorzScrollThumb",
                              "VertScrollThumb", "Trackbar.ThumbHorz", "UpDownHorz", "Track", "TRACKVERT"};
    int seed = 0;
    for (const char* section : sections) {
        const std::string name = std::string(section) + ".bmp";
        writer.Add(name, Bitmap(100, 21, ++seed));
        ini += "[" + std::string(section) + "]\r\nImage=" + name + "\r\nBitmap=" + name +
               "\r\nLeftWidth=3\r\nRightWidth=3\r\nTopHeight=3\r\nBottomHeight=3\r\nFrame=4\r\nTrans=1\r\n"
               "NormalColour2=1 2 3\r\n";
    }
    for (int i = 0; i < 5; ++i) {
        const std::string name = "button" + std::to_string(i) + ".bmp";
        writer.Add(name, Bitmap(126, 21, i));
        ini += "[Button" + std::to_string(i) + "]\r\nAction=" + std::to_string(i) + "\r\nButtonImage=" + name +
               "\r\nXcoord=" + std::to_string(20 * i) + "\r\n";
    }
    writer.Add("skin.ini", ini);
    return writer;
}

// The portable share of reading a theme: decoding, the INI text, the description of every object
// and the checks of every picture (target: 15 ms natively for our product theme's size).
void ReadThemeDescription(benchmark::State& state) {
    const TSkinWriter writer = DescribedTheme();
    TMemoryStream stream;
    writer.SaveToStream(stream);
    std::size_t pictures = 0;
    for (auto _ : state) {
        TSkinReader reader;
        reader.Loadfromstream(stream);
        TMemoryStream entry;
        std::string name;
        reader.readIni(".ini", entry, name);
        TQuickIni ini;
        ini.LoadFromStream(&entry);
        const TSkinDescription theme = ReadSkinDescription(ini);
        pictures = 0;
        auto check = [&](const std::string& image) {
            const std::string file = BitmapEntryName(image);
            if (file.empty()) return;
            TMemoryStream bytes;
            reader.readfile(file, bytes);
            pictures += ReadBitmapFile(bytes.Bytes()).Valid;
        };
        for (const auto& border : theme.Borders) check(border.Image);
        for (const auto& button : theme.SysButtons) check(button.Image);
        for (const auto* object : {&theme.ProgressChunk, &theme.GroupBoxEdge, &theme.Tabs, &theme.StatusBarEdges,
                                   &theme.TabPane, &theme.ToolBars, &theme.ComboButton, &theme.SunkEdge,
                                   &theme.ExtraImages, &theme.Headerbar, &theme.MenuItem, &theme.MenuBackground,
                                   &theme.Scrollbar, &theme.HorzScroll, &theme.VertScroll, &theme.HorzScrollThumb,
                                   &theme.VertScrollThumb, &theme.TrackThumbHorz, &theme.Track, &theme.TrackVert})
            if (*object) check((*object)->Image);
        check(theme.Buttons.Image);
    }
    if (pictures != 4 + 5 + 21) state.SkipWithError("not every picture was read");
    state.counters["pictures"] = static_cast<double>(pictures);
}
BENCHMARK(ReadThemeDescription)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
