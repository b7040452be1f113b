/*
 * Stores a component and its children in a stream as names and type-tagged values, leaving out
 * properties that equal their default or the ancestor's value. WriteRootComponent writes the
 * signature, notes the root and calls WriteComponent; the component's WriteState then writes its
 * own properties and comes back to WriteComponent for each child. The current ancestor and the
 * property path are shared state: nested objects and collections replace them and put them back,
 * also when an exception passes. For a descendant, the ancestors must be set before the root is
 * written.
 */
#include "framework/core/Writer.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Extended.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/Identifiers.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"
#include "framework/core/Stream.h"

const TClassInfo& TFiler::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFiler>("TFiler", &TObject::StaticClass());
    return info;
}

const TClassInfo& TWriter::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TWriter>("TWriter", &TFiler::StaticClass());
    return info;
}

namespace {

// The stream keeps a length in a signed 32-bit field. A longer value cut to fit would store other
// bytes than the value's and leave the rest of the stream unreadable, so it is refused whole.
std::int32_t StreamLength(std::uint64_t length, const char* unit) {
    if (length > static_cast<std::uint64_t>(INT32_MAX))
        throw EWriteError("A value of " + std::to_string(length) + " " + unit +
                          " is too long for a component stream, which holds at most " + std::to_string(INT32_MAX));
    return static_cast<std::int32_t>(length);
}

}  // namespace

void TWriter::Write(const void* buffer, std::int64_t count) { FStream.WriteBuffer(buffer, count); }

// The bytes are taken out by shifting, low byte first, so the stream is the same whatever the
// host's byte order: 16-bit 0x1234 goes out as 34 12. T must be an integer type; floating-point
// callers copy their bits into one first.
template <class T>
void TWriter::WriteLE(T value) {
    std::uint8_t bytes[sizeof(T)];
    using U = std::make_unsigned_t<T>;
    U bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Write(bytes, sizeof bytes);
}

void TWriter::WriteValue(TValueType type) { WriteLE(static_cast<std::uint8_t>(type)); }

void TWriter::WriteSignature() { Write(FilerSignature, sizeof FilerSignature); }

// One length byte and then the text, without a type tag, so the reader must know from the position
// that a name follows. The empty name is a single zero byte, which WriteSet uses as its end mark.
void TWriter::WriteStr(std::string_view text) {
    // Cutting a name short would store another name.
    if (text.size() > 255) throw EWriteError("Name longer than 255 bytes: " + std::string(text.substr(0, 32)) + "...");
    WriteLE(static_cast<std::uint8_t>(text.size()));
    Write(text.data(), static_cast<std::int64_t>(text.size()));
}

// Without flags nothing is written at all. Otherwise the flags share one byte with the marker
// 0xF0, and the position follows only when its flag is set.
void TWriter::WritePrefix(std::uint8_t flags, int childPos) {
    if (flags == 0) return;
    WriteLE(static_cast<std::uint8_t>(0xF0 | flags));
    if (flags & ffChildPos) WriteInteger(childPos);
}

// Picks the smallest signed size that holds the value, and the tag tells which: 100 takes a tag
// and one byte, 200 a tag and two bytes because it is above 127.
void TWriter::WriteInteger(std::int64_t value) {
    if (value >= INT8_MIN && value <= INT8_MAX) {
        WriteValue(TValueType::vaInt8);
        WriteLE(static_cast<std::int8_t>(value));
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        WriteValue(TValueType::vaInt16);
        WriteLE(static_cast<std::int16_t>(value));
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        WriteValue(TValueType::vaInt32);
        WriteLE(static_cast<std::int32_t>(value));
    } else {
        WriteValue(TValueType::vaInt64);
        WriteLE(value);
    }
}

void TWriter::WriteBoolean(bool value) { WriteValue(value ? TValueType::vaTrue : TValueType::vaFalse); }

// A character has no tag of its own and is stored as a text of length 1.
void TWriter::WriteChar(char value) { WriteString(std::string_view(&value, 1)); }

