#include "script/engine/SymbolIndex.h"

#include "framework/core/VariantConvert.h"

namespace {

void UpperAscii(std::string& s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace

std::size_t TVOVNameIndex::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string>()(k.Name) * 31u + static_cast<std::size_t>(static_cast<std::uint32_t>(k.Level));
}

void TVOVNameIndex::Add(std::int32_t id, std::int32_t level, std::string_view name) {
    Key key{level, std::string(name)};
    UpperAscii(key.Name);
    FIds.Add(id, std::move(key));
}

std::int32_t TVOVNameIndex::Last(std::int32_t level, std::string_view name) const {
    // The probe key is reused so that a look-up allocates nothing once its buffer is big enough.
    FProbe.Level = level;
    FProbe.Name.assign(name);
    UpperAscii(FProbe.Name);
    return FIds.Last(FProbe);
}

std::string TVOVConstIndex::MakeKey(const Variant& v) {
    std::string key(reinterpret_cast<const char*>(&v.VType), sizeof v.VType);
    if (v.VType == varString) return key + v.Text();
    if (v.VType == varDouble) {
        const double d = v.VDouble == 0 ? 0.0 : v.VDouble;  // 0 and -0 are one constant
        return key.append(reinterpret_cast<const char*>(&d), sizeof d);
    }
    // Other values: their printed form, which equal values share; the table's own comparison
    // tells apart the few unequal ones that print alike.
    try {
        return key + VarToText(v);
    } catch (const std::exception&) {
        return key;
    }
}
