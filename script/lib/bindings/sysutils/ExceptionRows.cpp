// The exception classes, the routines that raise and hand over exceptions, and the routines
// about the process: its command line, its sound, its exit and terminate procedures.
#include "framework/core/ErrorRoutines.h"
#include "framework/core/ExceptionClasses.h"
#include "framework/core/HandledException.h"
#include "framework/core/InterfaceSupport.h"
#include "framework/core/ProcessRoutines.h"
#include "framework/core/ReadWriteSync.h"
#include "framework/core/ResString.h"
#include "framework/core/StringResources.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/CharSets.h"
#include "script/lib/bindings/FormatArguments.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

namespace {

using namespace bindings;
using S = const std::string&;
using TArgs = std::vector<Variant>;

// Every form makes the class the script named, from a message and a help context.
TObject* Made(TClass cls, const std::string& message, std::int32_t helpContext) {
    // The class comes from the script's own call, so this one helper serves Exception and its
    // descendants alike. The braces around helpContext refuse a narrowing conversion at compile
    // time.
    return ConstructObject(cls, std::string(message), int{helpContext});
}
// The variants become format values first, and that temporary list lives until Format has
// returned. With "%d files" and the single argument 3 the message is "3 files". Only the Fmt forms
// come through here, so a percent sign in a message given to plain Create stays as it is.
std::string Formatted(const std::string& format, const TArgs& args) { return Format(format, FormatArguments(args)); }
// No script value is a resource string's record: only nil passes, naming the empty text.
std::string RecordText(TVOVHandle rec) {
    // The check has to run before the load: a non-nil value stops here, and the load below is
    // given nullptr rather than rec, so a script's number is never followed as an address.
    NoAddress(rec);
    return LoadResString(nullptr);
}

// Shim headings have no parameter for the object, so the four shims that read and write
// HelpContext and Message fetch it here. Each Property row names its two shims by their text, so
// renaming a shim means changing the property's heading as well.
sysutils::Exception* ExceptionSelf() { return ShimSelf<sysutils::Exception>(); }

// Gives the five plain Create rows one adaptor. The class arrives as the first argument, so the
// same adaptor makes an EInOutError or an EWin32Error, each with a help context of 0.
TVOVTypedAdaptor PlainCreate() { return MakeClassAdaptor<[](TClass cls, S msg) { return Made(cls, msg, 0); }>(); }

}  // namespace

