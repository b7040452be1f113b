/*
 * Reads and writes published properties by name at run time, from the tables each class keeps. A
 * lookup walks from a class up through its parents and yields a TPropInfo, whose Get and Set
 * functions carry the value as a TPropValue. GetPropText and SetPropText build on this: they
 * choose a conversion by the Kind of the property's type and then go through the typed accessors.
 * Published methods are found along the same parent chain, by name or by code.
 */
#include "framework/core/Properties.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "framework/core/Identifiers.h"

namespace PropertyAccess {
void RaiseWrongKind() { throw EPropertyConvertError("Invalid property value"); }
}  // namespace PropertyAccess

namespace {

TPropValue Read(const TObject* instance, const TPropInfo& prop) { return prop.Get(instance); }

// The typed setters and SetPropValue all pass through here, so this one check covers a null Set
// for each of them.
void Write(TObject* instance, const TPropInfo& prop, const TPropValue& value) {
    if (!prop.Set) throw EPropertyError("Property " + std::string(prop.Name) + " is read-only");
    prop.Set(instance, value);
}

// Takes only the exact alternative, with no conversion. PropertyAccess::FromValue accepts an
// integer for a floating type, but GetFloatProp raises EPropertyConvertError when Get delivers an
// integer.
template <class T>
T As(const TPropValue& value) {
    if (auto* v = std::get_if<T>(&value)) return *v;
    PropertyAccess::RaiseWrongKind();
}

// Accepts an optional sign, then "$" or "0x" for hexadecimal, then digits to the end of the text:
// "-$10" gives -16, while "12a" and "$" fail. The sign and prefix are removed by hand because
// from_chars takes neither for an unsigned number. On failure `value` is left unchanged.
bool ParseInt(std::string_view text, std::int64_t& value) {
    std::string_view digits = text;
    bool hex = false;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (!digits.empty() && digits[0] == '$') {
        hex = true;
        digits.remove_prefix(1);
    } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        hex = true;
        digits.remove_prefix(2);
    }
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
    // Negating in unsigned arithmetic wraps instead of overflowing, so -9223372036854775808, whose
    // magnitude does not fit a signed 64-bit integer, still comes out right.
    value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    return true;
}

