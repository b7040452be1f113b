#include "app/GrepRun.h"

#include <charconv>
#include <exception>

#include "app/GrepAhead.h"
#include "app/GrepPaths.h"
#include "framework/core/FileMask.h"
#include "framework/core/FileNames.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/Files.h"
#include "textlib/grep/Grep.h"
#include "textlib/grep/TxtFile.h"

void WalkFileSystemFolder(const std::string& folder, const TFolderVisit& visit) {
    if (!DirectoryExists(folder)) return;
    platform::WalkFolder(folder, [&visit](const platform::FolderEntry& entry) {
        visit(entry.Path, entry.IsFolder);
        return true;
    });
}

std::vector<std::string> CollectGrepFiles(const TFolderWalk& walk, const std::string& folder, const std::string& mask) {
    std::vector<std::string> files;
    walk(folder, [&files, &mask](const std::string& path, bool isFolder) {
        if (!isFolder && MatchesMask(ExtractFileName(path), mask)) files.push_back(path);
    });
    return files;
}

std::string GrepHitLine(const std::string& relativePath, int lineNo, bool showLine, const std::string& lineText) {
    std::string line;
    PutGrepHitLine(line, relativePath, lineNo, showLine, lineText);
    return line;
}

void PutGrepHitLine(std::string& line, const std::string& relativePath, int lineNo, bool showLine,
                    const std::string& lineText) {
    char number[16];
    const std::size_t digits = static_cast<std::size_t>(std::to_chars(number, number + sizeof number, lineNo).ptr - number);
    line.clear();
    line.reserve(relativePath.size() + digits + 5 + (showLine ? lineText.size() : 0));
    line.append(relativePath).append(1, '(').append(number, digits).append(1, ')');
    if (showLine) line.append("  :").append(lineText);
}

bool PutListedHit(std::string& line, const std::string& relativePath, const RE_LineInfo_t& hit,
                  const TGrepListSettings& settings, bool fileListedAlready) {
    if (fileListedAlready && !settings.EveryMatch) return false;
    PutGrepHitLine(line, relativePath, hit.LineNo, settings.ShowLine, hit.Line);
    return true;
}

std::string WaitFileLabel(const std::string& fileName) {
    constexpr std::size_t shown = 20;
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < fileName.size(); pos += AnsiCharLength(fileName, pos)) starts.push_back(pos);
    if (starts.size() < shown) return fileName;
    return ".." + fileName.substr(starts[starts.size() - shown]);
}

namespace {

using TBeforeFile = std::function<void(int index, const std::string& file)>;
using TAddLine = std::function<void(const std::string& line)>;

// One file after another with the caller's engine, on the caller's thread.
bool SearchInTurn(TGrep& engine, const std::vector<std::string>& files, const TGrepListSettings& settings,
                  const TBeforeFile& beforeFile, const TAddLine& addLine) {
    std::string relativePath;
    std::string line;  // one string for every hit: a grep may list hundreds of thousands
    bool listedThisFile = false;
    engine.OnMatch = [&](TGrep&, const RE_LineInfo_t& hit) {
        if (!PutListedHit(line, relativePath, hit, settings, listedThisFile)) return;
        listedThisFile = true;
        addLine(line);
    };
    // The folder is the same for every file: made full once.
    const std::string folder = ExpandFileName(settings.Folder);
    bool completed = true;
    try {
        for (std::size_t i = 0; i < files.size(); ++i) {
            beforeFile(static_cast<int>(i), files[i]);
            relativePath = RelativeFullPath(ExpandFileName(files[i]), folder);
            listedThisFile = false;
            try {
                engine.GrepProc(files[i]);
            } catch (const EFileNotFound&) {
                // An unreadable file (locked, or gone since the walk) costs only its own hits.
            }
        }
    } catch (const Exception&) {
        // The cancel request, or a failure: the remaining files are skipped, the hits stay.
        completed = false;
    }
    engine.OnMatch = nullptr;
    return completed;
}

// The files searched ahead by workers; the caller lists their hits in file order, running the
// engine's message step and honouring its cancel flag before each file's hits and each hit, as
// the engine itself does when it searches.
bool SearchAhead(TGrep& engine, const std::vector<std::string>& files, const TGrepListSettings& settings,
                 const TBeforeFile& beforeFile, const TAddLine& addLine, int workers) {
    TGrepAhead ahead(engine, files, settings, workers);
    const auto idle = [&engine] {
        if (engine.OnProcessMessages) engine.OnProcessMessages();
        if (engine.Cancel) throw EGrepCancel();
    };
    std::string line;
    try {
        for (std::size_t i = 0; i < files.size(); ++i) {
            beforeFile(static_cast<int>(i), files[i]);
            if (engine.Cancel) throw EGrepCancel();
            const TGrepAhead::TFileHits hits = ahead.Take(i, idle);
            std::size_t start = 0;
            for (const std::size_t end : hits.Ends) {
                idle();
                line.assign(hits.Text, start, end - start);
                addLine(line);
                start = end;
            }
            if (hits.Failure) std::rethrow_exception(hits.Failure);
        }
    } catch (const Exception&) {
        return false;
    }
    return true;
}

}  // namespace

bool SearchGrepFiles(TGrep& engine, const std::vector<std::string>& files, const TGrepListSettings& settings,
                     const TBeforeFile& beforeFile, const TAddLine& addLine, int workers) {
    if (workers < 0) workers = TGrepAhead::Workers(files.size());
    if (workers == 0) return SearchInTurn(engine, files, settings, beforeFile, addLine);
    return SearchAhead(engine, files, settings, beforeFile, addLine, workers);
}

void TGrepHitBuffer::Add(const std::string& line) {
    if (FHeldLines > 0) FHeld.append("\r\n");
    FHeld.append(line);
    ++FHeldLines;
}

void TGrepHitBuffer::FileStarts() {
    if (FHeldLines > 0 && FHeldLines >= FAddedLines / 8) Flush();
}

void TGrepHitBuffer::Flush() {
    if (FHeldLines == 0) return;
    FAddedLines += FHeldLines;
    FHeldLines = 0;
    // The buffer keeps its memory for the next lines.
    FAddText(FHeld);
    FHeld.clear();
}