// Method, Shim and Property rows carry no class of their own and go with the Class row above them,
// so the order of the list matters: a row moved below the next Class row would describe that class
// instead.
TBindingTable ExceptionClassRows() {
    using R = TVOVHandle;
    using I = std::int32_t;
    return {
        Class(&sysutils::Exception::StaticClass()),
        Method("constructor Create(const Msg: string);", PlainCreate()),
        Method("constructor CreateFmt(const Msg: string; const Args: array of const);",
               MakeClassAdaptor<[](TClass cls, S msg, TArgs args) { return Made(cls, Formatted(msg, args), 0); }>()),
        Method("constructor CreateRes(Ident: Integer); overload;",
               MakeClassAdaptor<[](TClass cls, I ident) { return Made(cls, LoadStr(ident), 0); }>()),
        Method("constructor CreateRes(ResStringRec: PResStringRec); overload;",
               MakeClassAdaptor<[](TClass cls, R rec) { return Made(cls, RecordText(rec), 0); }>()),
        Method("constructor CreateResFmt(Ident: Integer; const Args: array of const); overload;",
               MakeClassAdaptor<[](TClass cls, I ident, TArgs args) { return Made(cls, Formatted(LoadStr(ident), args), 0); }>()),
        Method("constructor CreateResFmt(ResStringRec: PResStringRec; const Args: array of const); overload;",
               MakeClassAdaptor<[](TClass cls, R rec, TArgs args) { return Made(cls, Formatted(RecordText(rec), args), 0); }>()),
        Method("constructor CreateHelp(const Msg: string; AHelpContext: Integer);",
               MakeClassAdaptor<[](TClass cls, S msg, I help) { return Made(cls, msg, help); }>()),
        Method("constructor CreateFmtHelp(const Msg: string; const Args: array of const;      AHelpContext: Integer);",
               MakeClassAdaptor<[](TClass cls, S msg, TArgs args, I help) { return Made(cls, Formatted(msg, args), help); }>()),
        Method("constructor CreateResHelp(Ident: Integer; AHelpContext: Integer); overload;",
               MakeClassAdaptor<[](TClass cls, I ident, I help) { return Made(cls, LoadStr(ident), help); }>()),
        Method("constructor CreateResHelp(ResStringRec: PResStringRec; AHelpContext: Integer); overload;",
               MakeClassAdaptor<[](TClass cls, R rec, I help) { return Made(cls, RecordText(rec), help); }>()),
        Method("constructor CreateResFmtHelp(ResStringRec: PResStringRec; const Args: array of const;      AHelpContext: Integer); overload;",
               MakeClassAdaptor<[](TClass cls, R rec, TArgs args, I help) { return Made(cls, Formatted(RecordText(rec), args), help); }>()),
        Method("constructor CreateResFmtHelp(Ident: Integer; const Args: array of const;      AHelpContext: Integer); overload;",
               MakeClassAdaptor<[](TClass cls, I ident, TArgs args, I help) {
                   return Made(cls, Formatted(LoadStr(ident), args), help);
               }>()),
        Shim("function Exception_ReadHelpContext:Integer;", MakeRoutineAdaptor<[] { return ExceptionSelf()->HelpContext(); }>()),
        Shim("procedure Exception_WriteHelpContext(const Value: Integer);",
             MakeRoutineAdaptor<[](I value) { ExceptionSelf()->SetHelpContext(value); }>()),
        Property("property HelpContext:Integer read Exception_ReadHelpContext write Exception_WriteHelpContext;"),
        Shim("function Exception_ReadMessage:String;", MakeRoutineAdaptor<[] { return ExceptionSelf()->Message(); }>()),
        Shim("procedure Exception_WriteMessage(const Value: String);", MakeRoutineAdaptor<[](S value) { ExceptionSelf()->SetMessage(value); }>()),
        Property("property Message:String read Exception_ReadMessage write Exception_WriteMessage;"),
        Class(&sysutils::EHeapException::StaticClass()),
        // The memory goes back with the object, and the object's owner frees it: the engine a
        // script's object, the handled-exception record ExceptObject's.
        Method("procedure FreeInstance; override;", MakeMethodAdaptor<[](sysutils::EHeapException*) {}>()),
        Method("constructor Create(const Msg: string);", PlainCreate()),
        Class(&sysutils::EInOutError::StaticClass()),
        Method("constructor Create(const Msg: string);", PlainCreate()),
        Class(&sysutils::EExternal::StaticClass()),
        Method("constructor Create(const Msg: string);", PlainCreate()),
        Class(&sysutils::EWin32Error::StaticClass()),
        Method("constructor Create(const Msg: string);", PlainCreate()),
    };
}

// The script passes the error code itself, unlike RaiseLastWin32Error in ProcessEndRows, whose
// heading has no code to pass.
TBindingTable SystemErrorRows() {
    return {
        Routine("function SysErrorMessage(ErrorCode: Integer): string;",
                MakeRoutineAdaptor<[](std::int32_t code) { return SysErrorMessage(code); }>()),
    };
}

TBindingTable ErrorRows() {
    // ExceptObject's lambda spells out its return type so that the adaptor sees a plain TObject
    // pointer, as the heading says, whatever class of pointer the framework returns. ExceptAddr
    // answers nil at all times, and ShowException passes nullptr on in place of the script's
    // address.
    return {
        Routine("function ExceptObject: TObject;", MakeRoutineAdaptor<[]() -> TObject* { return ExceptObject(); }>()),
        Routine("function ExceptAddr: Pointer;", MakeRoutineAdaptor<[] { return TVOVHandle{0}; }>()),
        // The address takes no part in the text: it is never read.
        Routine("function ExceptionErrorMessage(ExceptObject: TObject; ExceptAddr: Pointer; Buffer: PChar;  Size: Integer): Integer;",
                MakeRoutineAdaptor<[](TObject* object, TVOVHandle, TVOVCharBuffer& buffer, std::int32_t size) {
                    // Reserve makes room for the same size that is passed as the limit, so the two
                    // must stay equal: a larger limit would let the text run past the reserved
                    // room.
                    return ExceptionErrorMessage(object, nullptr, buffer.Reserve(size), size);
                }>()),
        Routine("procedure ShowException(ExceptObject: TObject; ExceptAddr: Pointer);",
                MakeRoutineAdaptor<[](TObject* object, TVOVHandle) { ShowException(object, nullptr); }>()),
        Routine("procedure Abort;", MakeRoutineAdaptor<[] { Abort(); }>()),
        Routine("procedure OutOfMemoryError;", MakeRoutineAdaptor<[] { OutOfMemoryError(); }>()),
        Routine("procedure Beep;", MakeRoutineAdaptor<[] { Beep(); }>()),
    };
}

