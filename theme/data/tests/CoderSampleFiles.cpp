// Writes each coder sample into a folder twice: as it is (NAME.raw) and as our coder packs it
// (NAME.packed), for the second decoder to compare.
#include <filesystem>
#include <iostream>

#include "framework/core/MemoryStream.h"
#include "theme/data/tests/CoderSamples.h"
#include "theme/data/tests/ThemeBytes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: theme_coder_samples <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const TCoderSample& sample : CoderSamples()) {
        TMemoryStream raw, packed;
        raw.WriteOwned(sample.Bytes);
        raw.SaveToFile((folder / (sample.Name + ".raw")).string());
        packed.WriteOwned(PackedBytes(sample.Bytes));
        packed.SaveToFile((folder / (sample.Name + ".packed")).string());
    }
    return 0;
}
