#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// While it lives, the temporary folder every test of this process sees (the standard library's,
// the system's and the test framework's) is an empty folder of its own, removed at the end. Tests
// name their files and folders in it plainly, and two runs at once (two working copies, a
// continuous build beside a developer, a program run twice with different options) never write
// into or empty each other's.
class OwnTempFolder {
public:
    OwnTempFolder();
    ~OwnTempFolder();
    OwnTempFolder(const OwnTempFolder&) = delete;
    OwnTempFolder& operator=(const OwnTempFolder&) = delete;

    const std::filesystem::path& Folder() const { return FFolder; }

private:
    std::filesystem::path FFolder;
    // Each variable the folder was given through and the value it had before.
    std::vector<std::pair<std::string, std::optional<std::string>>> FBefore;
};

}  // namespace testkit
