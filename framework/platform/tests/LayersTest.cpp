// The source tree keeps its layers: includes point down only, operating-system code stays in the
// platform and Win32 layers, and portable headers read the same on every platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The build passes the tree's root in as a macro; the paths reported by the tests are relative to
// it.
const fs::path Root{TESS_SOURCE_DIR};

// Files with other extensions are not scanned by any of the tests.
bool IsSource(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp" || extension == ".inl";
}

// Compares whole path components, so "tests" matches framework/platform/tests/FilesTest.cpp but
// would not match a folder called "mytests".
bool HasFolder(const fs::path& relative, const std::string& name) {
    for (const fs::path& part : relative)
        if (part == name) return true;
    return false;
}

// Every source file under the folder (relative to the tree), test programs left out when asked.
std::vector<fs::path> Sources(const std::string& folder, bool withTests) {
    std::vector<fs::path> found;
    // The directory iterator throws on a missing path, so an absent folder is answered with an
    // empty list.
    if (!fs::exists(Root / folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(Root / folder)) {
        // Made relative before the folder checks, so that a tree checked out below some folder
        // named "tests" or "win32" is not skipped as a whole.
        const fs::path relative = fs::relative(entry.path(), Root);
        if (entry.is_regular_file() && IsSource(relative) && (withTests || !HasFolder(relative, "tests")))
            found.push_back(relative);
    }
    return found;
}

// What a line includes ("" when it includes nothing); quoted includes keep their quote.
std::string Included(const std::string& line) {
    const std::string directive = "#include ";
    // rfind with position 0 can match only at the start, which makes it a prefix test. "#include
    // <sys/stat.h>" gives "<sys/stat.h>"; an indented include gives "".
    return line.rfind(directive, 0) == 0 ? line.substr(directive.size()) : "";
}

// An empty text matches no non-empty prefix, so lines without an include pass through unrefused.
bool StartsWithAny(const std::string& text, const std::vector<const char*>& prefixes) {
    for (const char* prefix : prefixes)
        if (text.rfind(prefix, 0) == 0) return true;
    return false;
}

bool ContainsAny(const std::string& text, const std::vector<const char*>& words) {
    for (const char* word : words)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

// The lines of the file the test refuses, as "file:line: text".
template <class Refused>
std::vector<std::string> Refusals(const fs::path& relative, Refused refused) {
    // Line numbers start at 1, as editors count them, so a failure message leads straight to the
    // line.
    std::vector<std::string> found;
    std::ifstream in(Root / relative);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        if (refused(line)) found.push_back(relative.generic_string() + ":" + std::to_string(number) + ": " + line);
    return found;
}

TEST(Layers, IncludesPointDownOnly) {
    struct Case {
        const char* Folder;
        std::vector<const char*> Above;  // includes of these are refused
    };
    // Each prefix keeps its opening quote, because Included returns the quote too and the match
    // starts at the first character. Test programs are left out here and may include upper layers.
    const Case cases[] = {
        {"framework/base", {"\"framework/platform/", "\"framework/core/", "\"framework/ui/", "\"framework/testkit/"}},
        {"framework/platform", {"\"framework/core/", "\"framework/ui/"}},
        {"framework/core", {"\"framework/ui/", "\"framework/testkit/"}},
        {"textlib", {"\"framework/ui/", "\"editor/", "\"widgets/", "\"app/", "\"script/"}},
    };
    for (const Case& c : cases)
        for (const fs::path& file : Sources(c.Folder, false))
            for (const std::string& line :
                 Refusals(file, [&](const std::string& text) { return StartsWithAny(Included(text), c.Above); }))
                ADD_FAILURE() << line;
}

TEST(Layers, FrameworkOperatingSystemCodeStaysInItsLayers) {
    const auto systemHeader = [](const std::string& line) {
        return StartsWithAny(Included(line), {"<windows.h>", "<unistd.h>", "<dlfcn.h>", "<fcntl.h>", "<sys/"});
    };
    // Tests are scanned as well. One folder named win32, posix or ui anywhere in the path exempts
    // the file, so framework/platform/tests/win32 is exempt.
    for (const fs::path& file : Sources("framework", true)) {
        if (HasFolder(file, "win32") || HasFolder(file, "posix") || HasFolder(file, "ui")) continue;
        for (const std::string& line : Refusals(file, systemHeader)) ADD_FAILURE() << line;
    }
}

TEST(Layers, PortableHeadersHaveNoPlatformConditionals) {
    const auto conditional = [](const std::string& line) {
        // On a blank line find_first_not_of gives npos, and substr would throw for it; the minimum
        // with the line's size yields an empty text instead.
        const std::string text = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
        // "#if" also covers #ifdef and #ifndef. The line must be a conditional and name a platform
        // macro, so include guards and feature checks pass.
        return StartsWithAny(text, {"#if", "#elif", "# if", "# elif"}) &&
               ContainsAny(text, {"_WIN32", "_WIN64", "__linux__", "__unix__", "__MINGW", "__APPLE__"});
    };
    for (const char* area : {"framework", "textlib", "editor", "script", "theme"})
        for (const fs::path& file : Sources(area, true)) {
            // Only .h files are held to this rule; .cpp and .inl files may branch on the platform.
            if (file.extension() != ".h" || HasFolder(file, "win32") || HasFolder(file, "posix") ||
                HasFolder(file, "ui"))
                continue;
            for (const std::string& line : Refusals(file, conditional)) ADD_FAILURE() << line;
        }
}

}  // namespace
