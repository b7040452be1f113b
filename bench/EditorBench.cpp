// The editor control's core on 10 MB of Japanese text in 200,000 lines: loading it through the
// editor's text setter (rows, wrap and the start states of the first two screens) with wrap off
// and at 80 columns, and switching word wrap on and off. Targets: 50 ms and 100 ms to load,
// 100 ms to switch; selecting the whole text 50 ms. Then typing through the key algorithms: a
// character in the middle, Enter at the top, and undoing a paste of 1 MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/JapaneseText.h"
#include "editor/EditorCore.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorWrapOption.h"
#include "editor/fountains/CppFountain.h"

namespace {

// A window that is there and measures 8 x 16 pixel cells on 640 x 640 pixels, and draws nothing.
class TBenchView : public TEditorView {
public:
    bool HandleAllocated() const override { return true; }
    bool Showing() const override { return true; }
    bool Focused() const override { return true; }
    bool LeftButtonDown() const override { return false; }
    TEditorFontMetrics FontMetrics() override { return {16, 8}; }
    int ControlWidth() const override { return 640; }
    int ControlHeight() const override { return 640; }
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
// rewrap of its line, the start states below and the change notice. Range 0 is the wrap width.
// Target: 1 ms.
void TypeInTheMiddle(benchmark::State& state) {
    TLoadedEditor loaded(static_cast<int>(state.range(0)));
    TBenchEditor& editor = loaded.Editor;
    editor.SetRowCol(editor.ListCount() / 2, 4);
    for (auto _ : state) editor.EditorChar('a', false, false, -1);
    state.counters["rows"] = editor.ListCount();
}
BENCHMARK(TypeInTheMiddle)->Arg(0)->Arg(80)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
