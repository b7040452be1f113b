#pragma once
#include <functional>
#include <string>
#include <vector>

class TGrep;
struct RE_LineInfo_t;

// Walks a folder tree: every entry below the folder, each with its full path. The program walks
// the shell's folders (app/win32/ShellFolderWalk.h); elsewhere the file system's own walk serves.
using TFolderVisit = std::function<void(const std::string& path, bool isFolder)>;
using TFolderWalk = std::function<void(const std::string& folder, const TFolderVisit& visit)>;

// The file system's walk; a folder that does not exist has no entries.
void WalkFileSystemFolder(const std::string& folder, const TFolderVisit& visit);

// The files below the folder whose names match the mask, in the walk's order. Folders are never
// collected, whatever their names.
std::vector<std::string> CollectGrepFiles(const TFolderWalk& walk, const std::string& folder, const std::string& mask);

// What the result page lists for the hits of one grep.
struct TGrepListSettings {
    std::string Folder;       // hits are named relative to it
    bool ShowLine = true;     // the line's text after "  :"
    bool EveryMatch = true;   // every hit of a file, not only its first
};

// "path(n)", followed by "  :" and the line when asked.
std::string GrepHitLine(const std::string& relativePath, int lineNo, bool showLine, const std::string& lineText);
// The same into `line`, whose memory is reused.
void PutGrepHitLine(std::string& line, const std::string& relativePath, int lineNo, bool showLine,
                    const std::string& lineText);
// The list's line for a match into `line`; false, with nothing put, when the file has a hit listed
// already and the settings want only a file's first.
bool PutListedHit(std::string& line, const std::string& relativePath, const RE_LineInfo_t& hit,
                  const TGrepListSettings& settings, bool fileListedAlready);

// The file label of the wait dialog: from 20 characters on, ".." and the last 20.
std::string WaitFileLabel(const std::string& fileName);

// Searches the files with the engine's current pattern and hands each hit line to `addLine`,
// file after file, on the caller's thread. `beforeFile` runs before each file (progress,
// pending messages). A file that cannot be read is passed over; a cancel, or any other failure,
// ends the grep there and gives false. With `workers` above 0 that many threads read and search
// later files meanwhile, with engines of their own (see TGrepAhead); -1 takes as many as the
// machine has cores to spare.
bool SearchGrepFiles(TGrep& engine, const std::vector<std::string>& files, const TGrepListSettings& settings,
                     const std::function<void(int index, const std::string& file)>& beforeFile,
                     const std::function<void(const std::string& line)>& addLine, int workers = -1);

// Hit lines on their way to the result page. Each edit of a page costs time with the page's
// length, so lines are held and added several at a time, as one text: at a file's start once as
// many are held as an eighth of those already added (the first at once), and at the end. Hits
// then cost time in proportion to their number, and the page still fills as the grep goes.
class TGrepHitBuffer {
public:
    // `addText` adds lines joined by CR LF to the page.
    explicit TGrepHitBuffer(std::function<void(const std::string& text)> addText) : FAddText(std::move(addText)) {}
    void Add(const std::string& line);
    // Before each file.
    void FileStarts();
    // Adds whatever is held.
    void Flush();

private:
    std::function<void(const std::string& text)> FAddText;
    std::string FHeld;
    long FHeldLines = 0;
    long FAddedLines = 0;
};
