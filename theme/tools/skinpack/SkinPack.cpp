// Packs an INI text and bitmaps into a theme file, and unpacks a theme file into a folder so that
// any theme can be looked at.
//
//   skinpack pack <theme.skn> [--version 20000|30000|40000] <file or folder>...
//   skinpack unpack <theme.skn> <folder>
//
// Entries are named after their files and packed in the order given; a folder gives its files in
// the order of their names.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/MemoryStream.h"
#include "theme/data/SkinArchive.h"
#include "theme/data/SkinReader.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesOf(const fs::path& argument) {
    if (!fs::is_directory(argument)) return {argument};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(argument))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

int Pack(const std::string& output, std::vector<std::string> arguments) {
    std::int32_t version = SkinVersion40000;
    if (arguments.size() >= 2 && arguments[0] == "--version") {
        version = std::stoi(arguments[1]);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    TSkinWriter writer(version);
    for (const std::string& argument : arguments) {
        for (const fs::path& file : FilesOf(argument)) {
            TMemoryStream bytes;
            bytes.LoadFromFile(file.string());
            writer.Add(file.filename().string(), std::string(bytes.Bytes()));
        }
    }
    writer.SaveToFile(output);
    return 0;
}

// An entry name becomes a file of the folder only when it names nothing outside it.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

int Unpack(const std::string& input, const fs::path& folder) {
    TSkinReader reader;
    if (!fs::exists(input)) {
        std::cerr << input << ": no such file\n";
        return 1;
    }
    if (!reader.loadfromfile(input)) {
        std::cerr << input << ": not a theme file of a known version, or damaged\n";
        return 1;
    }
    for (int i = 0; i < reader.EntryCount(); ++i) {
        if (!IsPlainFileName(reader.EntryName(i))) {
            std::cerr << input << ": the entry name \"" << reader.EntryName(i) << "\" is no plain file name\n";
            return 1;
        }
    }
    fs::create_directories(folder);
    std::set<std::string> written;
    for (int i = 0; i < reader.EntryCount(); ++i) {
        const std::string name = reader.EntryName(i);
        if (!written.insert(name).second) {
            std::cerr << input << ": a second entry \"" << name << "\" is left out; the program never reads it\n";
            continue;
        }
        TMemoryStream bytes;
        reader.ReadEntry(i, bytes);
        bytes.SaveToFile((folder / name).string());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 3 && args[0] == "pack") return Pack(args[1], {args.begin() + 2, args.end()});
        if (args.size() == 3 && args[0] == "unpack") return Unpack(args[1], args[2]);
    } catch (const Exception& e) {
        std::cerr << "skinpack: " << e.Message() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "skinpack: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "usage: skinpack pack <theme.skn> [--version 20000|30000|40000] <file or folder>...\n"
                 "       skinpack unpack <theme.skn> <folder>\n";
    return 2;
}
