/*
 * Turns a binary component stream back into live objects. Small readers take a type byte and the
 * value behind it; above them ReadComponent, ReadState and ReadData call one another down the
 * component tree, and ReadProperty sets values through type information. Components and by-name
 * references gather in FLoaded and FFixups, and FinishLoading settles both at the end, since a
 * reference may name a component that comes later. FOwner and FParent say where the next component
 * goes, so ReadData puts them back after the children. A failure cuts the two lists back before it
 * is passed on.
 */
#include "framework/core/Reader.h"

#include <cstring>

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/Extended.h"
#include "framework/core/GlobalFixups.h"
#include "framework/core/Identifiers.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"
#include "framework/platform/CodePage.h"

namespace {

// Deeper nesting than any real description is taken for damage rather than risking the stack.
constexpr int MaxDepth = 100;

// Counts one level of nesting for as long as it lives. SkipValue, ReadData and ReadCollection each
// hold one on the same FDepth, so mixed nesting adds up towards a single limit.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : FDepth(depth) {
        if (++FDepth > MaxDepth) {
            // A destructor does not run for an object whose constructor threw, so the level is
            // taken back here; otherwise FDepth would stay one too high.
            --FDepth;
            throw EReadError("Stored description is nested too deeply");
        }
    }
    ~DepthGuard() { --FDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& FDepth;
};

}  // namespace

const TClassInfo& TReader::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TReader>("TReader", &TFiler::StaticClass());
    return info;
}

void TReader::Read(void* buffer, std::int64_t count) { FStream.ReadBuffer(buffer, count); }

std::int64_t TReader::Position() const { return FStream.Position(); }

void TReader::SetPosition(std::int64_t position) { FStream.SetPosition(position); }

// Puts the value together from little-endian bytes, whatever the byte order of the host: hex 34 12
// gives 0x12 first and then 0x1234, which is 4660. The bits gather in the unsigned type and the
// last cast brings back the sign, so a single FF read as int8 is -1.
template <class T>
T TReader::ReadLE() {
    std::uint8_t bytes[sizeof(T)];
    Read(bytes, sizeof bytes);
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) bits = static_cast<decltype(bits)>((bits << 8) | bytes[i]);
    return static_cast<T>(bits);
}

std::string TReader::ReadBytes(std::int64_t count) {
    // Checked before the buffer is made, so a damaged length raises an error instead of asking for
    // a huge block. Callers pass signed 32-bit counts straight from the stream and rely on the
    // negative ones being refused here.
    if (count < 0 || count > FStream.Size() - FStream.Position()) throw EReadError(SReadError);
    std::string bytes(static_cast<std::size_t>(count), '\0');
    Read(bytes.data(), count);
    return bytes;
}

void TReader::PropertyError(const std::string& name) const {
    throw EReadError("Error reading " + (FRoot ? FRoot->Name() : std::string()) + ": property " + name +
                     " does not exist");
}

void TReader::InvalidValue() const { throw EReadError("Invalid property value"); }

void TReader::ReadSignature() {
    char signature[4];
    Read(signature, 4);
    if (std::memcmp(signature, FilerSignature, 4) != 0) throw EInvalidImage("Invalid stream format");
}

TValueType TReader::ReadValue() {
    const std::uint8_t type = ReadLE<std::uint8_t>();
    // Bytes beyond the known types stop here, before the cast, so callers can switch on the result
    // without testing its range.
    if (type >= ValueTypeCount) throw EReadError("Invalid value type " + std::to_string(type));
    return static_cast<TValueType>(type);
}

TValueType TReader::NextValue() {
    const TValueType type = ReadValue();
    // Steps back over the type byte just read, so the stream has to support seeking backwards.
    FStream.Seek(-1, TSeekOrigin::soCurrent);
    return type;
}

// Not through NextValue: before a component the next byte may be its prefix (0xF0 | flags).
bool TReader::EndOfList() {
    const std::uint8_t next = ReadLE<std::uint8_t>();
    FStream.Seek(-1, TSeekOrigin::soCurrent);
    return next == 0;
}

void TReader::ReadListBegin() {
    if (ReadValue() != TValueType::vaList) InvalidValue();
}

void TReader::ReadListEnd() {
    if (ReadValue() != TValueType::vaNull) InvalidValue();
}

std::string TReader::ReadStr() { return ReadBytes(ReadLE<std::uint8_t>()); }

