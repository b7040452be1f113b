// The editor control's core on 10 MB of Japanese text in 200,000 lines: loading it through the
// editor's text setter (rows, wrap and the start states of the first two screens) with wrap off
// and at 80 columns, and switching word wrap on and off. Targets: 50 ms and 100 ms to load,
// 100 ms to switch; selecting the whole text 50 ms. Then typing through the key algorithms: a
// character in the middle, Enter at the top, and undoing a paste of 1 MB. And painting one screen
// of 60 rows x 120 cells of C source, parser included, onto a surface that counts the calls:
// target 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/JapaneseText.h"
#include "editor/EditorBars.h"
#include "editor/EditorCore.h"
#include "editor/EditorMargin.h"
#include "editor/EditorSurface.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"
#include "editor/fountains/CppFountain.h"

namespace {

// A window that is there and measures 8 x 16 pixel cells on 640 x 640 pixels (or the size
// given), and draws nothing.
class TBenchView : public TEditorView {
public:
    int Width = 640, Height = 640;
    bool HandleAllocated() const override { return true; }
    bool Showing() const override { return true; }
    bool Focused() const override { return true; }
    bool LeftButtonDown() const override { return false; }
    TEditorFontMetrics FontMetrics() override { return {16, 8}; }
    int ControlWidth() const override { return Width; }
    int ControlHeight() const override { return Height; }
    int HorizontalScrollBarHeight() const override { return 17; }
    int VerticalScrollBarWidth() const override { return 17; }
    void InvalidateRect(const TEditorRect&, bool) override {}
    void InvalidateAll() override {}
    void PaintNow() override {}
    void ScrollPixels(int, int, const TEditorRect*, const TEditorRect&) override {}
    void SetRedraw(bool) override {}
    void CreateCaret(int, int) override {}
    void DestroyCaret() override {}
    void ShowCaret() override {}
    void HideCaret() override {}
    void SetCaretPos(int, int) override {}
    void ShowScrollBar(TEditorScrollBar, bool) override {}
    void SetScrollInfo(TEditorScrollBar, int, int, int) override {}
    void SetScrollPos(TEditorScrollBar, int) override {}
    void SetCursor(TCursor) override {}
    void SetCurrentCursor(TCursor) override {}
    void SetCompositionWindow(int, int) override {}
    int ClientWidth() const override { return 640; }
    int ClientHeight() const override { return 640; }
    TEditorPoint MousePos() const override { return {}; }
    bool ControlKeyDown() const override { return false; }
    bool EscapeKeyDown() const override { return false; }
    int ScrollTrackPos(TEditorScrollBar) const override { return 0; }
};

class TBenchEditor : public TEditorCore {
public:
    explicit TBenchEditor(TEditorView& view) : TEditorCore(nullptr, view) {
        CreateEditorParts();
        InitDrawInfo();
        InitScroll();
    }
};

constexpr std::size_t TextSize = 10u << 20;
constexpr int LineCount = 200000;

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The generated prose broken again into 200,000 lines: most of 18-54 bytes, every eighth a
// paragraph of 100-200 bytes that wraps at 80 columns; no double-byte character is cut.
std::string LinesOfText() {
    std::string prose = bench::JapaneseText(TextSize + TextSize / 4);
    std::erase_if(prose, [](char c) { return c == '\r' || c == '\n'; });
    std::string text;
    text.reserve(TextSize + TextSize / 8);
    std::size_t at = 0;
    for (int line = 0; line < LineCount && at < prose.size(); ++line) {
        const unsigned spread = static_cast<unsigned>(line) * 7919u;
        const std::size_t length = line % 8 == 7 ? 100 + spread % 101 : 18 + spread % 37;
        const std::size_t end = std::min(prose.size(), at + length);
        while (at < end) {
            const std::size_t size = IsLeadByte(static_cast<unsigned char>(prose[at])) ? 2 : 1;
            text.append(prose, at, size);
            at += size;
        }
        text += "\r\n";
    }
    return text;
}

const std::string& Text() {
    static const std::string text = LinesOfText();
    return text;
}

// Range 0 is the wrap width, 0 for wrap off.
void LoadIntoEditor(benchmark::State& state) {
    const std::string& text = Text();
    TBenchView view;
    TCppFountain fountain(nullptr);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            TBenchEditor editor(view);
            editor.SetFountain(&fountain);
            if (state.range(0) > 0) {
                editor.ScreenStrings().WrapOption()->SetWrapByte(static_cast<int>(state.range(0)));
                editor.SetWordWrap(true);
            }
            state.ResumeTiming();
            editor.Lines()->SetTextStr(text);
            state.PauseTiming();
            rows = editor.ListCount();
            editor.SetFountain(nullptr);
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["rows"] = rows;
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(LoadIntoEditor)->Arg(0)->Arg(80)->Unit(benchmark::kMillisecond);

// An editor holding the text, coloured by the C fountain; `wrap` 0 leaves word wrap off.
class TLoadedEditor {
public:
    explicit TLoadedEditor(int wrap) {
        Editor.SetFountain(&FFountain);
        Editor.ScreenStrings().WrapOption()->SetWrapByte(wrap > 0 ? wrap : 80);
        if (wrap > 0) Editor.SetWordWrap(true);
        Editor.Lines()->SetTextStr(Text());
    }
    ~TLoadedEditor() { Editor.SetFountain(nullptr); }
    TLoadedEditor(const TLoadedEditor&) = delete;
    TLoadedEditor& operator=(const TLoadedEditor&) = delete;

private:
    TBenchView FView;
    TCppFountain FFountain{nullptr};

public:
    TBenchEditor Editor{FView};
};

void ToggleWordWrap(benchmark::State& state) {
    TLoadedEditor loaded(0);
    TBenchEditor& editor = loaded.Editor;
    for (auto _ : state) editor.SetWordWrap(!editor.WordWrap());
    state.counters["rows"] = editor.ListCount();
}
BENCHMARK(ToggleWordWrap)->Unit(benchmark::kMillisecond);

void SelectAll(benchmark::State& state) {
    TBenchView view;
    TBenchEditor editor(view);
    editor.Lines()->SetTextStr(Text());
    for (auto _ : state) editor.SelectAll();
    if (editor.GetSelLength() != editor.GetTextLen()) state.SkipWithError("SelectAll missed part of the text");
    state.counters["rows"] = editor.ListCount();
}
BENCHMARK(SelectAll)->Unit(benchmark::kMillisecond);

// One typed character in the middle of the text, through the key algorithm: the edit, the
// rewrap of its line, the start states below and the change notice. Range 0 is the wrap width;
// range 1, when 1, shows line numbers by logical line, whose digits follow the line count on
// every change. Target: 1 ms.
void TypeInTheMiddle(benchmark::State& state) {
    TLoadedEditor loaded(static_cast<int>(state.range(0)));
    TBenchEditor& editor = loaded.Editor;
    if (state.range(1) == 1) {
        editor.Leftbar()->SetShowNumberMode(nmLine);
        editor.Leftbar()->SetVisible(true);
    }
    editor.SetRowCol(editor.ListCount() / 2, 4);
    for (auto _ : state) editor.EditorChar('a', false, false, -1);
    state.counters["rows"] = editor.ListCount();
    if (state.range(1) == 1 && editor.LeftbarColumn() != 6) state.SkipWithError("the line numbers have no 6 digits");
}
BENCHMARK(TypeInTheMiddle)->Args({0, 0})->Args({80, 0})->Args({80, 1})->Unit(benchmark::kMillisecond);

// Enter at the top of the text: every row below moves down one. Target: 5 ms.
void EnterAtTheTop(benchmark::State& state) {
    TLoadedEditor loaded(0);
    TBenchEditor& editor = loaded.Editor;
    for (auto _ : state) {
        editor.SetRowCol(0, 2);
        editor.EditorChar('\r', false, false, -1);
    }
    state.counters["rows"] = editor.ListCount();
}
BENCHMARK(EnterAtTheTop)->Unit(benchmark::kMillisecond);

// Undoing the paste of 1 MB of text in the middle. Target: 100 ms.
void UndoOfAPaste(benchmark::State& state) {
    TLoadedEditor loaded(0);
    TBenchEditor& editor = loaded.Editor;
    const std::string paste = Text().substr(0, Text().find("\r\n", 1u << 20));
    const int rows = editor.ListCount();
    for (auto _ : state) {
        state.PauseTiming();
        editor.SetRowCol(rows / 2, 0);
        editor.SetSelTextBuf(paste);
        state.ResumeTiming();
        editor.Undo();
    }
    if (editor.ListCount() != rows) state.SkipWithError("the undo did not give the text back");
    state.counters["MB"] = static_cast<double>(paste.size()) / (1 << 20);
}
BENCHMARK(UndoOfAPaste)->Unit(benchmark::kMillisecond);

// A drawing host whose surfaces (its own and its bitmaps') only count the calls.
class TCountingDrawing : public TEditorDrawingHost, public TEditorSurface {
public:
    long long TextWrites = 0, Others = 0;

    class TCountingBitmap : public TEditorBitmap {
    public:
        TCountingBitmap(TCountingDrawing& drawing, int width, int height)
            : FDrawing(drawing), FWidth(width), FHeight(height) {}
        int Width() const override { return FWidth; }
        int Height() const override { return FHeight; }
        TEditorSurface& Surface() override { return FDrawing; }

    private:
        TCountingDrawing& FDrawing;
        int FWidth, FHeight;
    };

    TColor ControlColor() const override { return clWhite; }
    TColor FontColor() const override { return clBlack; }
    TFontStyles FontStyle() const override { return {}; }
    std::unique_ptr<TEditorSurface> ClientSurface() override { return nullptr; }
    std::unique_ptr<TEditorBitmap> CreateBitmap(int width, int height) override {
        return std::make_unique<TCountingBitmap>(*this, width, height);
    }
    std::unique_ptr<TEditorBitmap> CreateMaskBitmap(int width, int height, std::span<const std::uint8_t>) override {
        return std::make_unique<TCountingBitmap>(*this, width, height);
    }
    int ImageCount(TEditorImageList) const override { return -1; }

    void WriteText(int, int, const TEditorRect&, bool, std::string_view text, std::span<const int>,
                 const TEditorTextStyle&) override {
        ++TextWrites;
        benchmark::DoNotOptimize(text.data());
    }
    void FillRect(const TEditorRect&, TColor) override { ++Others; }
    void PolyLine(std::span<const TEditorPoint>, TColor) override { ++Others; }
    void DotLine(int, int, int, TColor, TColor) override { ++Others; }
    void CopyBitmap(const TEditorRect&, const TEditorBitmap&, int, int, TEditorRop) override { ++Others; }
    void InvertRect(const TEditorRect&) override { ++Others; }
    void DrawImage(TEditorImageList, int, int, int) override { ++Others; }
};

// C source in lines of up to 120 bytes: keywords, numbers, strings, comments and plain names.
std::string CSource(int lines) {
    static const char* const pattern[] = {
        "static int count_words(const char *text, int length) /* the words of one line, separated by blanks */",
        "{",
        "    int words = 0, inside = 0, index = 0; // running state of the scan over the bytes of the line",
        "    for (index = 0; index < length; index++) { if (text[index] == ' ') inside = 0; else if (!inside) {",
        "        inside = 1; words += 1; printf(\"word %d at %d\\n\", words, index); }  /* one more word found */",
        "    }",
        "    return words > 0x7fffffff ? -1 : words;  // never negative unless the count overflowed at 0x7fffffff",
        "}",
    };
    std::string text;
    for (int line = 0; line < lines; ++line) {
        text += pattern[line % 8];
        text += "\r\n";
    }
    return text;
}

void PaintScreen(benchmark::State& state) {
    TBenchView view;
    // Room for the image bar, a line-number bar of four digits and the ruler.
    view.Width = 120 * 8 + 19 + 12 + 8 + 4 * 8 + 14;
    view.Height = 60 * 16 + 2 + 11 + 5 + 8;
    TCountingDrawing drawing;
    TCppFountain fountain(nullptr);
    fountain.Reserve()->SetColor(clBlue);
    fountain.Comment()->SetColor(clGreen);
    fountain.Str()->SetColor(clMaroon);
    fountain.Int()->SetColor(clPurple);
    TBenchEditor editor(view);
    editor.SetDrawingHost(&drawing);
    editor.Leftbar()->SetVisible(true);
    editor.Ruler()->SetVisible(true);
    editor.InitView();
    editor.SetFountain(&fountain);
    editor.Lines()->SetTextStr(CSource(200));
    drawing.TextWrites = drawing.Others = 0;
    const int rows = editor.VisibleRowCount(), cols = editor.VisibleColCount();
    const TEditorRect client{0, 0, view.Width, view.Height};
    for (auto _ : state) editor.PaintRect(drawing, client);
    const double paints = static_cast<double>(state.iterations());
    state.counters["rows"] = rows;
    state.counters["cols"] = cols;
    state.counters["text_writes_per_row"] = static_cast<double>(drawing.TextWrites) / paints / rows;
    state.counters["other_calls_per_paint"] = static_cast<double>(drawing.Others) / paints;
    editor.SetFountain(nullptr);
}
BENCHMARK(PaintScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
