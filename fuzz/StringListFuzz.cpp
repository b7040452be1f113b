// Any bytes as a string list's text and comma text: no crash, and each form written back reads
// to the same lines (comma text has always lost an empty last line after another line).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TStringList list;
    list.SetText(bytes);
    TStringList again;
    again.SetText(list.Text());
    if (!again.Equals(&list)) std::abort();

    list.SetCommaText(bytes);
    again.SetCommaText(list.CommaText());
    if (list.Count() > 1 && list[list.Count() - 1].empty()) list.Delete(list.Count() - 1);
    if (!again.Equals(&list)) std::abort();

    list.SetSorted(true);
    for (int i = 0; i < list.Count(); ++i)
        if (list.IndexOf(list[i]) < 0) std::abort();
    return 0;
}