std::string FloatText(double value) {
    char buffer[40];
    // Fifteen significant digits keep 0.1 as "0.1", where seventeen would give
    // "0.10000000000000001".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

// The search starts at the class itself, so a property declared again in a descendant hides the
// ancestor's entry.
const TPropInfo* GetPropInfo(TClass cls, std::string_view name) {
    for (TClass c = cls; c; c = c->Parent)
        for (const TPropInfo& prop : c->Properties)
            if (SameIdent(prop.Name, name)) return &prop;
    return nullptr;
}

const TPropInfo* GetPropInfo(const TObject* instance, std::string_view name) {
    return GetPropInfo(instance->ClassType(), name);
}

std::vector<const TPropInfo*> GetPropList(TClass cls) {
    // The chain is gathered from the class upwards and then walked backwards to put the root
    // first. If a parent declares A and B, and its child declares A again and adds C, the list is
    // the child's A, B, C, which agrees with what GetPropInfo finds for each name.
    std::vector<TClass> chain;
    for (TClass c = cls; c; c = c->Parent) chain.push_back(c);
    std::vector<const TPropInfo*> list;
    for (auto c = chain.rbegin(); c != chain.rend(); ++c)
        for (const TPropInfo& prop : (*c)->Properties) {
            // A class that declares a property again (with its own default) replaces the
            // ancestor's declaration in its place.
            auto same = std::find_if(list.begin(), list.end(),
                                     [&prop](const TPropInfo* p) { return SameIdent(p->Name, prop.Name); });
            if (same != list.end()) *same = &prop;
            else list.push_back(&prop);
        }
    return list;
}

const TPropInfo& FindPropInfo(const TObject* instance, std::string_view name) {
    const TPropInfo* prop = GetPropInfo(instance, name);
    if (!prop) throw EPropertyError("Property " + std::string(name) + " does not exist");
    return *prop;
}

const TTypeInfo* GetPropType(TClass cls, std::string_view name) {
    const TPropInfo* prop = GetPropInfo(cls, name);
    return prop ? prop->PropType : nullptr;
}

bool IsPublishedProp(TClass cls, std::string_view name) { return GetPropInfo(cls, name) != nullptr; }

std::int64_t GetOrdProp(const TObject* instance, const TPropInfo& prop) { return As<std::int64_t>(Read(instance, prop)); }
void SetOrdProp(TObject* instance, const TPropInfo& prop, std::int64_t value) { Write(instance, prop, value); }
std::string GetStrProp(const TObject* instance, const TPropInfo& prop) { return As<std::string>(Read(instance, prop)); }
void SetStrProp(TObject* instance, const TPropInfo& prop, const std::string& value) { Write(instance, prop, value); }
double GetFloatProp(const TObject* instance, const TPropInfo& prop) { return As<double>(Read(instance, prop)); }
void SetFloatProp(TObject* instance, const TPropInfo& prop, double value) { Write(instance, prop, value); }
TObject* GetObjectProp(const TObject* instance, const TPropInfo& prop) { return As<TObject*>(Read(instance, prop)); }
void SetObjectProp(TObject* instance, const TPropInfo& prop, TObject* value) { Write(instance, prop, value); }
TMethod GetMethodProp(const TObject* instance, const TPropInfo& prop) { return As<TMethod>(Read(instance, prop)); }
void SetMethodProp(TObject* instance, const TPropInfo& prop, const TMethod& value) { Write(instance, prop, value); }

TPropValue GetPropValue(const TObject* instance, std::string_view name) {
    return Read(instance, FindPropInfo(instance, name));
}

void SetPropValue(TObject* instance, std::string_view name, const TPropValue& value) {
    Write(instance, FindPropInfo(instance, name), value);
}

// Bits are written from the lowest up: with elements a, b and c numbered from 0, mask 5 gives
// "[a,c]". A bit without a name is written as its number, and an empty mask gives "[]".
std::string SetToString(const TTypeInfo& setType, std::int64_t mask) {
    std::string text = "[";
    const TTypeInfo* element = setType.CompType;
    for (int bit = 0; bit < 64; ++bit) {
        // The unsigned cast and shift let bit 63, the sign bit of `mask`, be tested like the
        // others.
        if (!(static_cast<std::uint64_t>(mask) & (std::uint64_t{1} << bit))) continue;
        if (text.size() > 1) text += ',';
        std::string_view name = element ? element->EnumName(bit) : std::string_view();
        text += name.empty() ? std::to_string(bit) : std::string(name);
    }
    return text + "]";
}

std::int64_t StringToSet(const TTypeInfo& setType, std::string_view text) {
    text = Trimmed(text);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        throw EPropertyConvertError("Invalid property value");
    text = text.substr(1, text.size() - 2);
    std::uint64_t mask = 0;
    // For "[a, c]", with a = 0 and c = 2, the first pass takes "a" and leaves " c", the second
    // finds no comma and takes the rest, and the mask is 5. Blank text ends the loop, so "[]"
    // gives 0 and a trailing comma is accepted.
    while (!Trimmed(text).empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view name = Trimmed(text.substr(0, comma));
        const std::int64_t value = setType.CompType ? setType.CompType->EnumValue(name) : -1;
        // The range check must come before the shift, which is undefined for a negative count or
        // one of 64 and more. A set type without an element type fails here for any element.
        if (value < 0 || value >= 64) throw EPropertyConvertError("Invalid property element: " + std::string(name));
        mask |= std::uint64_t{1} << value;
        // Without this break the loop would not end: npos + 1 wraps to 0, so nothing would be
        // removed from the text.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return static_cast<std::int64_t>(mask);
}

std::string GetPropText(const TObject* instance, std::string_view name) {
    const TPropInfo& prop = FindPropInfo(instance, name);
    const TTypeInfo& type = *prop.PropType;
    switch (type.Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64: {
        const std::int64_t value = GetOrdProp(instance, prop);
        // An identifier takes precedence over the decimal form; SetPropText likewise tries
        // identifiers before numbers.
        const std::string_view ident = type.IdentOf(value);
        return ident.empty() ? std::to_string(value) : std::string(ident);
    }
    case TTypeKind::tkChar: return std::string(1, static_cast<char>(GetOrdProp(instance, prop)));
    case TTypeKind::tkEnumeration: return std::string(type.EnumName(GetOrdProp(instance, prop)));
    case TTypeKind::tkSet: return SetToString(type, GetOrdProp(instance, prop));
    case TTypeKind::tkFloat: return FloatText(GetFloatProp(instance, prop));
    case TTypeKind::tkString: return GetStrProp(instance, prop);
    default: throw EPropertyConvertError("Property " + std::string(prop.Name) + " has no text form");
    }
}

void SetPropText(TObject* instance, std::string_view name, std::string_view text) {
    const TPropInfo& prop = FindPropInfo(instance, name);
    const TTypeInfo& type = *prop.PropType;
    std::int64_t value = 0;
    switch (type.Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        if (!type.ValueOfIdent(text, value) && !ParseInt(Trimmed(text), value))
            throw EPropertyConvertError("'" + std::string(text) + "' is not a valid integer value");
        return SetOrdProp(instance, prop, value);
    case TTypeKind::tkChar:
        if (text.size() != 1) throw EPropertyConvertError("Invalid property value");
        // Going through unsigned char keeps codes above 127 positive where char is signed;
        // GetPropText casts back to char.
        return SetOrdProp(instance, prop, static_cast<unsigned char>(text[0]));
    case TTypeKind::tkEnumeration:
        value = type.EnumValue(Trimmed(text));
        if (value < 0) throw EPropertyConvertError("Invalid property value: " + std::string(text));
        return SetOrdProp(instance, prop, value);
    case TTypeKind::tkSet: return SetOrdProp(instance, prop, StringToSet(type, text));
    case TTypeKind::tkFloat: {
        const std::string copy(Trimmed(text));
        char* end = nullptr;
        const double number = std::strtod(copy.c_str(), &end);
        // strtod stops at the first character it cannot use, so `end` must be at the terminator:
        // "1.5x" is refused. Empty text needs its own test, since there `end` is already at the
        // terminator and the result would pass as 0.
        if (copy.empty() || *end != '\0') throw EPropertyConvertError("'" + copy + "' is not a valid floating point value");
        return SetFloatProp(instance, prop, number);
    }
    case TTypeKind::tkString: return SetStrProp(instance, prop, std::string(text));
    default: throw EPropertyConvertError("Property " + std::string(prop.Name) + " has no text form");
    }
}

const TMethodEntry* FindMethodEntry(TClass cls, std::string_view name) {
    for (TClass c = cls; c; c = c->Parent)
        for (const TMethodEntry& method : c->Methods)
            if (SameIdent(method.Name, name)) return &method;
    return nullptr;
}

// Compares code pointers from the class upwards, so the entry nearest to `cls` supplies the name.
std::string MethodName(TClass cls, TMethodCode code) {
    for (TClass c = cls; c; c = c->Parent)
        for (const TMethodEntry& method : c->Methods)
            if (method.Code == code) return method.Name;
    return {};
}

// The lookup uses the object's run-time class, so a descendant's method of the same name is bound
// in preference to an inherited one.
TMethod MethodAddress(TObject* instance, std::string_view name) {
    const TMethodEntry* method = FindMethodEntry(instance->ClassType(), name);
    return method ? TMethod{method->Code, instance} : TMethod{};
}
