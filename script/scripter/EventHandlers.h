#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/core/Method.h"
#include "framework/core/Object.h"
#include "framework/core/Variant.h"

class TVOVBaseScripter;
struct TVOVVarRec;
struct TPropInfo;
struct TTypeInfo;

// A script routine serving one event of a host object. The event's slot holds a method of the
// event's own signature that hands every call to this sink (the framework's event sink), so the
// handler receives the address of each event argument: it converts them into script values by
// the parameter type names of the event type, calls the routine, and writes what the routine
// assigned to its by-reference parameters back into the host's variables.
class TVOVEventHandler : public TObject, public TEventSink {
public:
    // `typeInfo` is the event's method type; for a class id, its first routine is called.
    TVOVEventHandler(TVOVBaseScripter& scripter, const Variant& thisValue, std::int32_t subID, const TTypeInfo& typeInfo);
    void HandleEvent(std::span<void* const> args) override { Invoke(args); }
    // The call. Raises "Too many parameters in event call - scripter limitation" for an event of
    // more than 8 parameters; does nothing while the engine is not ready for events.
    void Invoke(std::span<void* const> args);

    TVOVBaseScripter& Scripter;
    std::int32_t SubID;
    Variant ThisValue;
    std::uint8_t EventParamCount;
    std::vector<std::string> ParamTypeNames;
    TObject* Instance = nullptr;
    const TPropInfo* PropInfo = nullptr;

private:
    // The script value of event argument i, and the value the routine left written back.
    void ReadArgument(int i, void* address, bool byRef, Variant& value, std::vector<Variant>& temporaries);
    void WriteBack(int i, void* address, const Variant& value);
    // An argument of a dynamic-array type goes as a pointer to the host's elements, which the
    // call wraps by the routine's parameter type; false for any other type.
    bool ReadArrayArgument(int i, void* address, TVOVVarRec& argument) const;
};

// The handlers of one engine in creation order; it owns them.
class TVOVEventHandlerList {
public:
    TVOVEventHandlerList() = default;
    TVOVEventHandlerList(const TVOVEventHandlerList&) = delete;
    TVOVEventHandlerList& operator=(const TVOVEventHandlerList&) = delete;
    ~TVOVEventHandlerList() { ClearHandlers(); }

    TVOVEventHandler& Add(std::unique_ptr<TVOVEventHandler> handler);
    // Detaches each handler from its host object while that still lives, then frees them all.
    void ClearHandlers();
    int Count() const { return static_cast<int>(FItems.size()); }
    TVOVEventHandler* Get(int i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TVOVEventHandler>> FItems;
};
