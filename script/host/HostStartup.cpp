/*
 * Builds the process-wide definition list and fills it with the types, routines and constants that
 * scripts have from the start, and later takes it down again. The lists are made first because the
 * registrations write into them, and the basic types go in ahead of the routine headings that name
 * them.
 */
#include "script/host/HostStartup.h"

#include <cstdint>
#include <string>

#include "framework/core/TypeInfo.h"
#include "script/engine/DeclarationLists.h"
#include "script/engine/TypeAliases.h"
#include "script/host/BuiltInRoutines.h"
#include "script/host/DefinitionList.h"
#include "script/host/FrameworkRoutines.h"
#include "script/host/Registration.h"

namespace {

constexpr TTypeInfo HResultTypeInfo = IntegerTypeInfo("HRESULT");
constexpr TGUID IID_IUnknown{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

struct TFieldEntry {
    const char* Name;
    std::int32_t Offset;
    const char* TypeName;
};

// Size and offsets are in bytes and are taken as given. They must match the native layout, since
// script objects can work on a host record's memory in place.
void AddRecord(const char* name, std::int32_t size, std::initializer_list<TFieldEntry> fields) {
    TVOVClassDefinition* record = DefinitionList->AddRecordType(name, size, nullptr);
    for (const TFieldEntry& f : fields) DefinitionList->AddRecordField(record, f.Name, f.TypeName, f.Offset);
}

void AddConstants() {
    const auto add = [](const char* name, const Variant& value) {
        DefinitionList->AddConstant(name, value, nullptr, true, TVOVClassKind::ckNone, nullptr);
    };
    add("null", Variant());
    add("MaxInt", Variant(2147483647));
    add("DEFAULT_CHARSET", Variant(1));
    add("S_OK", Variant(0));
    add("S_FALSE", Variant(1));
    // The unsigned code is too large for a signed 32-bit integer, so the cast gives scripts the
    // negative number with the same bits: 0x80004002 becomes -2147467262.
    add("E_NOINTERFACE", Variant(static_cast<std::int32_t>(0x80004002u)));
    add("E_UNEXPECTED", Variant(static_cast<std::int32_t>(0x8000FFFFu)));
    add("E_NOTIMPL", Variant(static_cast<std::int32_t>(0x80004001u)));
    // Each code is written out because it is not the name's position: 13 is followed by 16, so
    // varShortInt, fifteenth in the list, is 16.
    const std::pair<const char*, std::int32_t> varCodes[] = {
        {"varEmpty", 0},     {"varNull", 1},     {"varSmallInt", 2}, {"varInteger", 3},  {"varSingle", 4},
        {"varDouble", 5},    {"varCurrency", 6}, {"varDate", 7},     {"varOleStr", 8},   {"varDispatch", 9},
        {"varError", 10},    {"varBoolean", 11}, {"varVariant", 12}, {"varUnknown", 13}, {"varShortInt", 16},
        {"varByte", 17},     {"varWord", 18},    {"varLongWord", 19}, {"varInt64", 20}};
    for (const auto& [name, code] : varCodes) add(name, Variant(code));
}

}  // namespace

void InitHostDefinitions() {
    InitDefinitionList();
    InitDeclarationLists();
    InitTypeAliases();
    // HRESULT has to be known before the heading of QueryInterface below, which returns it; TGUID
    // precedes that heading for the same reason.
    DefinitionList->AddRTTIType(HResultTypeInfo);
    std::initializer_list<TFieldEntry> guidFields = {{"D1", 0, "Cardinal"}, {"D2", 4, "Word"}, {"D3", 6, "Word"}};
    AddRecord("TGUID", 16, guidFields);
    TVOVClassDefinition* guid = DefinitionList->FindClassDefByName("TGUID");
    // D1, D2 and D3 take 4 + 2 + 2 bytes, so the eight single bytes start at offset 8: D40 lies at
    // 8 and D47 at 15, which fills the 16 bytes declared.
    for (int i = 0; i < 8; ++i) DefinitionList->AddRecordField(guid, "D4" + std::to_string(i), "byte", 8 + i);
    AddTypeAlias("TCLSID", "TGUID");
    AddRecord("TPoint", 8, {{"X", 0, "Integer"}, {"Y", 4, "Integer"}});
    // A text's extent: the framework's canvases answer with it.
    AddRecord("TSize", 8, {{"cx", 0, "Integer"}, {"cy", 4, "Integer"}});
    AddRecord("TRect", 16, {{"Left", 0, "Integer"}, {"Top", 4, "Integer"}, {"Right", 8, "Integer"}, {"Bottom", 12, "Integer"}});
    RegisterRootClass();
    DefinitionList->AddInterfaceType("IUnknown", IID_IUnknown, "", TGUID(), nullptr);
    DefinitionList->AddMethod6(IID_IUnknown, "function QueryInterface(const IID: TGUID; out Obj): HResult; stdcall;");
    DefinitionList->AddMethod6(IID_IUnknown, "function _AddRef: Integer; stdcall;");
    DefinitionList->AddMethod6(IID_IUnknown, "function _Release: Integer; stdcall;");
    RegisterBuiltInRoutines();
    RegisterEngineClasses();
    AddConstants();
    RegisterFormatRoutines();
    InitRegistrationData();
}

void FinishHostDefinitions() {
    // The teardown runs in the reverse order of the start-up, so the definition list, made first,
    // goes last.
    FinishTypeAliases();
    FinishDeclarationLists();
    FinishDefinitionList();
}
