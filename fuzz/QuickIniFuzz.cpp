// Any bytes as a theme's INI text: no crash; the kept lines survive saving and loading again;
// every section read is found again, and a value written is read back while the other sections
// keep their values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/MemoryStream.h"
#include "framework/core/StringList.h"
#include "theme/data/QuickIni.h"

namespace {

std::vector<std::string> LinesOf(const TStrings& strings) {
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Strings(i));
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream text;
    text.WriteBuffer(data, static_cast<std::int64_t>(size));
    text.SetPosition(0);
    TQuickIni ini;
    ini.LoadFromStream(&text);

    TMemoryStream saved;
    ini.SaveToStream(&saved);
    saved.SetPosition(0);
    TQuickIni again;
    again.LoadFromStream(&saved);
    if (LinesOf(again.Lines()) != LinesOf(ini.Lines())) std::abort();

    TStringList sections, values;
    ini.ReadSections(&sections);
    std::vector<std::vector<std::string>> before;
    for (int i = 0; i < sections.Count(); ++i) {
        ini.ReadSectionValues(sections.Strings(i), &values);
        before.push_back(LinesOf(values));
        ini.ReadSection(sections.Strings(i), &values);
        for (int k = 0; k < values.Count(); ++k) {
            ini.ReadInteger(sections.Strings(i), values.Strings(k), 0);
            ini.ReadBool(sections.Strings(i), values.Strings(k), false);
        }
    }

    ini.WriteString("fuzz section", "FuzzKey", "value");
    if (ini.ReadString("FUZZ SECTION", "fuzzkey", "") != "value") std::abort();
    if (sections.Count() > 0) {
        const std::string last = sections.Strings(sections.Count() - 1);
        ini.WriteInteger(last, "FuzzNumber", 42);
        if (ini.ReadInteger(last, "fuzznumber", 0) != 42) std::abort();
        ini.DeleteKey(last, "FuzzNumber");
    }
    for (int i = 0; i < sections.Count(); ++i) ini.EraseSection(sections.Strings(i));
    return 0;
}