// Tells an optional prefix from the length byte of the class name that otherwise stands here. A
// byte with its upper four bits set is a prefix: 0xF1 gives flags 1. Another byte, such as 0x07
// before a name of seven characters, is left for ReadStr, and flags and childPos stay 0.
void TReader::ReadPrefix(std::uint8_t& flags, int& childPos) {
    flags = 0;
    childPos = 0;
    const std::uint8_t first = ReadLE<std::uint8_t>();
    FStream.Seek(-1, TSeekOrigin::soCurrent);
    if ((first & 0xF0) != 0xF0) return;
    FStream.Seek(1, TSeekOrigin::soCurrent);
    flags = first & 0x0F;
    if (flags & ffChildPos) childPos = static_cast<int>(ReadInteger());
}

// Takes the four stored widths and widens each with its sign. InvalidValue does not return, which
// is why no path here falls off the end without a value.
std::int64_t TReader::ReadInteger() {
    switch (ReadValue()) {
    case TValueType::vaInt8: return ReadLE<std::int8_t>();
    case TValueType::vaInt16: return ReadLE<std::int16_t>();
    case TValueType::vaInt32: return ReadLE<std::int32_t>();
    case TValueType::vaInt64: return ReadLE<std::int64_t>();
    default: InvalidValue();
    }
}

bool TReader::ReadBoolean() {
    switch (ReadValue()) {
    case TValueType::vaTrue: return true;
    case TValueType::vaFalse: return false;
    default: InvalidValue();
    }
}

char TReader::ReadChar() {
    const std::string text = ReadString();
    // A character is stored as a string of exactly one byte; an empty or longer string is refused.
    if (text.size() != 1) InvalidValue();
    return text[0];
}

std::string TReader::ReadString() {
    switch (ReadValue()) {
    case TValueType::vaString: return ReadStr();
    case TValueType::vaLString: return ReadBytes(ReadLE<std::int32_t>());
    case TValueType::vaWString:
        // ReadWideString expects to take the type byte itself, so it is given back first. The two
        // routines hand over to each other but cannot loop: this one passes on vaWString only, and
        // ReadWideString passes on everything else.
        FStream.Seek(-1, TSeekOrigin::soCurrent);
        return platform::WideToAnsi(ReadWideString());
    default: InvalidValue();
    }
}

// Some identifiers are stored as a bare type byte without text. Giving them back as names lets
// ReadPropValue look up a stored vaTrue as "True", like the name of any other enumeration value.
std::string TReader::ReadIdent() {
    switch (ReadValue()) {
    case TValueType::vaIdent: return ReadStr();
    case TValueType::vaFalse: return "False";
    case TValueType::vaTrue: return "True";
    case TValueType::vaNil: return "nil";
    case TValueType::vaNull: return "Null";
    default: InvalidValue();
    }
}

double TReader::ReadFloat() {
    // Only peeked at, because ReadInteger takes the type byte itself; for the other types it is
    // taken just below.
    const TValueType type = NextValue();
    if (IsIntegerValue(type)) return static_cast<double>(ReadInteger());
    ReadValue();
    switch (type) {
    case TValueType::vaExtended: {
        std::array<std::uint8_t, 10> bytes;
        Read(bytes.data(), 10);
        return ExtendedToDouble(bytes);
    }
    case TValueType::vaSingle: {
        const std::uint32_t bits = ReadLE<std::uint32_t>();
        float value;
        // Copies the bit pattern instead of converting the number; a cast from bits would give the
        // integer's value as a float.
        std::memcpy(&value, &bits, 4);
        return value;
    }
    // Currency is a 64-bit integer counting ten-thousandths: a stored 12345 is read as 1.2345.
    case TValueType::vaCurrency: return static_cast<double>(ReadLE<std::int64_t>()) / 10000.0;
    case TValueType::vaDate: {
        const std::uint64_t bits = ReadLE<std::uint64_t>();
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }
    default: InvalidValue();
    }
}

// The type byte is taken only after the peek has matched, which is what leaves the position
// unchanged on a mismatch.
void TReader::CheckValue(TValueType value) {
    if (NextValue() != value) InvalidValue();
    ReadValue();
}

