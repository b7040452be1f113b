// Filers: the readers and writers of component streams.
#include "framework/core/AbstractError.h"
#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/Reader.h"
#include "framework/core/Writer.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/FrameworkNatives.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/UntypedBuffer.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace classes_rows {

namespace {

using namespace bindings;

// "constructor Create(Stream: TStream; BufSize: Integer);" makes a reader or a writer of the
// class named with that buffer size; the filer itself only stands for both.
TObject* CreateFiler(TClass cls, TStream* stream, std::int32_t bufSize) {
    // A nil stream fails here whatever class was named, so no filer is built without a stream.
    TStream& source = Required(stream);
    // The comparisons are for the exact class, not for descent. For TReader with a buffer size of
    // 4096 the result is `new TReader(source, 4096)`, and the next line does the same for a
    // writer.
    if (cls == &TReader::StaticClass()) return new TReader(source, bufSize);
    if (cls == &TWriter::StaticClass()) return new TWriter(source, bufSize);
    // The same constructor heading is registered on TFiler, TReader and TWriter, so a script can
    // name TFiler itself; that is answered with the abstract error rather than with an object.
    if (cls == &TFiler::StaticClass()) throw EAbstractError();
    // Reached only for a class that is none of the three, such as a descendant. It is made through
    // the class reference, so the object is of the class the script named.
    return ConstructObject(cls, stream, bufSize);
}

// Procedure-typed arguments take nil only (NoAddress): the property then has nothing to read or
// write.

constexpr const char* DefinePropertyHeading =
    "procedure DefineProperty(const Name: string;      ReadData: TReaderProc; WriteData: TWriterProc;      HasData: "
    "Boolean); override;";
// ReadData and WriteData share one type in this heading, yet they are still two parameters, and
// the adaptor takes a handle for each. Reader and writer rows both use this text and the one
// above, so an edit changes both classes.
constexpr const char* DefineBinaryPropertyHeading =
    "procedure DefineBinaryProperty(const Name: string;      ReadData, WriteData: TStreamProc;      HasData: Boolean); "
    "override;";

// Instantiated for TReader and TWriter. The lambda captures nothing and so can be a template
// argument, which gives each class its own adaptor with `self` already of the right type. TFiler
// gets no such row: scripts find the method on the two concrete classes.
template <class F>
TVOVTypedAdaptor DefineProperty() {
    return MakeMethodAdaptor<[](F* self, const std::string& name, TVOVHandle read, TVOVHandle write, bool hasData) {
        // Both handles are checked before the filer is called, so a routine passed for either one
        // stops the call with nothing read or written.
        NoAddress(read), NoAddress(write);
        // The braces make empty callbacks, matching the nil the script had to pass. The name and
        // the HasData flag still reach the filer as given.
        self->DefineProperty(name, {}, {}, hasData);
    }>();
}
// Follows DefineProperty, but calls the framework's binary variant, whose callbacks work on a
// stream (TStreamProc) and not on a reader or writer.
template <class F>
TVOVTypedAdaptor DefineBinaryProperty() {
    return MakeMethodAdaptor<[](F* self, const std::string& name, TVOVHandle read, TVOVHandle write, bool hasData) {
        NoAddress(read), NoAddress(write);
        self->DefineBinaryProperty(name, {}, {}, hasData);
    }>();
}

// Registers what readers and writers have in common. The two Type rows come first because later
// headings depend on them: CheckValue, NextValue and ReadValue of the reader name TValueType.
// LookupRoot has no `write` clause, so scripts can only read it, while Root, Ancestor and
// IgnoreChildren can also be set.
TBindingTable TFilerRows() {
    using F = TFiler;
    return {
        Type(TypeInfos::ValueType),
        Type(TypeInfos::FilerFlag),
        Class(&TFiler::StaticClass()),
        Method("constructor Create(Stream: TStream; BufSize: Integer);", MakeClassAdaptor<&CreateFiler>()),
        Method(DestroyHeading, Destructor<F>()),
        Shim("function TFiler_GetRoot:TComponent;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->Root(); }>()),
        Shim("procedure TFiler_PutRoot(const Value: TComponent);",
             MakeRoutineAdaptor<[](TComponent* value) { ShimSelf<F>()->SetRoot(value); }>()),
        Property("property Root:TComponent read TFiler_GetRoot write TFiler_PutRoot;"),
        Shim("function TFiler_GetLookupRoot:TComponent;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->LookupRoot(); }>()),
        Property("property LookupRoot:TComponent read TFiler_GetLookupRoot;"),
        Shim("function TFiler_GetAncestor:TPersistent;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->Ancestor(); }>()),
        Shim("procedure TFiler_PutAncestor(const Value: TPersistent);",
             MakeRoutineAdaptor<[](TPersistent* value) { ShimSelf<F>()->SetAncestor(value); }>()),
        Property("property Ancestor:TPersistent read TFiler_GetAncestor write TFiler_PutAncestor;"),
        Shim("function TFiler_GetIgnoreChildren:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<F>()->IgnoreChildren(); }>()),
        Shim("procedure TFiler_PutIgnoreChildren(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<F>()->SetIgnoreChildren(value); }>()),
        Property("property IgnoreChildren:Boolean read TFiler_GetIgnoreChildren write TFiler_PutIgnoreChildren;"),
    };
}

// The C++ result type decides the layout in which a value reaches the script, so it has to agree
// with the heading. ReadFloat, ReadCurrency and ReadWideString wrap their results in
// TExtendedValue, TCurrencyValue and TWideValue for that reason, and ReadInteger is converted to
// Longint, leaving full 64-bit values to ReadInt64. ReadCollection and CopyValue need an object
// and use Required; ReadComponent and ReadRootComponent let nil through to the reader.
TBindingTable TReaderMethodRows() {
    using R = TReader;
    return {
        Class(&TReader::StaticClass()),
        Method(DestroyHeading, Destructor<R>()),
        Method("procedure BeginReferences;", MakeMethodAdaptor<[](R* self) { self->BeginReferences(); }>()),
        Method("procedure CheckValue(Value: TValueType);", MakeMethodAdaptor<[](R* self, TValueType v) { self->CheckValue(v); }>()),
        Method(DefinePropertyHeading, DefineProperty<R>()),
        Method(DefineBinaryPropertyHeading, DefineBinaryProperty<R>()),
        Method("function EndOfList: Boolean;", MakeMethodAdaptor<[](R* self) { return self->EndOfList(); }>()),
        Method("procedure EndReferences;", MakeMethodAdaptor<[](R* self) { self->EndReferences(); }>()),
        Method("procedure FixupReferences;", MakeMethodAdaptor<[](R* self) { self->FixupReferences(); }>()),
        Method("procedure FlushBuffer; override;", MakeMethodAdaptor<[](R* self) { self->FlushBuffer(); }>()),
        Method("function NextValue: TValueType;", MakeMethodAdaptor<[](R* self) { return self->NextValue(); }>()),
        Method("procedure Read(var Buf; Count: Longint);",
               MakeMethodAdaptor<[](R* self, TVOVUntyped buffer, std::int32_t count) {
                   // FillBuffer stores and returns what the lambda answers, so the `, 0` supplies
                   // a value whatever Read returns. An integer is filled in place, with a count of
                   // at most 4. A text is filled through a temporary string that is written back
                   // only after Read returns, so a failed read leaves the script's text as it was.
                   FillBuffer(buffer, count, [self](void* place, std::int64_t n) { return self->Read(place, n), 0; });
               }>()),
        Method("function ReadBoolean: Boolean;", MakeMethodAdaptor<[](R* self) { return self->ReadBoolean(); }>()),
        Method("function ReadChar: Char;", MakeMethodAdaptor<[](R* self) { return self->ReadChar(); }>()),
        Method("procedure ReadCollection(Collection: TCollection);",
               MakeMethodAdaptor<[](R* self, TCollection* c) { self->ReadCollection(&Required(c)); }>()),
        Method("function ReadComponent(Component: TComponent): TComponent;",
               MakeMethodAdaptor<[](R* self, TComponent* c) { return self->ReadComponent(c); }>()),
        Method("procedure ReadComponents(AOwner, AParent: TComponent;      Proc: TReadComponentsProc);",
               MakeMethodAdaptor<[](R* self, TComponent* owner, TComponent* parent, TVOVHandle proc) {
                   // Refuses a callback before the reader is called; the empty braces in the call
                   // below then stand for the nil.
                   NoAddress(proc);
                   self->ReadComponents(owner, parent, {});
               }>()),
        Method("function ReadFloat: Extended;", MakeMethodAdaptor<[](R* self) { return TExtendedValue{self->ReadFloat()}; }>()),
        Method("function ReadSingle: Single;", MakeMethodAdaptor<[](R* self) { return self->ReadSingle(); }>()),
        Method("function ReadCurrency: Currency;", MakeMethodAdaptor<[](R* self) { return TCurrencyValue{self->ReadCurrency()}; }>()),
        Method("function ReadDate: TDateTime;", MakeMethodAdaptor<[](R* self) { return self->ReadDate(); }>()),
        Method("function ReadIdent: string;", MakeMethodAdaptor<[](R* self) { return self->ReadIdent(); }>()),
        Method("function ReadInteger: Longint;", MakeMethodAdaptor<[](R* self) { return Longint(self->ReadInteger()); }>()),
        Method("function ReadInt64: Int64;", MakeMethodAdaptor<[](R* self) { return self->ReadInt64(); }>()),
        Method("procedure ReadListBegin;", MakeMethodAdaptor<[](R* self) { self->ReadListBegin(); }>()),
        Method("procedure ReadListEnd;", MakeMethodAdaptor<[](R* self) { self->ReadListEnd(); }>()),
        // The flags set travels as its mask.
        Method("procedure ReadPrefix(var Flags: TFilerFlags; var AChildPos: Integer); virtual;",
               MakeMethodAdaptor<[](R* self, TVOVHandle& flags, std::int32_t& childPos) {
                   // The reader works on locals of its own types. The mask starts at 0 whatever
                   // Flags held before, while the position starts from the script's value, so an
                   // AChildPos of 7 comes back as 7 when the reader does not set it.
                   std::uint8_t mask = 0;
                   int pos = childPos;
                   self->ReadPrefix(mask, pos);
                   // Copied back only once ReadPrefix has returned, so a failure inside it leaves
                   // both script variables untouched. A mask with bits 0 and 1 set arrives as 3.
                   flags.Value = mask, childPos = pos;
               }>()),
        Method("function ReadRootComponent(Root: TComponent): TComponent;",
               MakeMethodAdaptor<[](R* self, TComponent* root) { return self->ReadRootComponent(root); }>()),
        Method("procedure ReadSignature;", MakeMethodAdaptor<[](R* self) { self->ReadSignature(); }>()),
        Method("function ReadStr: string;", MakeMethodAdaptor<[](R* self) { return self->ReadStr(); }>()),
        Method("function ReadString: string;", MakeMethodAdaptor<[](R* self) { return self->ReadString(); }>()),
        Method("function ReadWideString: WideString;", MakeMethodAdaptor<[](R* self) { return TWideValue{self->ReadWideString()}; }>()),
        Method("function ReadValue: TValueType;", MakeMethodAdaptor<[](R* self) { return self->ReadValue(); }>()),
        Method("procedure CopyValue(Writer: TWriter);", MakeMethodAdaptor<[](R* self, TWriter* w) { self->CopyValue(Required(w)); }>()),
        Method("constructor Create(Stream: TStream; BufSize: Integer);", MakeClassAdaptor<&CreateFiler>()),
    };
}

// Owner and Parent accept nil, which is handed to the reader as a null pointer. Position is
// converted to Longint because its heading promises a 32-bit number, and the setter takes the same
// width.
TBindingTable TReaderPropertyRows() {
    using R = TReader;
    return {
        Shim("function TReader_GetOwner:TComponent;", MakeRoutineAdaptor<[] { return ShimSelf<R>()->Owner(); }>()),
        Shim("procedure TReader_PutOwner(const Value: TComponent);",
             MakeRoutineAdaptor<[](TComponent* value) { ShimSelf<R>()->SetOwner(value); }>()),
        Property("property Owner:TComponent read TReader_GetOwner write TReader_PutOwner;"),
        Shim("function TReader_GetParent:TComponent;", MakeRoutineAdaptor<[] { return ShimSelf<R>()->Parent(); }>()),
        Shim("procedure TReader_PutParent(const Value: TComponent);",
             MakeRoutineAdaptor<[](TComponent* value) { ShimSelf<R>()->SetParent(value); }>()),
        Property("property Parent:TComponent read TReader_GetParent write TReader_PutParent;"),
        Shim("function TReader_GetPosition:Longint;", MakeRoutineAdaptor<[] { return Longint(ShimSelf<R>()->Position()); }>()),
        Shim("procedure TReader_PutPosition(const Value: Longint);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<R>()->SetPosition(value); }>()),
        Property("property Position:Longint read TReader_GetPosition write TReader_PutPosition;"),
    };
}

// Mirrors the reader: the parameter type picks the layout in which the script's value is read, and
// the lambda unwraps `.Value` or `.Text` for the writer. The two WriteInteger rows share a name
// and differ in width, so each lambda's parameter must keep the type of its own heading, or C++
// would choose the other overload. WriteComponent and WriteRootComponent demand an object, whereas
// WriteCollection passes nil on to the writer.
TBindingTable TWriterRows() {
    using W = TWriter;
    return {
        Class(&TWriter::StaticClass()),
        Method(DestroyHeading, Destructor<W>()),
        Method(DefinePropertyHeading, DefineProperty<W>()),
        Method(DefineBinaryPropertyHeading, DefineBinaryProperty<W>()),
        Method("procedure FlushBuffer; override;", MakeMethodAdaptor<[](W* self) { self->FlushBuffer(); }>()),
        Method("procedure Write(const Buf; Count: Longint);",
               MakeMethodAdaptor<[](W* self, TConstBuffer buffer, std::int32_t count) {
                   // Takes a checked copy before the writer is touched. A count of 3 on the text
                   // "hello" writes "hel", and a count of 5 on an integer fails with nothing
                   // written.
                   const std::string bytes = BufferBytes(buffer, count);
                   // The size equals the count by now, because BufferBytes fails rather than
                   // return fewer bytes. Passing it along with the data also lets zero bytes
                   // inside a text be written.
                   self->Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
               }>()),
        Method("procedure WriteBoolean(Value: Boolean);", MakeMethodAdaptor<[](W* self, bool v) { self->WriteBoolean(v); }>()),
        Method("procedure WriteCollection(Value: TCollection);",
               MakeMethodAdaptor<[](W* self, TCollection* c) { self->WriteCollection(c); }>()),
        Method("procedure WriteComponent(Component: TComponent);",
               MakeMethodAdaptor<[](W* self, TComponent* c) { self->WriteComponent(&Required(c)); }>()),
        Method("procedure WriteChar(Value: Char);", MakeMethodAdaptor<[](W* self, char v) { self->WriteChar(v); }>()),
        Method("procedure WriteDescendent(Root: TComponent; AAncestor: TComponent);",
               MakeMethodAdaptor<[](W* self, TComponent* root, TComponent* ancestor) {
                   // Only the root has to be an object; a nil ancestor goes to the writer as null.
                   self->WriteDescendent(&Required(root), ancestor);
               }>()),
        Method("procedure WriteFloat(const Value: Extended);",
               MakeMethodAdaptor<[](W* self, TExtendedValue v) { self->WriteFloat(v.Value); }>()),
        Method("procedure WriteSingle(const Value: Single);", MakeMethodAdaptor<[](W* self, float v) { self->WriteSingle(v); }>()),
        Method("procedure WriteCurrency(const Value: Currency);",
               MakeMethodAdaptor<[](W* self, TCurrencyValue v) { self->WriteCurrency(v.Value); }>()),
        Method("procedure WriteDate(const Value: TDateTime);", MakeMethodAdaptor<[](W* self, double v) { self->WriteDate(v); }>()),
        Method("procedure WriteIdent(const Ident: string);",
               MakeMethodAdaptor<[](W* self, const std::string& v) { self->WriteIdent(v); }>()),
        Method("procedure WriteInteger(Value: Longint); overload;",
               MakeMethodAdaptor<[](W* self, std::int32_t v) { self->WriteInteger(v); }>()),
        Method("procedure WriteInteger(Value: Int64); overload;",
               MakeMethodAdaptor<[](W* self, std::int64_t v) { self->WriteInteger(v); }>()),
        Method("procedure WriteListBegin;", MakeMethodAdaptor<[](W* self) { self->WriteListBegin(); }>()),
        Method("procedure WriteListEnd;", MakeMethodAdaptor<[](W* self) { self->WriteListEnd(); }>()),
        Method("procedure WriteRootComponent(Root: TComponent);",
               MakeMethodAdaptor<[](W* self, TComponent* root) { self->WriteRootComponent(&Required(root)); }>()),
        Method("procedure WriteSignature;", MakeMethodAdaptor<[](W* self) { self->WriteSignature(); }>()),
        Method("procedure WriteStr(const Value: string);", MakeMethodAdaptor<[](W* self, const std::string& v) { self->WriteStr(v); }>()),
        Method("procedure WriteString(const Value: string);",
               MakeMethodAdaptor<[](W* self, const std::string& v) { self->WriteString(v); }>()),
        Method("procedure WriteWideString(const Value: WideString);",
               MakeMethodAdaptor<[](W* self, const TWideValue& v) { self->WriteWideString(v.Text); }>()),
        Method("constructor Create(Stream: TStream; BufSize: Integer);", MakeClassAdaptor<&CreateFiler>()),
        Shim("function TWriter_GetPosition:Longint;", MakeRoutineAdaptor<[] { return Longint(ShimSelf<W>()->Position()); }>()),
        Shim("procedure TWriter_PutPosition(const Value: Longint);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<W>()->SetPosition(value); }>()),
        Property("property Position:Longint read TWriter_GetPosition write TWriter_PutPosition;"),
        Shim("function TWriter_GetRootAncestor:TComponent;", MakeRoutineAdaptor<[] { return ShimSelf<W>()->RootAncestor(); }>()),
        Shim("procedure TWriter_PutRootAncestor(const Value: TComponent);",
             MakeRoutineAdaptor<[](TComponent* value) { ShimSelf<W>()->SetRootAncestor(value); }>()),
        Property("property RootAncestor:TComponent read TWriter_GetRootAncestor write TWriter_PutRootAncestor;"),
    };
}

}  // namespace

// Joins the filer parts in registration order. TFiler leads because its rows bring the value types
// and the common base on which the reader and writer rows build.
TBindingTable FilerRows() {
    TBindingTable table = TFilerRows();
    Append(table, TReaderMethodRows());
    // Has to follow the reader's method rows directly: these rows name no class of their own, and
    // after the writer's rows they would stand behind the Class row of TWriter.
    Append(table, TReaderPropertyRows());
    Append(table, TWriterRows());
    return table;
}

}  // namespace classes_rows
