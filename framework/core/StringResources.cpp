#include "framework/core/StringResources.h"

#include <cstdint>
#include <cstring>

#include "framework/platform/CodePage.h"
#include "framework/platform/ModuleResources.h"

namespace {

constexpr std::uintptr_t StringTableType = 6;

// A resource named by a number is asked for with the number as the name's pointer value.
const char* NumberName(std::uintptr_t number) { return reinterpret_cast<const char*>(number); }

// A block holds sixteen texts in order, each a 16-bit length and that many UTF-16 units.
std::u16string TextOfBlock(const std::string& block, int index) {
    std::size_t at = 0;
    for (int i = 0;; ++i) {
        std::uint16_t length = 0;
        if (at + 2 > block.size()) return {};
        std::memcpy(&length, block.data() + at, 2);
        at += 2;
        if (at + 2 * std::size_t{length} > block.size()) return {};
        if (i == index) {
            std::u16string text(length, u'\0');
            std::memcpy(text.data(), block.data() + at, 2 * std::size_t{length});
            return text;
        }
        at += 2 * std::size_t{length};
    }
}

}  // namespace

std::string LoadStr(int ident) {
    if (ident < 0 || ident > 0xFFFF) return {};
    const auto number = static_cast<std::uintptr_t>(ident);
    const std::optional<std::string> block =
        platform::FindModuleResourceOf(nullptr, NumberName(number / 16 + 1), NumberName(StringTableType));
    if (!block) return {};
    return platform::WideToAnsi(TextOfBlock(*block, static_cast<int>(number % 16)));
}

std::string FmtLoadStr(int ident, std::span<const TVarRec> args) { return Format(LoadStr(ident), args); }