// Stricter than ReadFloat: besides integers it takes only its own stored type, so a vaExtended or
// vaCurrency value raises an error here. ReadCurrency and ReadDate follow the same pattern.
float TReader::ReadSingle() {
    if (IsIntegerValue(NextValue())) return static_cast<float>(ReadInteger());
    CheckValue(TValueType::vaSingle);
    const std::uint32_t bits = ReadLE<std::uint32_t>();
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

double TReader::ReadCurrency() {
    if (IsIntegerValue(NextValue())) return static_cast<double>(ReadInteger());
    CheckValue(TValueType::vaCurrency);
    return static_cast<double>(ReadLE<std::int64_t>()) / 10000.0;
}

double TReader::ReadDate() {
    if (IsIntegerValue(NextValue())) return static_cast<double>(ReadInteger());
    CheckValue(TValueType::vaDate);
    const std::uint64_t bits = ReadLE<std::uint64_t>();
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

std::u16string TReader::ReadWideString() {
    if (NextValue() != TValueType::vaWString) return platform::AnsiToWide(ReadString());
    ReadValue();
    // Counts UTF-16 units, not bytes. It is held in 64 bits so that doubling it cannot overflow,
    // and a negative count is refused by ReadBytes before the string is sized.
    const std::int64_t count = ReadLE<std::int32_t>();
    const std::string bytes = ReadBytes(count * 2);
    std::u16string wide(static_cast<std::size_t>(count), u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                        (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
    return wide;
}

std::string TReader::ReadBinary() {
    if (ReadValue() != TValueType::vaBinary) InvalidValue();
    return ReadBytes(ReadLE<std::int32_t>());
}

// A set is stored as the names of its elements, ended by an empty name. Each name sets the bit of
// its enumeration value: elements with the values 0 and 3 give 1 + 8 = 9. A set without elements
// gives 0.
std::int64_t TReader::ReadSet(const TTypeInfo& elementType) {
    if (ReadValue() != TValueType::vaSet) InvalidValue();
    std::uint64_t mask = 0;
    for (std::string name = ReadStr(); !name.empty(); name = ReadStr()) {
        const std::int64_t value = elementType.EnumValue(name);
        // Refuses unknown names, for which the value is negative, and values that do not fit the
        // 64-bit mask, where the shift would be undefined.
        if (value < 0 || value >= 64) InvalidValue();
        mask |= std::uint64_t{1} << value;
    }
    return static_cast<std::int64_t>(mask);
}

// Has to take exactly as many bytes as the reading routine for the same type, or whatever follows
// is read from the wrong place. Lists and collection properties recurse, so the depth guard
// applies to skipped data too.
void TReader::SkipValue() {
    DepthGuard guard(FDepth);
    switch (ReadValue()) {
    case TValueType::vaNull:
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil: break;
    case TValueType::vaList:
        while (!EndOfList()) SkipValue();
        ReadListEnd();
        break;
    case TValueType::vaInt8: ReadBytes(1); break;
    case TValueType::vaInt16: ReadBytes(2); break;
    case TValueType::vaInt32: ReadBytes(4); break;
    case TValueType::vaExtended: ReadBytes(10); break;
    case TValueType::vaString:
    case TValueType::vaIdent: ReadStr(); break;
    case TValueType::vaBinary:
    case TValueType::vaLString: ReadBytes(ReadLE<std::int32_t>()); break;
    case TValueType::vaWString: ReadBytes(std::int64_t{ReadLE<std::int32_t>()} * 2); break;
    case TValueType::vaSet:
        while (!ReadStr().empty()) {
        }
        break;
    case TValueType::vaCollection:
        while (!EndOfList()) {
            // An item may start with an integer index before its property list; it is passed over
            // like the rest.
            if (IsIntegerValue(NextValue())) ReadInteger();
            ReadListBegin();
            while (!EndOfList()) {
                ReadStr();
                SkipValue();
            }
            ReadListEnd();
        }
        ReadListEnd();
        break;
    case TValueType::vaSingle: ReadBytes(4); break;
    case TValueType::vaCurrency:
    case TValueType::vaDate:
    case TValueType::vaInt64: ReadBytes(8); break;
    }
}

// Sets or clears both flags together. FinishLoading clears csReading alone, so a component can
// still be marked as loading when its Loaded is called.
void TReader::SetLoading(TComponent* component, bool on) {
    component->SetState(TComponentStateFlag::csLoading, on);
    component->SetState(TComponentStateFlag::csReading, on);
}

namespace {

// The stored name, or the stored name with "_1", "_2" … when another component of the root's
// owner already has it.
std::string UniqueRootName(const TComponent* root, const std::string& name) {
    const TComponent* owner = root->Owner();
    std::string unique = name;
    // A root without an owner has no siblings to clash with, so the loop ends at once and the
    // stored name stands.
    for (int n = 1; owner; ++n) {
        const TComponent* holder = owner->FindComponent(unique);
        // A name that the root itself already holds counts as free.
        if (!holder || holder == root) break;
        unique = name + "_" + std::to_string(n);
    }
    return unique;
}

}  // namespace

TComponent* TReader::ReadRootComponent(TComponent* root) {
    ReadSignature();
    std::uint8_t flags;
    int childPos;
    ReadPrefix(flags, childPos);
    const std::string className = ReadStr();
    const std::string name = ReadStr();
    // Remembered because only a root made here may be deleted on failure; one passed in belongs to
    // the caller.
    const bool created = root == nullptr;
    if (created) {
        TClass cls = FindClass(className);
        // Tested before the object is made, since the static_cast below is valid only for
        // component classes.
        if (!cls->InheritsFrom(&TComponent::StaticClass()))
            throw EReadError(className + " is not a component class");
        root = static_cast<TComponent*>(CreateObject(cls, nullptr));
    }
    FRoot = root;
    FLookupRoot = root;
    FOwner = root;
    FParent = root;
    FLoaded.clear();
    FFixups.clear();
    try {
        SetLoading(root, true);
        // The root goes in before its children, so FinishLoading treats it first.
        FLoaded.push_back(root);
        if (!name.empty() && name != root->Name()) root->SetName(UniqueRootName(root, name));
        root->ReadState(*this);
        FinishLoading();
    } catch (...) {
        if (created) {
            // Emptied before the delete so that AbandonLoading does not touch the root or
            // components that were freed with it.
            FLoaded.clear();
            delete root;
        }
        AbandonLoading();
        throw;
    }
    return root;
}

void TReader::ReadComponents(TComponent* owner, TComponent* parent, const std::function<void(TComponent*)>& proc) {
    ReadComponentsInto(owner, parent, proc, true);
}

void TReader::ReadComponentList(TComponent* owner, TComponent* parent, const std::function<void(TComponent*)>& proc) {
    ReadSignature();
    ReadComponentsInto(owner, parent, proc, false);
}

void TReader::ReadComponentsInto(TComponent* owner, TComponent* parent, const std::function<void(TComponent*)>& proc,
                                 bool signatureEach) {
    SetRoot(owner);
    FOwner = owner;
    FParent = parent;
    FLoaded.clear();
    FFixups.clear();
    try {
        while (!EndOfList()) {
            if (signatureEach) ReadSignature();
            // Each call leaves its component and that component's children in FLoaded; they are
            // finished together after the list's end, so members of the list may refer to one
            // another in either direction.
            TComponent* component = ReadComponent(nullptr);
            if (proc) proc(component);
        }
        ReadListEnd();
        FinishLoading();
    } catch (...) {
        AbandonLoading();
        throw;
    }
}

// The order matters: references are set first, then csReading is cleared on every component, and
// only then does the first Loaded run. A Loaded method therefore finds the references among the
// components just read already in place.
void TReader::FinishLoading() {
    ResolveReferences();
    for (TComponent* component : FLoaded) component->SetState(TComponentStateFlag::csReading, false);
    // Moved to a local so that the loop below does not depend on the member, should a Loaded call
    // use this reader again. The clear is needed because a moved-from vector is not guaranteed to
    // be empty.
    const std::vector<TComponent*> loaded = std::move(FLoaded);
    FLoaded.clear();
    // Within a global loading span Loaded waits for NotifyGlobalLoading.
    const bool global = GlobalLoadingActive();
    for (TComponent* component : loaded) {
        if (global) AddGlobalLoaded(component);
        else component->Loaded();
    }
}

// Drops references still waiting and takes the components out of their loading state without
// calling Loaded. The components in FLoaded must still exist at this point.
void TReader::AbandonLoading() {
    FFixups.clear();
    for (TComponent* component : FLoaded) SetLoading(component, false);
    FLoaded.clear();
}

// Closes the circle of the descent: ReadComponent calls ReadState, which comes back to ReadData,
// which calls ReadComponent for each child.
void TComponent::ReadState(TReader& reader) { reader.ReadData(this); }

// Fills the component passed in, or finds an inherited one by name under FOwner, or creates a new
// one. Only a new one is given the stored name, and only a new one is deleted on failure.
TComponent* TReader::ReadComponent(TComponent* component) {
    std::uint8_t flags;
    int childPos;
    ReadPrefix(flags, childPos);
    const std::string className = ReadStr();
    const std::string name = ReadStr();
    TComponent* result = component;
    bool created = false;
    if (!result) {
        if (flags & ffInherited) {
            result = FOwner ? FOwner->FindComponent(name) : nullptr;
            if (!result) throw EReadError("Ancestor for '" + name + "' not found");
        } else {
            TClass cls = FindClass(className);
            if (!cls->InheritsFrom(&TComponent::StaticClass()))
                throw EReadError(className + " is not a component class");
            result = static_cast<TComponent*>(CreateObject(cls, FOwner));
            created = true;
            try {
                // Runs before the component is named, parented or marked as loading. It has its
                // own handler because the component is not in FLoaded yet and there is nothing to
                // cut back.
                result->AfterConstruction();
            } catch (...) {
                delete result;
                throw;
            }
        }
    }
    // Nested calls add to the same two lists, so their sizes mark where this component's entries
    // begin.
    const std::size_t loadedMark = FLoaded.size();
    const std::size_t fixupMark = FFixups.size();
    try {
        SetLoading(result, true);
        FLoaded.push_back(result);
        if (created) result->SetName(name);
        if (FParent) result->SetParentComponent(FParent);
        result->ReadState(*this);
        // Done after the component's own data has been read, and only when the stream stored a
        // position.
        if ((flags & ffChildPos) && FParent) FParent->SetChildOrder(result, childPos);
    } catch (...) {
        // Removes this component and those read below it from both lists before the delete, so
        // that neither list keeps a pointer to a freed object.
        FLoaded.resize(loadedMark);
        FFixups.resize(fixupMark);
        if (created) delete result;
        else SetLoading(result, false);
        throw;
    }
    return result;
}

// Reads two lists in a row, properties and then children, each with its own end marker. An empty
// list is just the marker, so both markers are taken even for a component that has neither.
void TReader::ReadData(TComponent* component) {
    DepthGuard guard(FDepth);
    while (!EndOfList()) ReadProperty(component);
    ReadListEnd();
    TComponent* const savedOwner = FOwner;
    TComponent* const savedParent = FParent;
    FParent = component->GetChildParent();
    FOwner = component->GetChildOwner();
    // A component that names no owner for its children leaves them to the root, which is also
    // where references are looked up.
    if (!FOwner) FOwner = FRoot;
    try {
        while (!EndOfList()) ReadComponent(nullptr);
        ReadListEnd();
    } catch (...) {
        // Restored on failure as well, because the caller may catch the error and go on using
        // Owner and Parent.
        FOwner = savedOwner;
        FParent = savedParent;
        throw;
    }
    FOwner = savedOwner;
    FParent = savedParent;
}

// Follows a dotted path through object properties and sets the last part. For "Font.Size" the loop
// fetches the object behind Font and leaves "Size" in rest. A part that is missing, is not of a
// class type or holds no persistent object raises an error with the whole path.
void TReader::ReadProperty(TPersistent* instance) {
    const std::string path = ReadStr();
    TPersistent* target = instance;
    std::string_view rest = path;
    for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        const TPropInfo* prop = GetPropInfo(target, rest.substr(0, dot));
        if (!prop || prop->PropType->Kind != TTypeKind::tkClass) PropertyError(path);
        target = dynamic_cast<TPersistent*>(GetObjectProp(target, *prop));
        if (!target) PropertyError(path);
        rest.remove_prefix(dot + 1);
    }
    if (const TPropInfo* prop = GetPropInfo(target, rest)) {
        try {
            ReadPropValue(target, *prop);
        } catch (const EPropertyError& e) {
            // Turned into a read error so that callers meet one family of exceptions, now with the
            // path of the property.
            throw EReadError("Error reading " + path + ": " + e.Message());
        }
        return;
    }
    // Not a published property, so the object is asked through DefineProperties. A DefineProperty
    // call with the matching name empties FPropName; if the name is still there afterwards, nobody
    // claimed it and the stream is refused.
    FPropName = std::string(rest);
    target->DefineProperties(*this);
    if (!FPropName.empty()) {
        FPropName.clear();
        PropertyError(path);
    }
}

void TReader::ReadPropValue(TPersistent* instance, const TPropInfo& prop) {
    const TTypeInfo& type = *prop.PropType;
    // Class properties may lack a setter, since their contents can be read into the object that is
    // already there, as with a collection.
    if (!prop.Set && type.Kind != TTypeKind::tkClass)
        throw EReadError("Error reading " + std::string(prop.Name) + ": property is read-only");
    switch (type.Kind) {
    case TTypeKind::tkInteger: {
        std::int64_t value = 0;
        // An integer may be stored as the name of a constant, which the property's type translates
        // back to its number.
        if (NextValue() == TValueType::vaIdent) {
            if (!type.ValueOfIdent(ReadIdent(), value)) InvalidValue();
        } else {
            value = ReadInteger();
        }
        SetOrdProp(instance, prop, value);
        break;
    }
    case TTypeKind::tkInt64: SetOrdProp(instance, prop, ReadInteger()); break;
    // Goes through unsigned char so that characters above 127 stay positive: 0xE9 is set as 233,
    // not as -23 where char is signed.
    case TTypeKind::tkChar: SetOrdProp(instance, prop, static_cast<unsigned char>(ReadChar())); break;
    case TTypeKind::tkEnumeration: {
        const std::int64_t value = type.EnumValue(ReadIdent());
        if (value < 0) InvalidValue();
        SetOrdProp(instance, prop, value);
        break;
    }
    case TTypeKind::tkSet: SetOrdProp(instance, prop, ReadSet(*type.CompType)); break;
    case TTypeKind::tkFloat: SetFloatProp(instance, prop, ReadFloat()); break;
    case TTypeKind::tkString: SetStrProp(instance, prop, ReadString()); break;
    case TTypeKind::tkClass: ReadObjectValue(instance, prop); break;
    case TTypeKind::tkMethod: ReadMethodValue(instance, prop); break;
    case TTypeKind::tkVariant: throw EReadError("Error reading " + std::string(prop.Name) + ": variants are not stored");
    }
}

void TReader::ReadObjectValue(TPersistent* instance, const TPropInfo& prop) {
    switch (NextValue()) {
    case TValueType::vaNil:
        ReadValue();
        // Without a setter the stored nil is taken and ignored.
        if (prop.Set) SetObjectProp(instance, prop, nullptr);
        break;
    case TValueType::vaCollection: {
        ReadValue();
        auto* collection = dynamic_cast<TCollection*>(GetObjectProp(instance, prop));
        if (!collection) InvalidValue();
        ReadCollection(collection);
        break;
    }
    case TValueType::vaIdent: {
        TClass cls = prop.PropType->ClassType();
        if (!prop.Set || !cls || !cls->InheritsFrom(&TComponent::StaticClass())) InvalidValue();
        // Only noted here, because the named component may not have been read yet. The entry keeps
        // a pointer to the property's description, which must stay valid until ResolveReferences
        // runs.
        FFixups.push_back({instance, LiveObjectSerial(static_cast<TObject*>(instance)), &prop, ReadIdent()});
        break;
    }
    default: InvalidValue();
    }
}

void TReader::ReadMethodValue(TPersistent* instance, const TPropInfo& prop) {
    if (NextValue() == TValueType::vaNil) {
        ReadValue();
        SetMethodProp(instance, prop, TMethod{});
        return;
    }
    const std::string name = ReadIdent();
    const TMethodEntry* method = FLookupRoot ? FindMethodEntry(FLookupRoot->ClassType(), name) : nullptr;
    if (!method) throw EReadError("Error reading " + std::string(prop.Name) + ": method " + name + " not found");
    // Compared only when the property's type states a signature. A mismatch must not get through,
    // since the event would later call the code with the wrong parameters.
    if (prop.PropType->Signature && method->Signature != prop.PropType->Signature)
        throw EReadError("Error reading " + std::string(prop.Name) + ": method " + name + " does not fit " +
                         prop.PropType->Name);
    // The event calls the method on the lookup root, not on the component that holds the property.
    SetMethodProp(instance, prop, TMethod{method->Code, FLookupRoot});
}

void TReader::ReadCollection(TCollection* collection) {
    DepthGuard guard(FDepth);
    collection->BeginUpdate();
    try {
        // Existing items are replaced only when the stream holds at least one; an empty stored
        // collection leaves them as they are.
        if (!EndOfList()) collection->Clear();
        while (!EndOfList()) {
            if (IsIntegerValue(NextValue())) ReadInteger();  // the item's index, implied by its order
            TCollectionItem* item = collection->Add();
            ReadListBegin();
            while (!EndOfList()) ReadProperty(item);
            ReadListEnd();
        }
        ReadListEnd();
    } catch (...) {
        // Each BeginUpdate needs its EndUpdate, on failure too, or the collection would stay in
        // its updating state.
        collection->EndUpdate();
        throw;
    }
    collection->EndUpdate();
}

// Looks a name up from the root, one dotted part at a time. With the root Form1,
// "Form1.Panel1.Button1" starts at Form1, finds Panel1 in it and Button1 in that. A part that is
// not found gives null.
TComponent* TReader::FindComponentReference(const std::string& name) const {
    TComponent* base = FRoot;
    std::string_view rest = name;
    const std::size_t dot = rest.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view first = rest.substr(0, dot);
        // The first part may be the root's own name, which keeps the search at the root; otherwise
        // it has to be a component the root holds.
        if (!SameIdent(first, FRoot->Name())) base = FRoot->FindComponent(first);
        rest.remove_prefix(dot + 1);
    } else if (SameIdent(rest, FRoot->Name()) && !FRoot->FindComponent(rest)) {
        return FRoot;
    }
    while (base) {
        const std::size_t next = rest.find('.');
        TComponent* found = base->FindComponent(rest.substr(0, next));
        if (next == std::string_view::npos) return found;
        base = found;
        rest.remove_prefix(next + 1);
    }
    return nullptr;
}

void TReader::BeginReferences() {
    FLoaded.clear();
    FFixups.clear();
}

// After FixupReferences both lists are empty and this does nothing; without it, the components
// read lose their loading state and their references are dropped.
void TReader::EndReferences() { AbandonLoading(); }

void TReader::FixupReferences() { FinishLoading(); }

void TReader::ResolveReferences() {
    const std::vector<Fixup> fixups = std::move(FFixups);
    FFixups.clear();
    for (const Fixup& fixup : fixups) {
        // A description may hold a collection twice; the items of the first are gone by now.
        if (LiveObjectSerial(static_cast<TObject*>(fixup.Instance)) != fixup.Serial) continue;
        TComponent* component = FindComponentReference(fixup.Name);
        TClass cls = fixup.Prop->PropType->ClassType();
        if (component) {
            // A component of the wrong class is passed over without an error, and the property
            // keeps its value.
            if (cls && component->InheritsFrom(cls)) SetObjectProp(fixup.Instance, *fixup.Prop, component);
            continue;
        }
        // "Form2.Button1" with no Form2 here names another root: it waits for that root.
        const std::size_t dot = fixup.Name.find('.');
        // Names whose first part is the root or one of its components are not passed on: they
        // belong to this description and would not be found in another root.
        if (dot != std::string::npos && !SameIdent(fixup.Name.substr(0, dot), FRoot->Name()) &&
            !FRoot->FindComponent(fixup.Name.substr(0, dot)))
            AddGlobalFixup(FRoot, fixup.Instance, fixup.Prop, fixup.Name.substr(0, dot), fixup.Name.substr(dot + 1));
    }
}

void TReader::DefineProperty(const std::string& name, const std::function<void(TReader&)>& readData,
                             const std::function<void(TWriter&)>&, bool) {
    if (FPropName.empty() || !SameIdent(name, FPropName) || !readData) return;
    // Emptied before the callback runs: that marks the property as found, and leaves the field
    // free if the callback reads further properties.
    FPropName.clear();
    readData(*this);
}

void TReader::DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readData,
                                   const std::function<void(TStream&)>&, bool) {
    if (FPropName.empty() || !SameIdent(name, FPropName) || !readData) return;
    FPropName.clear();
    // The callback gets a separate stream holding just this block, so however much it reads, this
    // reader already stands behind the value.
    TMemoryStream data;
    const std::string bytes = ReadBinary();
    data.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing left the position at the end; without the rewind the callback would find nothing to
    // read.
    data.SetPosition(0);
    readData(data);
}
