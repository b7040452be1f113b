#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Filer.h"

struct TPropInfo;
class TCollection;

// Writes components to a binary component stream: for each component its class name and name,
// every published property whose value differs from its default (nested objects under dotted
// names, collections as item lists), the properties it defines itself, its children, and the
// end markers.
class TWriter : public TFiler {
    TESS_CLASS(TWriter)
public:
    explicit TWriter(TStream& stream) : TFiler(stream) {}
    TWriter(TStream& stream, int bufSize) : TFiler(stream, bufSize) {}

    void WriteSignature();
    // The signature, then `root` and everything it stores.
    void WriteRootComponent(TComponent* root);
    // The signature, then `root` stored against `ancestor` (a component of the ancestor's class
    // holding what the ancestor's own description gives): only values that differ from the
    // ancestor's are written, and a child the ancestor has too is written as inherited.
    void WriteDescendent(TComponent* root, TComponent* ancestor);
    // The ancestor of the root being written, null for a description of its own.
    TComponent* RootAncestor() const { return FRootAncestor; }
    void SetRootAncestor(TComponent* ancestor) { FRootAncestor = ancestor; }
    std::int64_t Position() const;
    void SetPosition(std::int64_t position);
    // One component: prefix, class name, name, properties, children.
    void WriteComponent(TComponent* component);
    void WriteProperties(const TPersistent* instance);
    void WriteCollection(const TCollection* collection);

    void DefineProperty(const std::string& name, const std::function<void(TReader&)>& readData,
                        const std::function<void(TWriter&)>& writeData, bool hasData) override;
    void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readData,
                              const std::function<void(TStream&)>& writeData, bool hasData) override;

    // Values, each with its value type.
    void WriteValue(TValueType type);
    void WriteListBegin() { WriteValue(TValueType::vaList); }
    void WriteListEnd() { WriteValue(TValueType::vaNull); }
    // In the smallest integer type that holds the value.
    void WriteInteger(std::int32_t value) { WriteInteger(std::int64_t{value}); }
    void WriteInteger(std::int64_t value);
    void WriteBoolean(bool value);
    void WriteChar(char value);
    // vaString up to 255 bytes, vaLString beyond.
    void WriteString(std::string_view value);
    void WriteWideString(std::u16string_view value);
    // "False", "True", "nil" and "Null" are written as their own value types.
    void WriteIdent(std::string_view ident);
    void WriteFloat(double value);
    void WriteSingle(float value);
    void WriteCurrency(double value);
    void WriteDate(double value);
    void WriteBinary(std::string_view bytes);
    // A set: the names of its members, then an empty name.
    void WriteSet(std::int64_t mask, const struct TTypeInfo& elementType);

    // Without value type: a length byte and the bytes; more than 255 raise EWriteError.
    void WriteStr(std::string_view text);
    void WritePrefix(std::uint8_t flags, int childPos);
    void Write(const void* buffer, std::int64_t count);

private:
    void WritePropName(std::string_view name);
    void WriteProperty(const TPersistent* instance, const TPropInfo& prop);
    void WriteOrdinal(const TPropInfo& prop, std::int64_t value);
    void WriteFloatProperty(const TPropInfo& prop, double value);
    // `ancestorValue` is the ancestor's object for the property, `hasAncestor` whether the
    // ancestor has the property at all.
    void WriteObjectProperty(const TPropInfo& prop, TObject* value, TObject* ancestorValue, bool hasAncestor);
    std::string ComponentReference(const TComponent* component) const;
    template <class T> void WriteLE(T value);

    // The ancestor's value of the property, when there is an ancestor that has it.
    const TPersistent* AncestorWith(const TPropInfo& prop) const;

    std::string FPropPath;
    TComponent* FRootAncestor = nullptr;
};