// Up to 255 bytes the length fits the single byte that WriteStr writes; longer texts get another
// tag and a 32-bit length.
void TWriter::WriteString(std::string_view value) {
    if (value.size() <= 255) {
        WriteValue(TValueType::vaString);
        WriteStr(value);
    } else {
        // Checked before the tag goes out, so that a refused text leaves no tag without a value
        // behind it.
        const std::int32_t length = StreamLength(value.size(), "bytes");
        WriteValue(TValueType::vaLString);
        WriteLE(length);
        Write(value.data(), static_cast<std::int64_t>(value.size()));
    }
}

// The length counts 16-bit units, not bytes, so a character outside the basic plane counts as two.
void TWriter::WriteWideString(std::u16string_view value) {
    const std::int32_t length = StreamLength(value.size(), "characters");
    WriteValue(TValueType::vaWString);
    WriteLE(length);
    for (char16_t c : value) WriteLE(static_cast<std::uint16_t>(c));
}

// These four words have tags of their own and are stored as that one byte; other identifiers
// follow their tag as a name.
void TWriter::WriteIdent(std::string_view ident) {
    if (SameIdent(ident, "False")) WriteValue(TValueType::vaFalse);
    else if (SameIdent(ident, "True")) WriteValue(TValueType::vaTrue);
    else if (SameIdent(ident, "Null")) WriteValue(TValueType::vaNull);
    else if (SameIdent(ident, "nil")) WriteValue(TValueType::vaNil);
    else {
        WriteValue(TValueType::vaIdent);
        WriteStr(ident);
    }
}

// Stored in the ten-byte extended format, converted byte by byte since not every platform has such
// a type.
void TWriter::WriteFloat(double value) {
    WriteValue(TValueType::vaExtended);
    const auto bytes = DoubleToExtended(value);
    Write(bytes.data(), 10);
}

void TWriter::WriteSingle(float value) {
    WriteValue(TValueType::vaSingle);
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    WriteLE(bits);
}

// The limit keeps value * 10000 within 64 bits, where llround has a defined result. The negated
// test refuses a NaN as well.
void TWriter::WriteCurrency(double value) {
    // Currency is a 64-bit count of ten-thousandths.
    if (!(std::fabs(value) < 922337203685477.0)) throw EWriteError("Currency value out of range");
    WriteValue(TValueType::vaCurrency);
    // 12.34 is stored as 123400; llround takes halves away from zero.
    WriteLE(static_cast<std::int64_t>(std::llround(value * 10000.0)));
}

// The double's bits are stored unchanged, so the time of day in the fraction is kept in full.
void TWriter::WriteDate(double value) {
    WriteValue(TValueType::vaDate);
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    WriteLE(bits);
}

