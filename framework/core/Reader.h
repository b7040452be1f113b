#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Filer.h"

struct TPropInfo;
struct TTypeInfo;
class TCollection;

// Reads components from a binary component stream: creates each component by its registered
// class name (or finds an inherited one by name), sets the properties the stream holds (the
// others keep their values), binds events to the root's published methods by name, resolves
// references to other components once everything is read, and calls Loaded on every component
// read. A stream that is truncated, has no signature, names an unknown class or property, or
// holds a value of the wrong type raises an EFilerError descendant; components the reader made
// for the failed description are freed.
class TReader : public TFiler {
    TESS_CLASS(TReader)
public:
    explicit TReader(TStream& stream) : TFiler(stream) {}
    TReader(TStream& stream, int bufSize) : TFiler(stream, bufSize) {}

    void ReadSignature();
    // Reads a whole description into `root`, or into a new component of the stored class when
    // `root` is null.
    TComponent* ReadRootComponent(TComponent* root);
    // Components each with its own signature, up to an end-of-list marker, owned by `owner` (also
    // the root for references and methods) and parented to `parent`; `proc` sees each one read.
    void ReadComponents(TComponent* owner, TComponent* parent, const std::function<void(TComponent*)>& proc);
    // The same for a stream that holds one signature before the whole list of components.
    void ReadComponentList(TComponent* owner, TComponent* parent, const std::function<void(TComponent*)>& proc);
    // One component below the root, owned by Owner() and parented to Parent().
    TComponent* ReadComponent(TComponent* component);
    // A component's properties and then its children (TComponent::ReadState calls it).
    void ReadData(TComponent* component);
    void ReadProperty(TPersistent* instance);
    void ReadCollection(TCollection* collection);

    TComponent* Owner() const { return FOwner; }
    void SetOwner(TComponent* owner) { FOwner = owner; }
    TComponent* Parent() const { return FParent; }
    void SetParent(TComponent* parent) { FParent = parent; }

    void DefineProperty(const std::string& name, const std::function<void(TReader&)>& readData,
                        const std::function<void(TWriter&)>& writeData, bool hasData) override;
    void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readData,
                              const std::function<void(TStream&)>& writeData, bool hasData) override;

    std::int64_t Position() const;
    void SetPosition(std::int64_t position);

    // The next value type, without taking it.
    TValueType NextValue();
    TValueType ReadValue();
    // True (and the end marker not yet taken) when the next value is vaNull.
    bool EndOfList();
    void ReadListBegin();
    void ReadListEnd();
    // Each accepts the value types that can hold its kind and raises EReadError for others.
    std::int64_t ReadInteger();
    bool ReadBoolean();
    char ReadChar();
    std::string ReadString();
    std::string ReadIdent();
    double ReadFloat();
    std::string ReadBinary();
    std::int64_t ReadSet(const TTypeInfo& elementType);
    // An integer value of any width, vaInt64 among them.
    std::int64_t ReadInt64() { return ReadInteger(); }
    // Each takes its own value type or an integer.
    float ReadSingle();
    double ReadCurrency();
    double ReadDate();
    // Any string value, as UTF-16 (a narrow one converted from the system code page).
    std::u16string ReadWideString();
    // Takes the next value type, raising EReadError (the position left before it) when it is
    // another.
    void CheckValue(TValueType value);
    // Copies one value of any type, lists and collections whole, to the writer.
    void CopyValue(TWriter& writer);
    // Starts and ends a span in which components read are collected for Loaded and reference
    // fixing; the reading routines start and end their own.
    void BeginReferences();
    void EndReferences();
    // Resolves the references read so far and calls Loaded on the components read.
    void FixupReferences();
    // Without value type: a length byte and that many bytes.
    std::string ReadStr();
    void ReadPrefix(std::uint8_t& flags, int& childPos);
    // Passes over one value of any type.
    void SkipValue();
    void Read(void* buffer, std::int64_t count);

private:
    struct Fixup {
        TPersistent* Instance;
        std::uint64_t Serial;  // to tell the instance from a later object at the same address
        const TPropInfo* Prop;
        std::string Name;
    };

    void ReadPropValue(TPersistent* instance, const TPropInfo& prop);
    void ReadObjectValue(TPersistent* instance, const TPropInfo& prop);
    void ReadMethodValue(TPersistent* instance, const TPropInfo& prop);
    void ResolveReferences();
    TComponent* FindComponentReference(const std::string& name) const;
    std::string ReadBytes(std::int64_t count);
    template <class T> T ReadLE();
    static void SetLoading(TComponent* component, bool on);
    // Resolves references and calls Loaded on everything read; on failure ends their loading state.
    void ReadComponentsInto(TComponent* owner, TComponent* parent, const std::function<void(TComponent*)>& proc,
                            bool signatureEach);
    void FinishLoading();
    void AbandonLoading();
    [[noreturn]] void PropertyError(const std::string& name) const;
    [[noreturn]] void InvalidValue() const;

    TComponent* FOwner = nullptr;
    TComponent* FParent = nullptr;
    std::string FPropName;      // the defined property being looked for, "" once read
    std::vector<TComponent*> FLoaded;
    std::vector<Fixup> FFixups;
    int FDepth = 0;
};
