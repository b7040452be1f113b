// Draws the program's themes and writes them into a folder: each theme file (.skn) and a picture
// sheet (-sheet.png) to review it on, the damaged theme files in its folder damaged/, and the
// engine's own pictures with their resource script in resources/. Fails, writing nothing more, when a theme's text would not
// read well on what it is drawn on.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "theme/tools/themegen/Contrast.h"
#include "theme/tools/themegen/DamagedThemes.h"
#include "theme/tools/themegen/EngineResources.h"
#include "theme/tools/themegen/PictureSheet.h"
#include "theme/tools/themegen/PngFile.h"
#include "theme/tools/themegen/ThemeSet.h"

namespace {

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::fprintf(stderr, "themegen: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: themegen <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    try {
        const auto themes = GeneratedThemes();
        bool readable = true;
        for (const auto& theme : themes)
            for (const auto& failure : ContrastFailures(theme)) {
                std::fprintf(stderr, "themegen: %s: %s\n", theme.Name().c_str(), failure.c_str());
                readable = false;
            }
        if (!readable) return 1;
        for (const auto& theme : themes)
            if (!WriteFile(folder + "/" + theme.Name() + ".skn", theme.ThemeFileBytes()) ||
                !WriteFile(folder + "/" + theme.Name() + "-sheet.png", PngFileBytes(PictureSheet(theme))))
                return 1;
        std::filesystem::create_directories(folder + "/damaged");
        for (const auto& damaged : DamagedThemes())
            if (!WriteFile(folder + "/damaged/" + damaged.Name + ".skn", damaged.Bytes)) return 1;
        std::filesystem::create_directories(folder + "/resources");
        for (const auto& [name, bytes] : EngineResourceBitmaps())
            if (!WriteFile(folder + "/resources/" + name + ".bmp", bytes)) return 1;
        if (!WriteFile(folder + "/resources/EngineResources.rc", EngineResourceScript())) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "themegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
