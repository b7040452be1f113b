// Opening and saving a file as the editor does, as a program of its own, timed as a whole process
// beside iconv converting the same bytes:
//   pipeline_driver open FILE         reads FILE into a page's text model (read as lines, detect,
//                                     convert, line ends) and writes the page's Shift-JIS text
//   pipeline_driver save CODE FILE    reads the Shift-JIS FILE into a page's text model and writes
//                                     the bytes the editor saves in CODE with CR LF line ends
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app/FileLoading.h"
#include "app/FileSaving.h"
#include "bench/drivers/DriverFiles.h"
#include "editor/EditorScreenStrings.h"

namespace {

void Open(const char* path) {
    const bench::MappedFile file(path);
    const std::optional<TLoadedText> loaded =
        LoadText(file.Bytes(), TReadMode::Detect, [] { return std::optional<int>(); });
    TEditorScreenStrings model;
    model.SetTextStr(loaded->Text);
    bench::WriteToStandardOutput(model.GetTextStr());
}

void Save(int code, const char* path) {
    const bench::MappedFile file(path);
    TEditorScreenStrings model;
    model.SetTextStr(std::string(file.Bytes()));
    bench::WriteToStandardOutput(SavedBytes(model.GetTextStr(), code, 1));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (!(command == "open" && argc == 3) && !(command == "save" && argc == 4)) {
        std::fprintf(stderr, "usage: pipeline_driver open FILE | save CODE FILE\n");
        return 2;
    }
    try {
        if (command == "open")
            Open(argv[2]);
        else
            Save(std::atoi(argv[2]), argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pipeline_driver: %s\n", error.what());
        return 1;
    }
    return 0;
}