TBindingTable CommandLineRows() {
    // The characters in Chars are those that may introduce a switch: with '-' and '/' in the set,
    // the name "log" is found as -log or /log.
    return {
        Routine("function FindCmdLineSwitch(const Switch: string; Chars: TSysCharSet; IgnoreCase: Boolean): Boolean;",
                MakeRoutineAdaptor<[](S name, TSysCharSet chars, bool ignoreCase) {
                    // With ignoreCase true, "LOG" also matches -log; with false the case has to
                    // agree.
                    return FindCmdLineSwitch(name, chars, ignoreCase);
                }>()),
        // The engine's call frees the object in the script's own variable and empties that
        // variable, as the framework's form does with a C++ variable: the engine alone knows every
        // script value standing for the object. The adaptor only checks the heading.
        EngineRoutine("procedure FreeAndNil(var Obj);", MakeRoutineAdaptor<[](TVOVUntyped) {}>(),
                      TVOVFrameworkRoutine::frFreeAndNil),
        // The engine hands an untyped out parameter over as an interface variable.
        Routine("function Supports(const Instance: IUnknown; const IID: TGUID; out Intf): Boolean; overload;",
                MakeRoutineAdaptor<[](IInterface* instance, const TGUID& iid, IInterface*& intf) {
                    // The interface comes back through the reference to the script's variable,
                    // while the Boolean is the routine's result, so intf must remain a reference
                    // to a pointer.
                    return Supports(instance, iid, intf);
                }>()),
        Routine("function Supports(Instance: TObject; const IID: TGUID; out Inst): Boolean; overload;",
                MakeRoutineAdaptor<[](TObject* instance, const TGUID& iid, IInterface*& intf) {
                    // The two overloads differ only in their first parameter, and its C++ type,
                    // TObject or IInterface, also picks the framework routine called here.
                    return Supports(instance, iid, intf);
                }>()),
    };
}

TBindingTable ProcessEndRows() {
    // The BOOL alias stands ahead of the Win32Check heading that uses it, and Win32Check's lambda
    // takes a C++ bool to match. AddTerminateProc registers nothing: NoAddress lets only nil by,
    // and the adaptor then ends. GDAL's zero is written as a 32-bit unsigned value because the
    // adaptor takes its result type from the lambda, and a bare 0 would make it a signed int
    // rather than a LongWord.
    return {
        // Scripts hold the system's Boolean as their own: true or false.
        TypeAlias("BOOL", "Boolean"),
        Routine("procedure RaiseLastWin32Error;", MakeRoutineAdaptor<[] { RaiseLastWin32Error(); }>()),
        Routine("function Win32Check(RetVal: BOOL): BOOL;", MakeRoutineAdaptor<[](bool retVal) { return Win32Check(retVal); }>()),
        Routine("procedure AddTerminateProc(TermProc: TTerminateProc);",
                MakeRoutineAdaptor<[](TVOVHandle proc) { NoAddress(proc); }>()),
        Routine("function CallTerminateProcs: Boolean;", MakeRoutineAdaptor<[] { return CallTerminateProcs(); }>()),
        // Names kept for scripts written against them; they stand for nothing the system does.
        Routine("function GDAL: LongWord;", MakeRoutineAdaptor<[] { return std::uint32_t{0}; }>()),
        Routine("procedure RCS;", MakeRoutineAdaptor<[] {}>()),
        Routine("procedure RPR;", MakeRoutineAdaptor<[] {}>()),
    };
}

TBindingTable SynchronizerRows() {
    using TSync = TMultiReadExclusiveWriteSynchronizer;
    // Begin and End calls go straight to the object, and nothing here pairs them for the script. A
    // script has to match each BeginRead with an EndRead and each BeginWrite with an EndWrite,
    // best in a finally block, since a lock left held keeps other threads waiting.
    return {
        Class(&TSync::StaticClass()),
        Method(PlainCreateHeading, PlainConstructor()),
        Method(DestroyHeading, Destructor<TSync>()),
        Method("procedure BeginRead;", MakeMethodAdaptor<[](TSync* self) { self->BeginRead(); }>()),
        Method("procedure EndRead;", MakeMethodAdaptor<[](TSync* self) { self->EndRead(); }>()),
        Method("procedure BeginWrite;", MakeMethodAdaptor<[](TSync* self) { self->BeginWrite(); }>()),
        Method("procedure EndWrite;", MakeMethodAdaptor<[](TSync* self) { self->EndWrite(); }>()),
    };
}

}  // namespace sysutils_rows
