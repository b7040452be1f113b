#include "framework/testkit/OwnTempFolder.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace testkit {

namespace {

namespace fs = std::filesystem;

// The variables the temporary folder is read from: the system's own on Windows (its CRT copies
// them into the process's environment, where the temporary path is looked up), and the POSIX
// ones elsewhere (the test framework reads TMPDIR too).
#ifdef _WIN32
const char* const kTempVariables[] = {"TMP", "TEMP"};
#else
const char* const kTempVariables[] = {"TMPDIR"};
#endif

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

void SetVariable(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable.
    _putenv((name + "=" + value.value_or("")).c_str());
#else
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
#endif
}

// A new folder of a name no other run chose, or nothing where the temporary folder is unusable.
fs::path MakeFolder() {
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error) return {};
    std::random_device random;
    for (int attempt = 0; attempt < 20; ++attempt) {
        fs::path folder = base / ("tess-test-" + std::to_string(random()));
        if (fs::create_directory(folder, error)) return folder;
    }
    return {};
}

}  // namespace

OwnTempFolder::OwnTempFolder() : FFolder(MakeFolder()) {
    if (FFolder.empty()) return;
    for (const char* name : kTempVariables) {
        FBefore.emplace_back(name, Variable(name));
        SetVariable(name, FFolder.string());
    }
}

OwnTempFolder::~OwnTempFolder() {
    for (const auto& [name, value] : FBefore) SetVariable(name, value);
    std::error_code error;
    if (!FFolder.empty()) fs::remove_all(FFolder, error);
}

}  // namespace testkit
