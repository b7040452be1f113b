#include "app/GrepPaths.h"

#include <vector>

#include "framework/core/FileNames.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/Files.h"

namespace {

char FoldCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Hit paths are written with backslashes; the platform's own separator counts as one too.
bool IsSeparator(char c) { return c == '\\' || c == platform::PathSeparator(); }

// Whether the last character of the name is a separator (a trail byte never is).
bool EndsWithSeparator(std::string_view name) {
    bool last = false;
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t length = AnsiCharLength(name, pos);
        last = length == 1 && IsSeparator(name[pos]);
        pos += length;
    }
    return last;
}

// Whether the character of `path` at `pos` (of `length` bytes) stands the same in `folder`.
bool SameCharacter(std::string_view path, std::string_view folder, std::size_t pos, std::size_t length) {
    if (pos + length > folder.size()) return false;
    if (length == 2) return path.substr(pos, 2) == folder.substr(pos, 2) && AnsiCharLength(folder, pos) == 2;
    return AnsiCharLength(folder, pos) == 1 && FoldCase(path[pos]) == FoldCase(folder[pos]);
}

}  // namespace

std::string RelativeFullPath(std::string_view path, std::string_view folderName) {
    std::string folder(folderName);
    if (!EndsWithSeparator(folder)) folder += '\\';
    // The start of every character of the path, and how many of them the folder shares.
    std::vector<std::size_t> starts;
    std::size_t shared = 0;
    bool sharing = true;
    for (std::size_t pos = 0; pos < path.size();) {
        const std::size_t length = AnsiCharLength(path, pos);
        starts.push_back(pos);
        if (sharing && SameCharacter(path, folder, pos, length)) ++shared;
        else sharing = false;
        pos += length;
    }
    // Back to the last backslash among the shared characters; the whole path when the folder
    // shares none.
    std::size_t index = shared == starts.size() ? shared - (shared > 0) : shared;
    while (index > 0 && !IsSeparator(path[starts[index]])) --index;
    if (index == 0 || starts.empty()) return std::string(path);
    const std::size_t cut = starts[index] + 1;
    std::string result(path.substr(cut));
    for (std::size_t pos = cut; pos < folder.size();) {
        const std::size_t length = AnsiCharLength(folder, pos);
        if (length == 1 && IsSeparator(folder[pos])) result.insert(0, "..\\");
        pos += length;
    }
    return result;
}

std::string RelativeGrepPath(const std::string& path, const std::string& folder) {
    return RelativeFullPath(ExpandFileName(path), ExpandFileName(folder));
}

std::string FilePathPart(int kind, std::string_view path) {
    switch (kind) {
    case 0: return IncludeTrailingBackslash(ExtractFileDir(path));
    case 1: return ExtractFileDir(path);
    case 2: return ExtractFileName(path);
    case 3: return ChangeFileExt(ExtractFileName(path), "");
    case 4: return ExtractFileExt(path);
    case 5: {
        const std::string extension = ExtractFileExt(path);
        return extension.empty() ? extension : extension.substr(1);
    }
    default: return {};
    }
}
