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
    SearchGrepFiles(engine, files, {folder, true, true}, [](int, const std::string&) {},
                    [&page](const std::string& line) { page.Lines()->Add(line); });
    return {page.Lines()->Text(), page.Lines()->Count()};
}

}  // namespace bench
