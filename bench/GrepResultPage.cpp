#include "bench/GrepResultPage.h"

#include "app/GrepRun.h"
#include "editor/fountains/TextFountain.h"
#include "editor/tests/RecordingView.h"
#include "textlib/grep/Grep.h"

namespace bench {

namespace {

// Hands the page's lines on in pieces of about this size: as much as a pipe takes at once, and
// no copy of the whole page is made.
constexpr std::size_t kPieceSize = 65536;

void WritePageText(const TStrings& lines, const std::function<void(std::string_view)>& writeText) {
    std::string piece;
    piece.reserve(kPieceSize + 4096);
    for (int i = 0; i < lines.Count(); ++i) {
        piece += lines.Strings(i);
        piece += "\r\n";
        if (piece.size() < kPieceSize) continue;
        writeText(piece);
        piece.clear();
    }
    if (!piece.empty()) writeText(piece);
}

}  // namespace

GrepResult GrepIntoResultPage(const std::string& pattern, const std::string& folder, const std::string& mask,
                              const std::function<void(std::string_view)>& writeText) {
    TGrep engine;
    engine.SetRegExp(pattern);
    // A new page colours as plain text, the first of the program's fountains.
    TTextFountain fountain(nullptr);
    TRecordingView view;
    TTestEditor page(view);
    page.SetReadOnly(true);
    page.SetFountain(&fountain);
    const std::vector<std::string> files = CollectGrepFiles(WalkFileSystemFolder, folder, mask);
    TGrepHitBuffer hits([&page](const std::string& text) { page.Lines()->Add(text); });
    SearchGrepFiles(engine, files, {folder, true, true}, [&hits](int, const std::string&) { hits.FileStarts(); },
                    [&hits](const std::string& line) { hits.Add(line); });
    hits.Flush();
    if (writeText) WritePageText(*page.Lines(), writeText);
    return {page.Lines()->Count()};
}

}  // namespace bench
