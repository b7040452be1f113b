#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Persistent.h"
#include "framework/core/Variant.h"

class TVOVClassEngine;
class TVOVDefinition;
class TVOVCompileTimeHeap;

// An object that joins an owning list (its heap) when made and is freed by that list.
class TVOVHeapItem : public TPersistent {
    TESS_CLASS(TVOVHeapItem)
public:
    TVOVHeapItem() = default;
    explicit TVOVHeapItem(TVOVCompileTimeHeap* heap);
};

// A routine bound as a value: the routine's symbol, a host routine's index, and for a routine of
// an external library the method definition made for it. No class derives from it, so that an
// instance is told to be one by its exact type alone (RoutineValues.cpp).
class TVOVDelegate final : public TVOVHeapItem {
    TESS_CLASS(TVOVDelegate)
public:
    TVOVDelegate() = default;
    // Joins the engine's compile-time heap (no heap without an engine). `ownsMethodDef`: the
    // definition belongs to no definition list, so the delegate frees it.
    TVOVDelegate(TVOVClassEngine* engine, std::int32_t subID, std::int32_t hostIndex,
                 std::unique_ptr<TVOVDefinition> ownedMethodDef = nullptr, TVOVDefinition* methodDef = nullptr);
    ~TVOVDelegate() override;

    std::int32_t SubID = 0;
    std::int32_t HostIndex = 0;
    TVOVDefinition* MethodDef = nullptr;
    std::string Name;

private:
    std::unique_ptr<TVOVDefinition> FOwnedMethodDef;
};

// The engine's delegates.
class TVOVCompileTimeHeap {
public:
    void Add(TVOVHeapItem* item) { FItems.emplace_back(item); }
    int Count() const { return static_cast<int>(FItems.size()); }
    TVOVHeapItem* Get(int i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }
    // Frees the delegates of script routines (ids above 45).
    void ResetCompileStage();
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TVOVHeapItem>> FItems;
};

// The holder of an automation value (its script behaviour belongs to the automation binding).
class ActiveXObject : public TObject {
    TESS_CLASS(ActiveXObject)
public:
    // Joins the engine's list of automation holders, which owns it.
    explicit ActiveXObject(TVOVClassEngine* engine);
    Variant Value;
};

class TVOVAutomationHolders {
public:
    void Add(ActiveXObject* holder) { FItems.emplace_back(holder); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<ActiveXObject>> FItems;
};

// Host objects a script library made for a script that the script may leave behind (its open
// files): freed, which closes them, at every run-stage and compile-stage reset and with the engine.
class TVOVRunObjects {
public:
    void Add(std::unique_ptr<TObject> object) { FItems.push_back(std::move(object)); }
    // Frees the object; false when the list does not hold it.
    bool Free(const TObject* object);
    void Clear();

private:
    std::vector<std::unique_ptr<TObject>> FItems;
};

// The engine's error record.
class TVOVError : public TPersistent {
    TESS_CLASS(TVOVError)
public:
    std::string ScriptTime;
    std::string Description;
    std::string ModuleName;
    std::string FileName;
    // The text of the failing source line.
    std::string Line;
    std::int32_t LineNumber = 0;
    std::int32_t Position = 0;
    std::int32_t TextPosition = 0;
};
