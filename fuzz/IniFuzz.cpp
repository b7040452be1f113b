// Any bytes as an INI text: no crash, the text is kept byte for byte, and a value written is read
// back while every section and key read before it keeps its value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TIniText text(bytes);
    if (text.Bytes() != bytes) std::abort();

    const std::vector<std::string> sections = text.ReadSections();
    std::vector<std::vector<std::string>> before;
    for (const std::string& section : sections) before.push_back(text.ReadSectionValues(section));

    // Write into the first section (or a new one) under a fresh key, then remove it again.
    const std::string section = sections.empty() ? "fuzz" : sections.front();
    const std::string key = "fuzz-key";
    const bool existed = text.ReadString(section, key, "\x01") != "\x01";
    text.WriteString(section, key, "value");
    if (text.ReadString(section, key, "") != "value") std::abort();
    if (!existed) {
        text.DeleteKey(section, key);
        for (size_t i = 0; i < sections.size(); ++i)
            if (text.ReadSectionValues(sections[i]) != before[i]) std::abort();
    }
    for (const std::string& name : text.ReadSections()) text.EraseSection(name);
    if (!text.ReadSections().empty()) std::abort();
    return 0;
}
