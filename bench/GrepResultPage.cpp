#include "bench/GrepResultPage.h"

#include "app/GrepRun.h"
#include "editor/tests/RecordingView.h"
#include "textlib/grep/Grep.h"

namespace bench {

GrepResult GrepIntoResultPage(const std::string& pattern, const std::string& folder, const std::string& mask) {
    TGrep engine;
    engine.SetRegExp(pattern);
    TRecordingView view;
    TTestEditor page(view);
    page.SetReadOnly(true);
    const std::vector<std::string> files = CollectGrepFiles(WalkFileSystemFolder, folder, mask);
    TGrepHitBuffer hits([&page](const std::string& text) { page.Lines()->Add(text); });
    SearchGrepFiles(engine, files, {folder, true, true}, [&hits](int, const std::string&) { hits.FileStarts(); },
                    [&hits](const std::string& line) { hits.Add(line); });
    hits.Flush();
    return {page.Lines()->Text(), page.Lines()->Count()};
}

}  // namespace bench
