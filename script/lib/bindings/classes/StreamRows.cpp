// Streams: the root, handle and file streams, memory, string and resource streams, and the
// adapter the system reads a stream through.
#include "framework/core/CustomMemoryStream.h"
#include "framework/core/FileStream.h"
#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ResourceStream.h"
#include "framework/core/Stream.h"
#include "framework/core/StreamAdapter.h"
#include "framework/core/StringStream.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/UntypedBuffer.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace classes_rows {

namespace {

using namespace bindings;

// Origins as scripts number them (SoFromBeginning, SoFromCurrent, SoFromEnd).
TSeekOrigin OriginOf(std::uint16_t origin) {
    // The parameter is unsigned, so one upper bound is enough: 0, 1 and 2 pass, and 3 is refused.
    // Without the check the cast below would make an origin that has no name.
    if (origin > 2) AdaptorIncompatibleTypes();
    // The cast relies on TSeekOrigin numbering its values just as scripts do. Reordering that
    // enumeration would silently change what scripts seek from.
    return static_cast<TSeekOrigin>(origin);
}

// Shared by the stream classes that list a Read of their own. FillBuffer supplies the place and
// the length, and the lambda does the actual read, so no pointer from the script is used directly.
// The count is brought to the script's 32-bit Longint at the end.
template <class T>
std::int32_t ReadInto(T* self, TVOVUntyped buffer, std::int32_t count) {
    return Longint(FillBuffer(buffer, count, [self](void* place, std::int64_t n) { return self->Read(place, n); }));
}
// Shared by the classes that list a Write of their own. The data is first taken out of the
// script's buffer as a string of bytes, and the stream is then given that string's length and not
// the raw count.
template <class T>
std::int32_t WriteFrom(T* self, TConstBuffer buffer, std::int32_t count) {
    // The bytes are kept in a named variable because Write gets only a pointer to them, which must
    // stay valid until the call returns.
    const std::string bytes = BufferBytes(buffer, count);
    return Longint(self->Write(bytes.data(), static_cast<std::int64_t>(bytes.size())));
}
// The offset is signed, so a script can move backwards. With 100 bytes in the stream, offset -4
// and origin 2 lead to position 96. The origin is checked before the stream is asked to move.
template <class T>
std::int32_t SeekIn(T* self, std::int32_t offset, std::uint16_t origin) {
    return Longint(self->Seek(offset, OriginOf(origin)));
}

// These three headings are kept in one place because several classes repeat them word for word. A
// class lists just the ones it needs: the resource stream, for one, takes Write alone.
constexpr const char* ReadHeading = "function Read(var Buffer; Count: Longint): Longint; override;";
constexpr const char* WriteHeading = "function Write(const Buffer; Count: Longint): Longint; override;";
constexpr const char* SeekHeading = "function Seek(Offset: Longint; Origin: Word): Longint; override;";

// The class row comes first and the members after it belong to that class. Position and Size are
// each built from two shims and a property row that names them, so the names in the three texts
// must agree. A shim takes no object parameter and fetches its object through ShimSelf.
TBindingTable TStreamRows() {
    return {
        Class(&TStream::StaticClass()),
        Method("procedure ReadBuffer(var Buffer; Count: Longint);",
               MakeMethodAdaptor<[](TStream* self, TVOVUntyped buffer, std::int32_t count) {
                   // FillBuffer wants a number back from the lambda, but ReadBuffer has none to
                   // give, so the comma expression supplies 0. The result of FillBuffer is not
                   // used, because the script routine is a procedure.
                   FillBuffer(buffer, count, [self](void* place, std::int64_t n) { return self->ReadBuffer(place, n), 0; });
               }>()),
        Method("procedure WriteBuffer(const Buffer; Count: Longint);",
               MakeMethodAdaptor<[](TStream* self, TConstBuffer buffer, std::int32_t count) {
                   // As in WriteFrom, the copy must outlive the call that reads through its
                   // pointer.
                   const std::string bytes = BufferBytes(buffer, count);
                   self->WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
               }>()),
        Method("function CopyFrom(Source: TStream; Count: Longint): Longint;",
               MakeMethodAdaptor<[](TStream* self, TStream* source, std::int32_t count) {
                   // Count is passed on unchanged, zero and negative values included, so their
                   // meaning is left to the framework's CopyFrom. The number of bytes copied is
                   // cut to a Longint for the script.
                   return Longint(self->CopyFrom(Required(source), count));
               }>()),
        Method("function ReadComponent(Instance: TComponent): TComponent;",
               MakeMethodAdaptor<[](TStream* self, TComponent* instance) { return self->ReadComponent(instance); }>()),
        Method("function ReadComponentRes(Instance: TComponent): TComponent;",
               MakeMethodAdaptor<[](TStream* self, TComponent* instance) { return self->ReadComponentRes(instance); }>()),
        Method("procedure WriteComponent(Instance: TComponent);",
               MakeMethodAdaptor<[](TStream* self, TComponent* instance) { self->WriteComponent(&Required(instance)); }>()),
        Method("procedure WriteComponentRes(const ResName: string; Instance: TComponent);",
               MakeMethodAdaptor<[](TStream* self, const std::string& name, TComponent* instance) {
                   self->WriteComponentRes(name, &Required(instance));
               }>()),
        Method("procedure WriteDescendent(Instance, Ancestor: TComponent);",
               MakeMethodAdaptor<[](TStream* self, TComponent* instance, TComponent* ancestor) {
                   // Only the instance goes through Required. The ancestor is handed on as it
                   // comes, so a nil ancestor reaches the framework as null.
                   self->WriteDescendent(&Required(instance), ancestor);
               }>()),
        Method("procedure WriteDescendentRes(const ResName: string; Instance, Ancestor: TComponent);",
               MakeMethodAdaptor<[](TStream* self, const std::string& name, TComponent* instance, TComponent* ancestor) {
                   self->WriteDescendentRes(name, &Required(instance), ancestor);
               }>()),
        Method("procedure WriteResourceHeader(const ResName: string; out FixupInfo: Integer);",
               MakeMethodAdaptor<[](TStream* self, const std::string& name, std::int32_t& fixup) {
                   // The variable is the script's own and receives the value that
                   // FixupResourceHeader needs later. The script therefore writes the header
                   // first, then the contents, and passes the same number back last.
                   self->WriteResourceHeader(name, fixup);
               }>()),
        Method("procedure FixupResourceHeader(FixupInfo: Integer);",
               MakeMethodAdaptor<[](TStream* self, std::int32_t fixup) { self->FixupResourceHeader(fixup); }>()),
        Method("procedure ReadResHeader;", MakeMethodAdaptor<[](TStream* self) { self->ReadResHeader(); }>()),
        Method(PlainCreateHeading, PlainConstructor()),
        Shim("function TStream_GetPosition:Longint;", MakeRoutineAdaptor<[] { return Longint(ShimSelf<TStream>()->Position()); }>()),
        Shim("procedure TStream_PutPosition(const Value: Longint);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<TStream>()->SetPosition(value); }>()),
        Property("property Position:Longint read TStream_GetPosition write TStream_PutPosition;"),
        Shim("function TStream_GetSize:Longint;", MakeRoutineAdaptor<[] { return Longint(ShimSelf<TStream>()->Size()); }>()),
        Shim("procedure TStream_PutSize(const Value: Longint);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<TStream>()->SetSize(value); }>()),
        Property("property Size:Longint read TStream_GetSize write TStream_PutSize;"),
    };
}

// Two classes share this table, and each Class row starts a new group: the members after it belong
// to that class until the next one. THandleStream comes before TFileStream, its descendant.
TBindingTable HandleStreamRows() {
    using H = THandleStream;
    return {
        Class(&THandleStream::StaticClass()),
        Method("constructor Create(AHandle: Integer);", MakeClassAdaptor<[](TClass cls, std::int32_t handle) -> TObject* {
                   // The constructor may be called for a descendant class. In that case
                   // ConstructObject builds an object of the class asked for, since the direct new
                   // below could only ever give a plain THandleStream. The lambda's return type is
                   // spelled out so that both ways out give the adaptor the same type.
                   if (cls != &THandleStream::StaticClass()) return ConstructObject(cls, handle);
                   return new THandleStream(handle);
               }>()),
        Method(ReadHeading, MakeMethodAdaptor<&ReadInto<H>>()),
        Method(WriteHeading, MakeMethodAdaptor<&WriteFrom<H>>()),
        Method(SeekHeading, MakeMethodAdaptor<&SeekIn<H>>()),
        Shim("function THandleStream_GetHandle:Integer;",
             MakeRoutineAdaptor<[] { return static_cast<std::int32_t>(ShimSelf<H>()->Handle()); }>()),
        Property("property Handle:Integer read THandleStream_GetHandle;"),
        Class(&TFileStream::StaticClass()),
        Method("constructor Create(const FileName: string; Mode: Word);",
               MakeClassAdaptor<[](TClass cls, const std::string& name, std::uint16_t mode) -> TObject* {
                   // The same choice as for THandleStream. The mode arrives as a 16-bit Word and
                   // is widened to unsigned for ConstructObject, and the braces make sure that the
                   // conversion cannot lose bits.
                   if (cls != &TFileStream::StaticClass()) return ConstructObject(cls, name, unsigned{mode});
                   return new TFileStream(name, mode);
               }>()),
        Method(DestroyHeading, Destructor<TFileStream>()),
    };
}

// Reading, seeking and saving are listed with the custom class, while loading, clearing, resizing
// and writing come with TMemoryStream. The number that Memory gives is a snapshot: the block can
// move when the stream grows or is cleared, so a number kept from before may no longer match.
TBindingTable MemoryStreamRows() {
    using C = TCustomMemoryStream;
    using M = TMemoryStream;
    return {
        Class(&TCustomMemoryStream::StaticClass()),
        Method(ReadHeading, MakeMethodAdaptor<&ReadInto<C>>()),
        Method(SeekHeading, MakeMethodAdaptor<&SeekIn<C>>()),
        Method("procedure SaveToStream(Stream: TStream);",
               MakeMethodAdaptor<[](C* self, TStream* stream) { self->SaveToStream(Required(stream)); }>()),
        Method("procedure SaveToFile(const FileName: string);",
               MakeMethodAdaptor<[](C* self, const std::string& name) { self->SaveToFile(name); }>()),
        Method(PlainCreateHeading, PlainConstructor()),
        // The block's address, as a number scripts may keep and compare.
        Shim("function TCustomMemoryStream_GetMemory:Pointer;",
             MakeRoutineAdaptor<[] { return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<C>()->Memory())}; }>()),
        Property("property Memory:Pointer read TCustomMemoryStream_GetMemory;"),
        Class(&TMemoryStream::StaticClass()),
        Method(DestroyHeading, Destructor<M>()),
        Method("procedure Clear;", MakeMethodAdaptor<[](M* self) { self->Clear(); }>()),
        Method("procedure LoadFromStream(Stream: TStream);",
               MakeMethodAdaptor<[](M* self, TStream* stream) { self->LoadFromStream(Required(stream)); }>()),
        Method("procedure LoadFromFile(const FileName: string);",
               MakeMethodAdaptor<[](M* self, const std::string& name) { self->LoadFromFile(name); }>()),
        Method("procedure SetSize(NewSize: Longint); override;",
               MakeMethodAdaptor<[](M* self, std::int32_t size) { self->SetSize(size); }>()),
        Method(WriteHeading, MakeMethodAdaptor<&WriteFrom<M>>()),
        Method(PlainCreateHeading, PlainConstructor()),
    };
}

// The string stream lists all three of the shared headings. Its ReadString and WriteString pass
// text directly and so need none of the buffer handling that Read and Write go through.
TBindingTable StringAndResourceStreamRows() {
    using S = TStringStream;
    using R = TResourceStream;
    return {
        Class(&TStringStream::StaticClass()),
        Method("constructor Create(const AString: string);",
               MakeClassAdaptor<[](TClass cls, const std::string& text) -> TObject* {
                   // A descendant is built through its own class, and only TStringStream itself is
                   // made directly.
                   if (cls != &TStringStream::StaticClass()) return ConstructObject(cls, text);
                   return new TStringStream(text);
               }>()),
        Method(ReadHeading, MakeMethodAdaptor<&ReadInto<S>>()),
        Method("function ReadString(Count: Longint): string;",
               MakeMethodAdaptor<[](S* self, std::int32_t count) { return self->ReadString(count); }>()),
        Method(SeekHeading, MakeMethodAdaptor<&SeekIn<S>>()),
        Method(WriteHeading, MakeMethodAdaptor<&WriteFrom<S>>()),
        Method("procedure WriteString(const AString: string);",
               MakeMethodAdaptor<[](S* self, const std::string& text) { self->WriteString(text); }>()),
        Shim("function TStringStream_GetDataString:String;", MakeRoutineAdaptor<[] { return ShimSelf<S>()->DataString(); }>()),
        Property("property DataString:String read TStringStream_GetDataString;"),
        Class(&TResourceStream::StaticClass()),
        Method("constructor Create(Instance: THandle; const ResName: string; ResType: PChar);",
               MakeClassAdaptor<[](TClass, std::uint32_t instance, const std::string& name, const std::string& type) -> TObject* {
                   // The resource type is passed as a pointer into the script's text, which stays
                   // alive until the constructor returns. OwnModule turns the handle into the
                   // module to look in, as it does for ReadComponentResEx.
                   return new TResourceStream(OwnModule(instance), name, type.c_str());
               }>()),
        Method("constructor CreateFromID(Instance: THandle; ResID: Integer; ResType: PChar);",
               MakeClassAdaptor<[](TClass, std::uint32_t instance, std::int32_t id, const std::string& type) -> TObject* {
                   // A C++ constructor cannot have a name of its own, so the second script
                   // constructor goes to a static function that returns the new stream. The
                   // resource is given by number here and not by name.
                   return TResourceStream::CreateFromID(OwnModule(instance), id, type.c_str());
               }>()),
        Method(DestroyHeading, Destructor<R>()),
        Method(WriteHeading, MakeMethodAdaptor<&WriteFrom<R>>()),
    };
}

// The adapter's methods answer in the stream interface's result codes (HResult is an Integer). Its buffers and result
// places are raw addresses, so only nil passes (and the adapter answers that it got no place).
IStreamInterface* StreamInterfaceOf(TObject* object) {
    // Nil is a valid argument and stays null, so the adapter can answer it with a result code of
    // its own.
    if (!object) return nullptr;
    // The cast looks at the object's real class, since a TObject need not offer the stream
    // interface. Testing the result separately keeps an object of the wrong kind from being taken
    // for nil.
    auto* stream = dynamic_cast<IStreamInterface*>(object);
    if (!stream) AdaptorIncompatibleTypes();
    return stream;
}

// The ownership type comes first because the property at the end names it. Largeint values travel
// as TVOVHandle, whose Value is wide enough for 64 bits, and are cast to unsigned where the
// adapter wants a size or an offset. Results go back as the adapter's codes, without being turned
// into exceptions here.
TBindingTable StreamAdapterRows() {
    using A = TStreamAdapter;
    return {
        Type(TypeInfos::StreamOwnership),
        Class(&TStreamAdapter::StaticClass()),
        Method(DestroyHeading, Destructor<A>()),
        Method("function Read(pv: Pointer; cb: Longint; pcbRead: PLongint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TVOVHandle pv, std::int32_t cb, TVOVHandle read) {
                   // Both places are checked before the adapter is called, and null is then passed
                   // for each of them. The count is still converted to unsigned, so -1 would
                   // arrive as 4294967295.
                   NoAddress(pv), NoAddress(read);
                   return (self->Read(nullptr, static_cast<std::uint32_t>(cb), nullptr));
               }>()),
        Method("function Write(pv: Pointer; cb: Longint; pcbWritten: PLongint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TVOVHandle pv, std::int32_t cb, TVOVHandle written) {
                   NoAddress(pv), NoAddress(written);
                   return (self->Write(nullptr, static_cast<std::uint32_t>(cb), nullptr));
               }>()),
        Method("function Seek(dlibMove: Largeint; dwOrigin: Longint;      out libNewPosition: Largeint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TVOVHandle move, std::int32_t origin, TVOVHandle& position) {
                   // The new position is collected in a local variable that starts at 0, so the
                   // script gets a defined number even if Seek fails without storing one.
                   std::uint64_t at = 0;
                   // The distance stays signed, as a move may go backwards, while the origin is
                   // passed on as an unsigned number for the adapter to judge. OriginOf is not
                   // used here, so a bad origin is answered by a result code.
                   const std::int32_t result = self->Seek(move.Value, static_cast<std::uint32_t>(origin), &at);
                   position.Value = static_cast<std::int64_t>(at);
                   return (result);
               }>()),
        Method("function SetSize(libNewSize: Largeint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TVOVHandle size) { return (self->SetSize(static_cast<std::uint64_t>(size.Value))); }>()),
        Method("function CopyTo(stm: IStream; cb: Largeint; out cbRead: Largeint;      out cbWritten: Largeint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TObject* dest, TVOVHandle count, TVOVHandle& read, TVOVHandle& written) {
                   // Both counters start at 0 and are copied back whatever the result is, so a
                   // failed copy still leaves defined values in the script's variables.
                   std::uint64_t r = 0, w = 0;
                   // The target is turned into its stream interface first. An object without one
                   // is refused before any data moves, while nil goes on to the adapter as null.
                   const std::int32_t result = self->CopyTo(StreamInterfaceOf(dest), static_cast<std::uint64_t>(count.Value), &r, &w);
                   read.Value = static_cast<std::int64_t>(r), written.Value = static_cast<std::int64_t>(w);
                   return (result);
               }>()),
        Method("function Commit(grfCommitFlags: Longint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, std::int32_t flags) { return (self->Commit(static_cast<std::uint32_t>(flags))); }>()),
        Method("function Revert: HResult; virtual; stdcall;", MakeMethodAdaptor<[](A* self) { return (self->Revert()); }>()),
        Method("function LockRegion(libOffset: Largeint; cb: Largeint;      dwLockType: Longint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TVOVHandle offset, TVOVHandle cb, std::int32_t type) {
                   // Offset and length are both 64-bit numbers, so a swap would go unnoticed by
                   // the compiler. They follow the heading's order, as they do in UnlockRegion.
                   return (self->LockRegion(static_cast<std::uint64_t>(offset.Value), static_cast<std::uint64_t>(cb.Value),
                                                static_cast<std::uint32_t>(type)));
               }>()),
        Method("function UnlockRegion(libOffset: Largeint; cb: Largeint;      dwLockType: Longint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TVOVHandle offset, TVOVHandle cb, std::int32_t type) {
                   return (self->UnlockRegion(static_cast<std::uint64_t>(offset.Value), static_cast<std::uint64_t>(cb.Value),
                                                  static_cast<std::uint32_t>(type)));
               }>()),
        // Scripts have no place for the statistics record: its size comes back in the variable.
        Method("function Stat(out statstg: TStatStg;      grfStatFlag: Longint): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TVOVHandle& stat, std::int32_t flags) {
                   // The braces clear the record, so the size reported below is 0 if Stat fails
                   // without filling it in.
                   TStatStg record{};
                   const std::int32_t result = self->Stat(&record, static_cast<std::uint32_t>(flags));
                   stat.Value = static_cast<std::int64_t>(record.Size);
                   return (result);
               }>()),
        Method("function Clone(out stm: IStream): HResult; virtual; stdcall;",
               MakeMethodAdaptor<[](A* self, TVOVHandle& clone) {
                   // Starts as null so that the test below can tell whether Clone really made an
                   // object, whatever its result code says.
                   IStreamInterface* made = nullptr;
                   const std::int32_t result = self->Clone(&made);
                   // Clone hands over a reference that the caller has to give back. The script has
                   // no place to keep the interface, so the reference is released at once.
                   if (made) made->Release();
                   // The variable is set to 0, so the script never holds the address of the clone
                   // that was just released. The result code of Clone is still returned unchanged.
                   clone.Value = 0;
                   return (result);
               }>()),
        Shim("function TStreamAdapter_GetStream:TStream;", MakeRoutineAdaptor<[] { return ShimSelf<A>()->Stream(); }>()),
        Property("property Stream:TStream read TStreamAdapter_GetStream;"),
        Shim("function TStreamAdapter_GetStreamOwnership:TStreamOwnership;",
             MakeRoutineAdaptor<[] { return ShimSelf<A>()->StreamOwnership(); }>()),
        Shim("procedure TStreamAdapter_PutStreamOwnership(const Value: TStreamOwnership);",
             MakeRoutineAdaptor<[](TStreamOwnership value) { ShimSelf<A>()->SetStreamOwnership(value); }>()),
        Property("property StreamOwnership:TStreamOwnership read TStreamAdapter_GetStreamOwnership write "
                 "TStreamAdapter_PutStreamOwnership;"),
    };
}

}  // namespace

// The groups are joined with TStream first, so that the base class stands in the table before the
// classes that build on it. The adapter comes last, and its Stream property names TStream too. A
// new group belongs behind the classes that its headings mention.
TBindingTable StreamRows() {
    TBindingTable table = TStreamRows();
    Append(table, HandleStreamRows());
    Append(table, MemoryStreamRows());
    Append(table, StringAndResourceStreamRows());
    Append(table, StreamAdapterRows());
    return table;
}

}  // namespace classes_rows
