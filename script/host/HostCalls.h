#pragma once
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/Code.h"
#include "script/engine/MethodBody.h"

class IInterface;
struct TTypeInfo;
class TVOVClassEngine;
class TVOVDefinitionList;
class TVOVMethodDefinition;
class TZOVOrovuzObject;

// The engine's calls of host routines: wrapper-style routines through the engine's method body,
// routines with a code address through the native call. Arguments come from the code's argument
// stack (the last pushed is the last argument). What a host routine throws reaches the run loop
// as a script error. The scratch storage of native calls is made once, with the caller.
class TVOVHostCalls : public TVOVHostCaller {
public:
    static constexpr int kMaxParams = 20;

    TVOVHostCalls(TVOVCode& code, TVOVClassEngine& engine, TVOVDefinitionList& definitions);

    void CallHostSub(TVOVDefinition& definition, Variant* self, int paramCount, Variant* result) override;
    TVOVDefinition* HostDefinition(std::int32_t n) override;
    void CheckMayFree(const TObject* instance) override;
    // A wrapper routine registered as pure (PureRealRoutines.h), called with all its arguments
    // (PureRealRoutines.cpp).
    TPureRealRoutine PureRealRoutine(std::int32_t n, int arguments) override;
    // A routine adaptor registered as pure (PureTextRoutines.h), called with all its arguments
    // (PureTextRoutines.cpp).
    TPureTextRoutine PureTextRoutine(std::int32_t n, int arguments) override;
    // A wrapper routine registered as a pure text member (PureTextMembers.h), called with its
    // arguments as they are (PureTextMembers.cpp).
    TPureTextMember PureTextMember(TVOVDefinition& definition, std::string_view name, int arguments) override;
    TVOVMethodBody& Body() { return FBody; }
    // The script component that accessor shims see as the current one (__Scripter).
    TObject* Owner = nullptr;

private:
    // One argument position's native storage: large enough for a short string or a record copy.
    struct alignas(16) TSlot {
        unsigned char Bytes[272];
    };

    int CompleteArguments(const TVOVMethodDefinition& method, int paramCount);
    // The short way of the commonest calls (HostIntegerCalls.cpp): an adapted routine whose
    // arguments are 32-bit integers by value and whose result is one, a character or none. False,
    // with the arguments left on the stack, for any other routine or an argument that is no integer.
    bool CallOnIntegers(const TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result);
    static bool TakesIntegersOnly(const TVOVMethodDefinition& method, int paramCount);
    // The same for an adapted routine whose arguments are texts by value (HostTextCalls.cpp).
    bool CallOnTexts(const TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result);
    static bool TakesTextsOnly(const TVOVMethodDefinition& method, int paramCount);
    void CallWrapper(TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result);
    static bool WrapperTakesCell(const TVOVMethodDefinition& method, int i);
    void CallNative(TVOVMethodDefinition& method, Variant* self, int paramCount, Variant* result);
    // Argument preparation and write-back by declared type (HostCallValues.cpp).
    void Prepare(const TVOVMethodDefinition& method, int j, Variant* cell, bool isResult);
    void PrepareResult(const TVOVMethodDefinition& method, int j, Variant* cell);
    void PrepareUntyped(int j, Variant* cell);
    void PrepareObject(int j, const Variant& v);
    void PrepareNumberAsObject(const TVOVMethodDefinition& method, int j, const Variant& v);
    void PrepareMethod(int j, const TTypeInfo& eventType, const Variant& v);
    void WriteBack(const TVOVMethodDefinition& method, int j, Variant* cell, bool isResult);
    static void WriteInt32Slot(std::int32_t type, const void* slot, Variant& cell);
    void WriteBackObject(const TVOVMethodDefinition& method, int j, Variant* cell, bool isResult, const std::string& typeName);
    void WriteBackInterface(int j, Variant* cell, const std::string& typeName);
    void WriteBackArray(int j, const Variant& cell);
    void ReleaseSlots(const TVOVMethodDefinition& method, int count);
    Variant RecordObject(const std::string& typeName, const void* bytes, std::int32_t size);
    Variant DynamicArrayObject(const std::string& typeName, void*& data);
    // A script object holding a counted reference to the interface: of the interface class
    // `typeName` names when the engine has one, else the one found from the implementing object.
    Variant WrapInterface(IInterface* intf, const std::string& typeName);

    bool CallSpecial(const TVOVMethodDefinition& method, Variant* self, Variant* result, int count);
    void FreeHeldObject(TZOVOrovuzObject& receiver, Variant* cell);
    void FreeAndNil(Variant* cell);
    void QueryInterface(Variant* self, Variant* result, int count);
    static void ReceiverOf(const TVOVMethodDefinition& method, Variant* self, void*& instance, TClass& classRef);
    static IInterface* ReceiverInterface(Variant* self);
    static std::string ReceiverClassName(const TZOVOrovuzObject& receiver);
    static TObject* InstanceOf(const Variant& v);
    void AdoptConstructed(Variant* self, TObject* created);
    void GiveNewObject(TObject* created, Variant* result);
    void GiveConstructedObject(TZOVOrovuzObject& receiver, TZOVOrovuzObject& made, Variant* result);

    TVOVCode& FCode;
    TVOVClassEngine& FEngine;
    TVOVDefinitionList& FDefinitions;
    int FLastDefinition = -1;  // this engine's memo for HostDefinition (see FindRecordByIndex)
    TVOVMethodBody FBody;
    std::array<TSlot, kMaxParams + 1> FSlots{};
    std::array<Variant*, kMaxParams + 1> FCells{};
    std::vector<void*> FParams;
    std::vector<std::int32_t> FTypes;
    std::vector<std::int32_t> FKinds;
    std::array<bool, kMaxParams + 1> FByRefs{};
    std::vector<std::int32_t> FSizes;
    // FByRefs as the platform call takes them, filled just before such a call.
    std::vector<bool> FNativeByRefs;
    // The interface class an interface-class argument named: interface positions without a
    // type name of their own are wrapped as that class.
    std::string FIntfTypeName;

    // A host routine may run script code that calls the host again (a framework setter firing an
    // event a script handles): such a nested call keeps the outer call's argument state here and
    // puts it back when it ends, so the outer call writes back and releases its own arguments.
    struct TCallState {
        std::array<TSlot, kMaxParams + 1> Slots;
        std::array<Variant*, kMaxParams + 1> Cells;
        std::vector<void*> Params;
        std::vector<std::int32_t> Types;
        std::vector<std::int32_t> Kinds;
        std::array<bool, kMaxParams + 1> ByRefs;
        std::vector<std::int32_t> Sizes;
        std::string IntfTypeName;
        std::vector<bool> NativeByRefs;
    };
    class TNestedCallScope {
    public:
        explicit TNestedCallScope(TVOVHostCalls& calls);
        ~TNestedCallScope();
        TNestedCallScope(const TNestedCallScope&) = delete;
        TNestedCallScope& operator=(const TNestedCallScope&) = delete;

    private:
        TVOVHostCalls& FCalls;
        std::unique_ptr<TCallState> FOuter;
    };
    int FCallDepth = 0;
};
