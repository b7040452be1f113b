// The component-text parser and threads.
#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/Parser.h"
#include "framework/core/Thread.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/FormatArguments.h"
#include "script/lib/bindings/FrameworkNatives.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace classes_rows {

namespace {

using namespace bindings;

// Results are shaped to fit the Pascal type in each heading. TokenFloat is wrapped in
// TExtendedValue and TokenWideString in TWideValue, which mark them as Extended and WideString;
// SourcePos is cast to 32 bits for Longint, while TokenInt goes out uncast as Int64. A new row
// needs the same care, because the heading is only text and does not convert anything itself.
TBindingTable TParserRows() {
    using P = TParser;
    // FloatType, SourceLine and Token have a read shim and no write clause, so scripts can inspect
    // the parser's state but not assign it; NextToken is the call that moves it on. Both rows that
    // hand a stream to the parser natively, Create and HexToBinary, pass it through Required
    // first.
    return {
        Class(&TParser::StaticClass()),
        Method("constructor Create(Stream: TStream);", MakeClassAdaptor<[](TClass cls, TStream* stream) -> TObject* {
                   // The adaptor receives the class the script asked for, which may be a
                   // descendant. Comparing addresses with TParser's own class tells the cases
                   // apart: for a descendant, ConstructObject gets that class and the stream.
                   // Without this test the line below would answer a request for a descendant with
                   // a plain TParser.
                   if (cls != &TParser::StaticClass()) return ConstructObject(cls, stream);
                   // Reached for TParser itself. The new object goes back as a raw pointer and
                   // nothing here keeps or frees it. The lambda names TObject* as its result type
                   // so that this pointer and the one from ConstructObject can leave through the
                   // same return type.
                   return new TParser(Required(stream));
               }>()),
        Method(DestroyHeading, Destructor<P>()),
        Method("procedure CheckToken(T: Char);", MakeMethodAdaptor<[](P* self, char t) { self->CheckToken(t); }>()),
        Method("procedure CheckTokenSymbol(const S: string);",
               MakeMethodAdaptor<[](P* self, const std::string& s) { self->CheckTokenSymbol(s); }>()),
        Method("procedure Error(const Ident: string);", MakeMethodAdaptor<[](P* self, const std::string& s) { self->Error(s); }>()),
        // The framework's ErrorFmt formats the arguments into the message and raises it as Error.
        Method("procedure ErrorFmt(const Ident: string; const Args: array of const);",
               MakeMethodAdaptor<[](P* self, const std::string& s, std::vector<Variant> args) {
                   // FormatArguments turns the script's variants into what Format takes, and the
                   // text is complete before Error sees it. With the Ident '%s expected' and the
                   // Args ['END'], Error receives 'END expected'.
                   self->Error(Format(s, FormatArguments(args)));
               }>()),
        Method("procedure ErrorStr(const Message: string);",
               MakeMethodAdaptor<[](P* self, const std::string& s) { self->ErrorStr(s); }>()),
        Method("procedure HexToBinary(Stream: TStream);",
               MakeMethodAdaptor<[](P* self, TStream* stream) { self->HexToBinary(Required(stream)); }>()),
        Method("function NextToken: Char;", MakeMethodAdaptor<[](P* self) { return self->NextToken(); }>()),
        Method("function SourcePos: Longint;",
               MakeMethodAdaptor<[](P* self) { return static_cast<std::int32_t>(self->SourcePos()); }>()),
        Method("function TokenComponentIdent: string;", MakeMethodAdaptor<[](P* self) { return self->TokenComponentIdent(); }>()),
        Method("function TokenFloat: Extended;", MakeMethodAdaptor<[](P* self) { return TExtendedValue{self->TokenFloat()}; }>()),
        Method("function TokenInt: Int64;", MakeMethodAdaptor<[](P* self) { return self->TokenInt(); }>()),
        Method("function TokenString: string;", MakeMethodAdaptor<[](P* self) { return self->TokenString(); }>()),
        Method("function TokenWideString: WideString;", MakeMethodAdaptor<[](P* self) { return TWideValue{self->TokenWideString()}; }>()),
        Method("function TokenSymbolIs(const S: string): Boolean;",
               MakeMethodAdaptor<[](P* self, const std::string& s) { return self->TokenSymbolIs(s); }>()),
        Shim("function TParser_GetFloatType:Char;", MakeRoutineAdaptor<[] { return ShimSelf<P>()->FloatType(); }>()),
        Property("property FloatType:Char read TParser_GetFloatType;"),
        Shim("function TParser_GetSourceLine:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<P>()->SourceLine(); }>()),
        Property("property SourceLine:Integer read TParser_GetSourceLine;"),
        Shim("function TParser_GetToken:Char;", MakeRoutineAdaptor<[] { return ShimSelf<P>()->Token(); }>()),
        Property("property Token:Char read TParser_GetToken;"),
    };
}

// The constructor passes the class to ConstructObject in every case, with no branch for the base
// class as TParser has. A script can pause and continue a thread either by Suspend and Resume or
// by writing Suspended, which goes to SetSuspended. With FreeOnTerminate set, a thread object
// frees itself when its work ends, so a script must not free it or use it after that.
TBindingTable TThreadRows() {
    using T = TThread;
    // The Type row for the priority enumeration stands ahead of the Priority shims and property,
    // whose headings use TThreadPriority. WaitFor and ThreadID are cast to std::uint32_t because
    // LongWord and THandle are unsigned 32-bit types to scripts.
    return {
        Type(TypeInfos::ThreadPriority),
        Class(&TThread::StaticClass()),
        // Only a descendant with work of its own can be made: TThread itself raises the abstract error.
        Method("constructor Create(CreateSuspended: Boolean);",
               MakeClassAdaptor<[](TClass cls, bool suspended) { return ConstructObject(cls, suspended); }>()),
        Method(DestroyHeading, Destructor<T>()),
        Method("procedure Resume;", MakeMethodAdaptor<[](T* self) { self->Resume(); }>()),
        Method("procedure Suspend;", MakeMethodAdaptor<[](T* self) { self->Suspend(); }>()),
        Method("procedure Terminate;", MakeMethodAdaptor<[](T* self) { self->Terminate(); }>()),
        Method("function WaitFor: LongWord;",
               MakeMethodAdaptor<[](T* self) { return static_cast<std::uint32_t>(self->WaitFor()); }>()),
        Shim("function TThread_GetFreeOnTerminate:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<T>()->FreeOnTerminate(); }>()),
        Shim("procedure TThread_PutFreeOnTerminate(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<T>()->SetFreeOnTerminate(value); }>()),
        Property("property FreeOnTerminate:Boolean read TThread_GetFreeOnTerminate write TThread_PutFreeOnTerminate;"),
        // THandle is 32 bits to scripts; the system's handle values fit in them.
        Shim("function TThread_GetHandle:THandle;", MakeRoutineAdaptor<[] {
                 // The conversion takes two steps: reinterpret_cast turns the handle into an
                 // integer as wide as a pointer, then static_cast keeps the low 32 bits. On a
                 // 64-bit build a direct reinterpret_cast from a pointer to a 32-bit integer does
                 // not compile. A handle of 0x1A4 comes out as 420.
                 return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(ShimSelf<T>()->Handle()));
             }>()),
        Property("property Handle:THandle read TThread_GetHandle;"),
        Shim("function TThread_GetPriority:TThreadPriority;", MakeRoutineAdaptor<[] { return ShimSelf<T>()->Priority(); }>()),
        Shim("procedure TThread_PutPriority(const Value: TThreadPriority);",
             MakeRoutineAdaptor<[](TThreadPriority value) { ShimSelf<T>()->SetPriority(value); }>()),
        Property("property Priority:TThreadPriority read TThread_GetPriority write TThread_PutPriority;"),
        Shim("function TThread_GetSuspended:Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<T>()->Suspended(); }>()),
        Shim("procedure TThread_PutSuspended(const Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<T>()->SetSuspended(value); }>()),
        Property("property Suspended:Boolean read TThread_GetSuspended write TThread_PutSuspended;"),
        Shim("function TThread_GetThreadID:THandle;",
             MakeRoutineAdaptor<[] { return static_cast<std::uint32_t>(ShimSelf<T>()->ThreadID()); }>()),
        Property("property ThreadID:THandle read TThread_GetThreadID;"),
    };
}

}  // namespace

// The parser and thread tables share no types in their headings, so neither depends on the other's
// place.
TBindingTable ParserAndThreadRows() {
    TBindingTable table = TParserRows();
    Append(table, TThreadRows());
    return table;
}

}  // namespace classes_rows
