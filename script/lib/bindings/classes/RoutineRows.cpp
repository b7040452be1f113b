// The class library's routines: the class and component registries, integer names, stored
// descriptions in resources and files, references between roots, the conversions between the
// binary and text forms, and the text helpers.
#include "framework/core/Collection.h"
#include "framework/core/ComponentRegistry.h"
#include "framework/core/GlobalFixups.h"
#include "framework/core/ClassRegistry.h"
#include "framework/core/IdentMaps.h"
#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/ModuleResources.h"
#include "framework/core/ObjectText.h"
#include "framework/core/Resources.h"
#include "framework/core/Strings.h"
#include "framework/core/TextRoutines.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/CharSets.h"
#include "script/lib/bindings/ClassArrays.h"
#include "script/lib/bindings/UntypedBuffer.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace classes_rows {

namespace {

using namespace bindings;

// Entries of an identifier map: scripts have no values of the entry type, so the map they pass
// holds none the framework could read.
struct TIdentMapArg {};

}  // namespace

}  // namespace classes_rows

// Binds TIdentMapArg to the script side. The specialization stands outside classes_rows because
// C++ allows it only in a namespace that encloses adaptor_detail, which is why that namespace is
// closed above and opened again below. It must also come before IdentMapRows, whose lambdas take
// the type as a parameter.
template <>
struct adaptor_detail::Native<classes_rows::TIdentMapArg> {
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typeCLASS});
    // Neither the place nor the number is looked at, so nothing of the script's map reaches the
    // C++ side. The empty struct only fills the parameter's position.
    static classes_rows::TIdentMapArg Read(void*, std::int32_t) { return {}; }
};
// The headings declare the map as "array of TIdentMapEntry", so the type is marked as an open
// array. One TIdentMapArg stands for the whole array, not for one element.
template <>
inline constexpr bool adaptor_detail::IsOpenArray<classes_rows::TIdentMapArg> = true;

