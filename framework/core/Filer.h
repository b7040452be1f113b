#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/Object.h"

class TStream;
class TReader;
class TWriter;
class TComponent;
class TPersistent;

// The value types of the binary component stream, in their stored order.
enum class TValueType : std::uint8_t {
    vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue, vaBinary, vaSet,
    vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString, vaInt64
};
constexpr int ValueTypeCount = 20;

constexpr bool IsIntegerValue(TValueType type) {
    return type == TValueType::vaInt8 || type == TValueType::vaInt16 || type == TValueType::vaInt32 ||
           type == TValueType::vaInt64;
}

// Flags of a component's prefix byte (0xF0 | flags).
enum TFilerFlag : std::uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

// The signature every binary component stream starts with.
inline constexpr char FilerSignature[4] = {'T', 'P', 'F', '0'};

// What reading and writing component streams have in common: the stream, the root component,
// and the declaration of properties stored in a form of their own (DefineProperties).
class TFiler : public TObject {
    TESS_CLASS(TFiler)
public:
    explicit TFiler(TStream& stream) : FStream(stream) {}
    // The filer reads and writes the stream directly, so the buffer size is only kept.
    TFiler(TStream& stream, int bufSize) : FStream(stream), FBufSize(bufSize) {}
    int BufSize() const { return FBufSize; }

    TStream& Stream() const { return FStream; }
    TComponent* Root() const { return FRoot; }
    // The root also becomes the component whose names and methods references are looked up in.
    void SetRoot(TComponent* root) {
        FRoot = root;
        FLookupRoot = root;
    }
    TComponent* LookupRoot() const { return FLookupRoot; }
    // The component whose published methods events are bound to and named by.
    void SetLookupRoot(TComponent* root) { FLookupRoot = root; }

    // The object whose values a descendant is stored against: a value equal to the ancestor's
    // is not written again.
    TPersistent* Ancestor() const { return FAncestor; }
    void SetAncestor(TPersistent* ancestor) { FAncestor = ancestor; }
    // When set, a component is written without its children.
    bool IgnoreChildren() const { return FIgnoreChildren; }
    void SetIgnoreChildren(bool ignore) { FIgnoreChildren = ignore; }

    // The filer holds nothing back from the stream, so there is nothing to flush; kept for
    // callers that hand the stream on after filing.
    void FlushBuffer() {}

    // A property written and read through the filer's own value operations; it is written only
    // when hasData is true.
    virtual void DefineProperty(const std::string& name, const std::function<void(TReader&)>& readData,
                                const std::function<void(TWriter&)>& writeData, bool hasData) = 0;
    // A property held as a block of bytes.
    virtual void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readData,
                                      const std::function<void(TStream&)>& writeData, bool hasData) = 0;

protected:
    TStream& FStream;
    TComponent* FRoot = nullptr;
    TComponent* FLookupRoot = nullptr;
    TPersistent* FAncestor = nullptr;
    bool FIgnoreChildren = false;
    int FBufSize = 4096;
};