void TWriter::WriteBinary(std::string_view bytes) {
    const std::int32_t length = StreamLength(bytes.size(), "bytes");
    WriteValue(TValueType::vaBinary);
    WriteLE(length);
    Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

// A set is stored as the names of its elements, closed by an empty name: mask 5 writes the names
// of elements 0 and 2. A bit without a name is passed over, since its empty name would end the
// list early.
void TWriter::WriteSet(std::int64_t mask, const TTypeInfo& elementType) {
    WriteValue(TValueType::vaSet);
    for (int bit = 0; bit < 64; ++bit)
        if ((static_cast<std::uint64_t>(mask) & (std::uint64_t{1} << bit)) && !elementType.EnumName(bit).empty())
            WriteStr(elementType.EnumName(bit));
    WriteStr("");
}

// The roots must be set before WriteComponent runs: children are enumerated for FRoot, and event
// handlers and component references are named relative to FLookupRoot.
void TWriter::WriteRootComponent(TComponent* root) {
    WriteSignature();
    FRoot = root;
    FLookupRoot = root;
    WriteComponent(root);
}

// The ancestors are set first because WriteRootComponent leaves them alone and WriteState reads
// them at once. With a null ancestor, values are measured against their defaults.
void TWriter::WriteDescendent(TComponent* root, TComponent* ancestor) {
    FRootAncestor = ancestor;
    FAncestor = ancestor;
    WriteRootComponent(root);
}

std::int64_t TWriter::Position() const { return FStream.Position(); }

void TWriter::SetPosition(std::int64_t position) { FStream.SetPosition(position); }

// Gives the ancestor only if it has this very property, not merely one of the same name, which
// might have another type. Null tells the caller to compare with the default instead.
const TPersistent* TWriter::AncestorWith(const TPropInfo& prop) const {
    if (!FAncestor) return nullptr;
    const TPropInfo* own = GetPropInfo(FAncestor, prop.Name);
    return own == &prop ? FAncestor : nullptr;
}

// The csWriting flag is set exactly while the component is being written, and is cleared on
// failure too.
void TWriter::WriteComponent(TComponent* component) {
    component->SetState(TComponentStateFlag::csWriting, true);
    try {
        component->WriteState(*this);
    } catch (...) {
        component->SetState(TComponentStateFlag::csWriting, false);
        throw;
    }
    component->SetState(TComponentStateFlag::csWriting, false);
}

// The order is the format: prefix, class name, component name, properties, end mark, children, end
// mark. The prefix marks as inherited a component that is stored against an ancestor.
void TComponent::WriteState(TWriter& writer) {
    // Kept in a local because writing the children replaces the writer's ancestor.
    TPersistent* const ancestor = writer.Ancestor();
    writer.WritePrefix(ancestor ? ffInherited : 0, 0);
    writer.WriteStr(ClassName());
    writer.WriteStr(FName);
    writer.WriteProperties(this);
    writer.WriteListEnd();
    TComponent* root = writer.Root();
    TComponent* rootAncestor = writer.RootAncestor();
    if (!writer.IgnoreChildren()) {
        GetChildren(
            [&writer, rootAncestor](TComponent* child) {
                // A child the ancestor has under the same name is stored against it.
                TComponent* childAncestor = rootAncestor ? rootAncestor->FindComponent(child->Name()) : nullptr;
                // A namesake of another class is no ancestor: the child is then stored as a new
                // component, measured against its defaults.
                if (childAncestor && childAncestor->ClassType() != child->ClassType()) childAncestor = nullptr;
                writer.SetAncestor(childAncestor);
                writer.WriteComponent(child);
            },
            root);
        writer.SetAncestor(ancestor);
    }
    // The list of children is closed even when it was skipped or is empty, so the layout stays the
    // same.
    writer.WriteListEnd();
}

void TWriter::WriteProperties(const TPersistent* instance) {
    for (const TPropInfo* prop : GetPropList(instance->ClassType())) {
        // A property without a setter is skipped, except for an object: its own properties can be
        // stored although the object itself cannot be replaced.
        const bool writable = prop->Set || prop->PropType->Kind == TTypeKind::tkClass;
        if (writable && prop->IsStored(instance)) WriteProperty(instance, *prop);
    }
    // Data outside the property list comes after the properties, through DefineProperty and
    // DefineBinaryProperty. The cast is needed because DefineProperties is not const.
    const_cast<TPersistent*>(instance)->DefineProperties(*this);
}

// Inside a nested object the path goes in front: with the path "Font." the property Size is stored
// as "Font.Size". The 255-byte limit of WriteStr applies to the whole path.
void TWriter::WritePropName(std::string_view name) { WriteStr(FPropPath + std::string(name)); }

void TWriter::WriteProperty(const TPersistent* instance, const TPropInfo& prop) {
    switch (prop.PropType->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
    case TTypeKind::tkInt64: {
        const std::int64_t value = GetOrdProp(instance, prop);
        // A 64-bit property without a declared default is measured against 0; for the other
        // ordinal kinds prop.Default is compared as it stands.
        const std::int64_t defaultValue = prop.Default == NoDefault && prop.PropType->Kind == TTypeKind::tkInt64 ? 0 : prop.Default;
        if (const TPersistent* ancestor = AncestorWith(prop)) {
            if (value != GetOrdProp(ancestor, prop)) WriteOrdinal(prop, value);
        } else if (value != defaultValue) {
            WriteOrdinal(prop, value);
        }
        break;
    }
    case TTypeKind::tkFloat: {
        const double value = GetFloatProp(instance, prop);
        const TPersistent* ancestor = AncestorWith(prop);
        if (value != (ancestor ? GetFloatProp(ancestor, prop) : 0.0)) WriteFloatProperty(prop, value);
        break;
    }
    case TTypeKind::tkString: {
        const std::string value = GetStrProp(instance, prop);
        const TPersistent* ancestor = AncestorWith(prop);
        // With an ancestor, an empty text is written too if the ancestor's is not empty; otherwise
        // the inherited text would seem to be kept.
        if (ancestor ? value != GetStrProp(ancestor, prop) : !value.empty()) {
            WritePropName(prop.Name);
            WriteString(value);
        }
        break;
    }
    case TTypeKind::tkClass: {
        const TPersistent* ancestor = AncestorWith(prop);
        // The last argument tells a missing ancestor from an ancestor whose object is null.
        WriteObjectProperty(prop, GetObjectProp(instance, prop), ancestor ? GetObjectProp(ancestor, prop) : nullptr,
                            ancestor != nullptr);
        break;
    }
    case TTypeKind::tkMethod: {
        const TMethod method = GetMethodProp(instance, prop);
        if (!method || !FLookupRoot) break;
        // A handler is stored by its method name in the root's class, since a code address means
        // nothing in a stream. One that the class does not name is left out, and there is no
        // comparison with the ancestor.
        const std::string name = MethodName(FLookupRoot->ClassType(), method.Code);
        if (name.empty()) break;
        WritePropName(prop.Name);
        WriteIdent(name);
        break;
    }
    case TTypeKind::tkVariant: break;  // variants are not stored
    }
}

void TWriter::WriteOrdinal(const TPropInfo& prop, std::int64_t value) {
    const TTypeInfo& type = *prop.PropType;
    WritePropName(prop.Name);
    switch (type.Kind) {
    case TTypeKind::tkChar: WriteChar(static_cast<char>(value)); break;
    case TTypeKind::tkEnumeration:
        // Boolean is recognised by the address of its type description, and gets the true and
        // false tags instead of an element name.
        if (&type == &TypeInfos::Boolean) WriteBoolean(value != 0);
        else WriteIdent(type.EnumName(value));
        break;
    case TTypeKind::tkSet: WriteSet(value, *type.CompType); break;
    default: {
        // An integer type may have names for some values; the name is stored when there is one,
        // the number otherwise.
        const std::string_view ident = type.IdentOf(value);
        if (!ident.empty()) WriteIdent(ident);
        else WriteInteger(value);
    }
    }
}

void TWriter::WriteFloatProperty(const TPropInfo& prop, double value) {
    WritePropName(prop.Name);
    switch (prop.PropType->FloatType) {
    case TFloatType::ftSingle: WriteSingle(static_cast<float>(value)); break;
    case TFloatType::ftCurr: WriteCurrency(value); break;
    case TFloatType::ftDate: WriteDate(value); break;
    default: WriteFloat(value); break;
    }
}

// Components are stored as references, collections item by item, and other persistent objects as
// properties under a longer path. A null object is not written.
void TWriter::WriteObjectProperty(const TPropInfo& prop, TObject* value, TObject* ancestorValue, bool hasAncestor) {
    if (!value) return;
    // Must be tested before the general case: a component is a persistent object too, and would
    // otherwise be written out in place instead of being referred to.
    if (auto* component = dynamic_cast<TComponent*>(value)) {
        // A reference is stored only where the reader can set it again.
        const std::string reference = prop.Set ? ComponentReference(component) : std::string();
        if (reference.empty()) return;
        auto* ancestorComponent = dynamic_cast<TComponent*>(ancestorValue);
        // Compared by name, because the ancestor's tree has component objects of its own and the
        // pointers would differ even for the same reference.
        if (ancestorComponent && SameIdent(ancestorComponent->Name(), component->Name())) return;
        WritePropName(prop.Name);
        WriteIdent(reference);
    } else if (auto* collection = dynamic_cast<TCollection*>(value)) {
        if (hasAncestor && CollectionsEqual(collection, dynamic_cast<TCollection*>(ancestorValue))) return;
        WritePropName(prop.Name);
        WriteCollection(collection);
    } else if (auto* persistent = dynamic_cast<TPersistent*>(value)) {
        const std::string saved = FPropPath;
        TPersistent* const savedAncestor = FAncestor;
        // The nested object's values are stored against the ancestor's nested object.
        FAncestor = hasAncestor ? dynamic_cast<TPersistent*>(ancestorValue) : nullptr;
        // Paths grow with each level, so an object B within an object A writes its properties
        // under "A.B.".
        FPropPath += std::string(prop.Name) + ".";
        try {
            WriteProperties(persistent);
        } catch (...) {
            FPropPath = saved;
            FAncestor = savedAncestor;
            throw;
        }
        FPropPath = saved;
        FAncestor = savedAncestor;
    }
}

// The root and what it owns go by their bare name. A component of another named owner is
// qualified, as in "Form2.Button1", and an unnamed one gives an empty text, which makes the caller
// leave the property out.
std::string TWriter::ComponentReference(const TComponent* component) const {
    if (component->Name().empty()) return {};
    if (component == FLookupRoot) return component->Name();
    if (component->Owner() == FLookupRoot) return component->Name();
    if (component->Owner() && !component->Owner()->Name().empty())
        return component->Owner()->Name() + "." + component->Name();
    return component->Name();
}

// Each item is a list of properties between its own begin and end marks, and one more end mark
// closes the collection. The path is cleared because names within an item start afresh.
void TWriter::WriteCollection(const TCollection* collection) {
    WriteValue(TValueType::vaCollection);
    const std::string saved = FPropPath;
    TPersistent* const savedAncestor = FAncestor;
    // Items are stored whole, each against its own defaults.
    FPropPath.clear();
    FAncestor = nullptr;
    try {
        for (int i = 0; i < collection->Count(); ++i) {
            WriteListBegin();
            WriteProperties(collection->Items(i));
            WriteListEnd();
        }
    } catch (...) {
        FPropPath = saved;
        FAncestor = savedAncestor;
        throw;
    }
    FPropPath = saved;
    FAncestor = savedAncestor;
    WriteListEnd();
}

// Only the writing callback is used here; the reading one belongs to the other direction. After
// the name, writeData must supply the value itself, tag included.
void TWriter::DefineProperty(const std::string& name, const std::function<void(TReader&)>&,
                             const std::function<void(TWriter&)>& writeData, bool hasData) {
    if (!hasData || !writeData) return;
    WritePropName(name);
    writeData(*this);
}

// The callback writes straight into the stream, so the stream must allow its position to be moved,
// and the callback must finish at the end of its data.
void TWriter::DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>&,
                                   const std::function<void(TStream&)>& writeData, bool hasData) {
    if (!hasData || !writeData) return;
    WritePropName(name);
    // The data's length comes first: write a placeholder and fill it in afterwards.
    WriteValue(TValueType::vaBinary);
    const std::int64_t lengthAt = FStream.Position();
    WriteLE(std::int32_t{0});
    writeData(FStream);
    const std::int64_t end = FStream.Position();
    // The four bytes of the length field are not part of the data: with the field at 100 and the
    // end at 120 the length is 16.
    const std::int32_t length = StreamLength(static_cast<std::uint64_t>(end - lengthAt - 4), "bytes");
    FStream.SetPosition(lengthAt);
    WriteLE(length);
    // Back to the end, or the next value would overwrite the data just written.
    FStream.SetPosition(end);
}

// Two null pointers are equal, one null is not equal to a collection. Class and count are compared
// first, which saves writing both collections to memory when they already differ.
bool CollectionsEqual(const TCollection* c1, const TCollection* c2) {
    if (c1 == c2) return true;
    if (!c1 || !c2 || c1->ClassType() != c2->ClassType() || c1->Count() != c2->Count()) return false;
    // Equal when they store the same: the same items with the same values.
    auto stored = [](const TCollection* collection) {
        TMemoryStream stream;
        TWriter writer(stream);
        writer.WriteCollection(collection);
        return std::string(stream.Bytes());
    };
    return stored(c1) == stored(c2);
}
