#include "textlib/calculator/AddinRegistry.h"

#include <algorithm>
#include <map>

#include "textlib/calculator/CalcSyntax.h"

namespace {

constexpr std::size_t kMaxNameLength = 20;
constexpr std::size_t kMaxHelpLength = 255;

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const { return calcsyntax::CompareText(a, b) < 0; }
};

using AddinMap = std::map<std::string, TAddinFuncRec, CaseInsensitiveLess>;

AddinMap& Addins() {
    static AddinMap addins;
    return addins;
}

// Cuts text to at most limit bytes without splitting a double-byte character.
std::string Cut(std::string_view text, std::size_t limit) {
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end + calcsyntax::CharLength(text, end);
        if (next > limit) break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

}  // namespace

void RegisterAddinCalcFunc(std::string_view Name, std::int32_t MinParam, std::int32_t MaxParam, TAddinCalcFunc Func,
                           std::string_view Help) {
    TAddinFuncRec record;
    record.Name = Cut(Name, kMaxNameLength);
    record.MinParam = std::max(MinParam, 0);
    record.MaxParam = std::min(MaxParam, kMaxAddinParams);
    record.Func = Func;
    record.Help = Cut(Help, kMaxHelpLength);
    AddinMap& addins = Addins();
    addins.erase(std::string(Name));  // a key of another case would otherwise stay as it was
    addins.emplace(std::string(Name), std::move(record));
}

std::vector<TAddinFuncRec> GetAddinCalcFuncList() {
    std::vector<TAddinFuncRec> list;
    for (const auto& [name, record] : Addins()) list.push_back(record);
    return list;
}

bool GetAddinCalcFuncInfo(std::string_view Name, std::int32_t& MinParam, std::int32_t& MaxParam, std::string& Help) {
    const TAddinFuncRec* record = FindAddinCalcFunc(Name);
    if (!record) return false;
    MinParam = record->MinParam;
    MaxParam = record->MaxParam;
    Help = record->Help;
    return true;
}

const TAddinFuncRec* FindAddinCalcFunc(std::string_view Name) {
    AddinMap& addins = Addins();
    auto found = addins.find(std::string(Name));
    return found == addins.end() ? nullptr : &found->second;
}