namespace classes_rows {

namespace {

// Each row pairs a script heading with a lambda whose parameters follow the heading's order. A
// change to one has to be made in the other, since the heading is plain text that the C++ compiler
// does not check.
TBindingTable ClassRegistryRows() {
    return {
        Routine("procedure RegisterClass(AClass: TPersistentClass);", MakeRoutineAdaptor<[](TClass cls) {
                    // A nil class is passed over, so the call then does nothing.
                    if (cls) RegisterClass(cls);
                }>()),
        Routine("procedure RegisterClasses(AClasses: array of TPersistentClass);", MakeRoutineAdaptor<[](TClassArray classes) {
                    // Classes are registered one by one, so a nil element does not stop the rest:
                    // [A, nil, B] registers A and then B. If one call throws, the classes before
                    // it have already been handed to the registry.
                    for (TClass cls : classes.Classes)
                        if (cls) RegisterClass(cls);
                }>()),
        Routine("procedure RegisterClassAlias(AClass: TPersistentClass; const Alias: string);",
                MakeRoutineAdaptor<[](TClass cls, const std::string& alias) { RegisterClassAlias(&Required(cls), alias); }>()),
        Routine("procedure UnRegisterClass(AClass: TPersistentClass);", MakeRoutineAdaptor<[](TClass cls) {
                    if (cls) UnRegisterClass(cls);
                }>()),
        Routine("procedure UnRegisterClasses(AClasses: array of TPersistentClass);", MakeRoutineAdaptor<[](TClassArray classes) {
                    // The framework routine takes a list, so a list of one is built for each
                    // class. That leaves room to skip nil elements, as in registering.
                    for (TClass cls : classes.Classes)
                        if (cls) UnRegisterClasses({cls});
                }>()),
        // The module is only compared with the modules the classes lie in.
        Routine("procedure UnRegisterModuleClasses(Module: HMODULE);", MakeRoutineAdaptor<[](TVOVHandle module) {
                    // The handle arrives as a number, and the cast only gives it the pointer type
                    // the framework call takes. Nothing is read through it here.
                    UnRegisterModuleClasses(reinterpret_cast<void*>(module.Value));
                }>()),
        Routine("function FindClass(const ClassName: string): TPersistentClass;",
                MakeRoutineAdaptor<[](const std::string& name) { return FindClass(name); }>()),
        Routine("function GetClass(const AClassName: string): TPersistentClass;",
                MakeRoutineAdaptor<[](const std::string& name) { return GetClass(name); }>()),
        Routine("procedure RegisterComponents(const Page: string;  ComponentClasses: array of TComponentClass);",
                MakeRoutineAdaptor<[](const std::string& page, TClassArray classes) {
                    // Each class gets its own call with the same page, in array order. An empty
                    // array makes no call at all, so a page name alone is never handed on.
                    for (TClass cls : classes.Classes) RegisterComponents(page, {cls});
                }>()),
        Routine("procedure RegisterNoIcon(ComponentClasses: array of TComponentClass);", MakeRoutineAdaptor<[](TClassArray classes) {
                    for (TClass cls : classes.Classes) RegisterNoIcon({cls});
                }>()),
        Routine("procedure RegisterNonActiveX(ComponentClasses: array of TComponentClass;  AxRegType: TActiveXRegType);",
                MakeRoutineAdaptor<[](TClassArray classes, TActiveXRegType type) {
                    // The one registration type is repeated for each class of the array.
                    for (TClass cls : classes.Classes) RegisterNonActiveX({cls}, type);
                }>()),
    };
}

// Scripts have no addresses to give, so type pointers and converter functions can only be nil
// here, and the maps are replaced by empty ones. The headings stay complete so that scripts naming
// these routines still find them.
TBindingTable IdentMapRows() {
    return {
        Routine("procedure RegisterIntegerConsts(IntegerType: Pointer; IdentToInt: TIdentToInt;  IntToIdent: TIntToIdent);",
                MakeRoutineAdaptor<[](TVOVHandle type, TVOVHandle identToInt, TVOVHandle intToIdent) {
                    // All three arguments are checked from left to right, and nothing is
                    // registered afterwards. The checks are the whole effect of the routine.
                    NoAddress(type), NoAddress(identToInt), NoAddress(intToIdent);
                }>()),
        Routine("function IdentToInt(const Ident: string; var Int: Longint; const Map: array of TIdentMapEntry): Boolean;",
                MakeRoutineAdaptor<[](const std::string& ident, std::int32_t& value, TIdentMapArg) {
                    // The empty braces stand for the map, so the lookup has no entries to match.
                    // The value is passed by reference, which makes it the script's own variable.
                    return IdentToInt(ident, value, {});
                }>()),
        Routine("function IntToIdent(Int: Longint; var Ident: string; const Map: array of TIdentMapEntry): Boolean;",
                MakeRoutineAdaptor<[](std::int32_t value, std::string& ident, TIdentMapArg) {
                    return IntToIdent(value, ident, {});
                }>()),
        Routine("function FindIntToIdent(AIntegerType: Pointer): TIntToIdent;", MakeRoutineAdaptor<[](TVOVHandle type) {
                    NoAddress(type);
                    // A script cannot call the converter that was found, so it learns only whether
                    // there is one: 1 for found, 0 for none. The 1 is a mark and not an address.
                    // The lookup is made with a null type, which is the one value the check above
                    // lets through.
                    return TVOVHandle{FindIntToIdent(nullptr) ? 1 : 0};
                }>()),
        Routine("function FindIdentToInt(AIntegerType: Pointer): TIdentToInt;", MakeRoutineAdaptor<[](TVOVHandle type) {
                    NoAddress(type);
                    // The same answer of 1 or 0 as in FindIntToIdent, for the opposite direction.
                    return TVOVHandle{FindIdentToInt(nullptr) ? 1 : 0};
                }>()),
    };
}

// Routines whose heading names no module search a default TModuleResources, while
// ReadComponentResEx gets its module from the handle. Where the component must exist already it
// goes through Required; the reading functions hand Instance on as it comes.
TBindingTable ComponentResourceRows() {
    return {
        Routine("function InitInheritedComponent(Instance: TComponent; RootAncestor: TClass): Boolean;",
                MakeRoutineAdaptor<[](TComponent* instance, TClass ancestor) {
                    // Only the instance goes through Required. The ancestor class is handed on
                    // unchecked, so nil reaches the framework as a null class.
                    return InitInheritedComponent(TModuleResources(), &Required(instance), ancestor);
                }>()),
        Routine("function InitComponentRes(const ResName: string; Instance: TComponent): Boolean;",
                MakeRoutineAdaptor<[](const std::string& name, TComponent* instance) {
                    return InitComponentRes(TModuleResources(), name, &Required(instance));
                }>()),
        Routine("function ReadComponentRes(const ResName: string; Instance: TComponent): TComponent;",
                MakeRoutineAdaptor<[](const std::string& name, TComponent* instance) {
                    // Instance is not put through Required, unlike in InitComponentRes, and the
                    // script gets whatever component the framework returns.
                    return ReadComponentRes(TModuleResources(), name, instance);
                }>()),
        Routine("function ReadComponentResEx(HInstance: THandle; const ResName: string): TComponent;",
                MakeRoutineAdaptor<[](std::uint32_t module, const std::string& name) {
                    // The script's handle is a plain 32-bit number, and OwnModule turns it into
                    // the module argument that the framework expects.
                    return ReadComponentResEx(OwnModule(module), name);
                }>()),
        Routine("function ReadComponentResFile(const FileName: string; Instance: TComponent): TComponent;",
                MakeRoutineAdaptor<[](const std::string& name, TComponent* instance) { return ReadComponentResFile(name, instance); }>()),
        Routine("procedure WriteComponentResFile(const FileName: string; Instance: TComponent);",
                MakeRoutineAdaptor<[](const std::string& name, TComponent* instance) {
                    // Required is evaluated before the call, so the instance has been dealt with
                    // before the file routine starts on the file.
                    WriteComponentResFile(name, &Required(instance));
                }>()),
    };
}

// Names lists and the root of FindNestedComponent go through Required, while the other roots and
// instances are handed on as they come. BeginGlobalLoading, NotifyGlobalLoading and
// EndGlobalLoading are separate steps: a script begins, reads its components, notifies and then
// ends. Nothing in this table pairs the calls, so the script has to.
TBindingTable FixupRows() {
    return {
        Routine("procedure GlobalFixupReferences;", MakeRoutineAdaptor<[] { GlobalFixupReferences(); }>()),
        Routine("procedure GetFixupReferenceNames(Root: TComponent; Names: TStrings);",
                MakeRoutineAdaptor<[](TComponent* root, TStrings* names) { GetFixupReferenceNames(root, &Required(names)); }>()),
        Routine("procedure GetFixupInstanceNames(Root: TComponent;  const ReferenceRootName: string; Names: TStrings);",
                MakeRoutineAdaptor<[](TComponent* root, const std::string& name, TStrings* names) {
                    GetFixupInstanceNames(root, name, &Required(names));
                }>()),
        Routine("procedure RedirectFixupReferences(Root: TComponent; const OldRootName,  NewRootName: string);",
                MakeRoutineAdaptor<[](TComponent* root, const std::string& from, const std::string& to) {
                    // Both names are strings, so swapping them would still compile. The old root
                    // name has to come first and the new one second, as in the heading.
                    RedirectFixupReferences(root, from, to);
                }>()),
        Routine("procedure RemoveFixupReferences(Root: TComponent; const RootName: string);",
                MakeRoutineAdaptor<[](TComponent* root, const std::string& name) { RemoveFixupReferences(root, name); }>()),
        Routine("procedure RemoveFixups(Instance: TPersistent);",
                MakeRoutineAdaptor<[](TPersistent* instance) { RemoveFixups(instance); }>()),
        Routine("function FindNestedComponent(Root: TComponent; const NamePath: string): TComponent;",
                MakeRoutineAdaptor<[](TComponent* root, const std::string& path) { return FindNestedComponent(&Required(root), path); }>()),
        Routine("procedure BeginGlobalLoading;", MakeRoutineAdaptor<[] { BeginGlobalLoading(); }>()),
        Routine("procedure NotifyGlobalLoading;", MakeRoutineAdaptor<[] { NotifyGlobalLoading(); }>()),
        Routine("procedure EndGlobalLoading;", MakeRoutineAdaptor<[] { EndGlobalLoading(); }>()),
        Routine("function CollectionsEqual(C1, C2: TCollection): Boolean;",
                MakeRoutineAdaptor<[](TCollection* a, TCollection* b) { return CollectionsEqual(a, b); }>()),
    };
}

// Each conversion exists in the framework in its two-stream form; the longer heading calls it
// and leaves the script's OriginalFormat as it was.
template <void (*Convert)(TStream&, TStream&)>
TBindingTable ConversionRows(const char* shortHeading, const char* longHeading) {
    // Convert is a template parameter and not a function argument because the lambdas are
    // themselves template arguments and so cannot capture anything. Its type also fixes the
    // signature a conversion must have.
    return {
        Routine(shortHeading, MakeRoutineAdaptor<[](TStream* input, TStream* output) { Convert(Required(input), Required(output)); }>()),
        Routine(longHeading, MakeRoutineAdaptor<[](TStream* input, TStream* output, TStreamOriginalFormat&) {
                    // The third parameter has no name because it is not used, but it must stay:
                    // the longer heading declares three parameters, and the lambda has to take as
                    // many.
                    Convert(Required(input), Required(output));
                }>()),
    };
}

// The type row goes in first because later headings name TStreamOriginalFormat. Four conversions
// with two rows each follow, then the format test, which makes 1 + 4 * 2 + 1 = 10 rows. This
// function shares its name with the template above, and the call without arguments picks this one.
TBindingTable ConversionRows() {
    TBindingTable table{Type(TypeInfos::StreamOriginalFormat)};
    Append(table, ConversionRows<&ObjectBinaryToText>(
                      "procedure ObjectBinaryToText(Input, Output: TStream); overload;",
                      "procedure ObjectBinaryToText(Input, Output: TStream;  var OriginalFormat: TStreamOriginalFormat); overload;"));
    Append(table, ConversionRows<&ObjectTextToBinary>(
                      "procedure ObjectTextToBinary(Input, Output: TStream); overload;",
                      "procedure ObjectTextToBinary(Input, Output: TStream;  var OriginalFormat: TStreamOriginalFormat); overload;"));
    Append(table, ConversionRows<&ObjectResourceToText>(
                      "procedure ObjectResourceToText(Input, Output: TStream); overload;",
                      "procedure ObjectResourceToText(Input, Output: TStream;  var OriginalFormat: TStreamOriginalFormat); overload;"));
    Append(table, ConversionRows<&ObjectTextToResource>(
                      "procedure ObjectTextToResource(Input, Output: TStream); overload;",
                      "procedure ObjectTextToResource(Input, Output: TStream;  var OriginalFormat: TStreamOriginalFormat); overload;"));
    // Here the format does reach the script, as the function's result.
    Append(table, {Routine("function TestStreamFormat(Stream: TStream): TStreamOriginalFormat;",
                           MakeRoutineAdaptor<[](TStream* stream) { return TestStreamFormat(Required(stream)); }>())});
    return table;
}

// Texts travel as copies, so a position in a text is the text from that place on: BufPos is the
// end of Buffer, and the answer is Buffer from the start of the line that holds BufPos.
std::string LineStartOf(const std::string& buffer, const std::string& position) {
    // BufPos must be a tail of Buffer. The lengths are compared first because the sizes are
    // unsigned, and a longer BufPos would make the subtraction wrap round. With Buffer "ab", line
    // feed, "cd" and BufPos "d", the comparison starts at 5 - 1 = 4 and matches; BufPos "b" is
    // refused.
    if (position.size() > buffer.size() || buffer.compare(buffer.size() - position.size(), position.size(), position) != 0)
        AdaptorIncompatibleTypes();
    // The pointer is taken inside buffer and not inside position, since LineStart walks back from
    // it towards the start of the same text. In the example it points at "d", and the answer is
    // "cd". An empty BufPos gives the very end of Buffer.
    const char* at = buffer.c_str() + (buffer.size() - position.size());
    return LineStart(buffer.c_str(), at);
}

TBindingTable TextRoutineRows() {
    return {
        Routine("function LineStart(Buffer, BufPos: PChar): PChar;", MakeRoutineAdaptor<&LineStartOf>()),
        Routine("function ExtractStrings(Separators, WhiteSpace: TSysCharSet; Content: PChar;  Strings: TStrings): Integer;",
                MakeRoutineAdaptor<[](TSysCharSet separators, TSysCharSet whiteSpace, const std::string& content, TStrings* strings) {
                    // Content goes over as a zero-terminated text, so anything after an embedded
                    // zero character is not seen. The list is handed on without Required.
                    return ExtractStrings(separators, whiteSpace, content.c_str(), strings);
                }>()),
        // The digits are made from the buffer's own bytes; the text is a copy the routine fills.
        Routine("procedure BinToHex(Buffer, Text: PChar; BufSize: Integer);",
                MakeRoutineAdaptor<[](const std::string& buffer, const std::string&, std::int32_t size) {
                    // BinToHex reads as many bytes as it is told to, so the script's count is
                    // checked against the bytes that buffer really holds before anything is read.
                    CheckBufferCount(size, static_cast<std::int64_t>(buffer.size()));
                    // Each byte becomes two hex digits, so a buffer of 3 bytes needs 6 places.
                    // Sizing by the whole buffer also covers a smaller count.
                    std::string text(buffer.size() * 2, '\0');
                    BinToHex(buffer.data(), text.data(), size);
                }>()),
        Routine("function HexToBin(Text, Buffer: PChar; BufSize: Integer): Integer;",
                MakeRoutineAdaptor<[](const std::string& text, const std::string&, std::int32_t size) {
                    // The count comes from the script, so it goes through TextBufferLength before
                    // any memory is reserved. The bytes live only for this call, and the script
                    // gets the number that HexToBin returns.
                    std::string bytes(TextBufferLength(size), '\0');
                    return HexToBin(text.c_str(), bytes.data(), size);
                }>()),
        Routine("function FindRootDesigner(Obj: TPersistent): IDesignerNotify;", MakeRoutineAdaptor<[](TPersistent* object) {
                    // The cast gives null for nil and for a persistent object that is not a
                    // component, so both reach FindRootDesigner as null. The designer goes back as
                    // a number, with 0 for none.
                    return TVOVHandle{reinterpret_cast<std::intptr_t>(FindRootDesigner(dynamic_cast<TComponent*>(object)))};
                }>()),
    };
}

}  // namespace

// The one function here that other source files can link to, as the rest sit in an unnamed
// namespace. It starts from the table that PointRoutineRows builds and adds each group behind it,
// so a new group of routines also needs an Append here.
TBindingTable RoutineRows() {
    TBindingTable table = PointRoutineRows();
    Append(table, ClassRegistryRows());
    Append(table, IdentMapRows());
    Append(table, ComponentResourceRows());
    Append(table, FixupRows());
    Append(table, ConversionRows());
    Append(table, TextRoutineRows());
    return table;
}

}  // namespace classes_rows
