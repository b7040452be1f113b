/*
 * Class information, construction and release for objects that the engine's lists own. Heap items
 * and automation holders add themselves to their list while being constructed, and the list then
 * deletes them. Run objects are instead handed over already made, and can be freed singly by
 * address or all together. The error record only publishes its fields as properties.
 */
#include "script/engine/EngineHeapObjects.h"

#include "framework/core/Properties.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/Definition.h"

// The static is built on the first call and reused, so every caller gets the same address.
const TClassInfo& TVOVHeapItem::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TVOVHeapItem>("TVOVHeapItem", &TPersistent::StaticClass());
    return info;
}

// The heap takes ownership here, so an item given a heap must be created with new and not deleted
// by its maker. With a null heap, ownership stays with the maker.
TVOVHeapItem::TVOVHeapItem(TVOVCompileTimeHeap* heap) {
    if (heap) heap->Add(this);
}

const TClassInfo& TVOVDelegate::StaticClass() {
    static const TPropInfo props[] = {Property<&TVOVDelegate::Name, &TVOVDelegate::Name>("Name", TypeInfos::String)};
    static const TClassInfo info = ClassInfoOf<TVOVDelegate>("TVOVDelegate", &TVOVHeapItem::StaticClass(), props);
    return info;
}

// An owned definition takes precedence over methodDef. MethodDef is declared before
// FOwnedMethodDef and so is initialised first; reversing the declarations would read
// ownedMethodDef after it was moved from, and MethodDef would fall back to methodDef.
TVOVDelegate::TVOVDelegate(TVOVClassEngine* engine, std::int32_t subID, std::int32_t hostIndex,
                           std::unique_ptr<TVOVDefinition> ownedMethodDef, TVOVDefinition* methodDef)
    : TVOVHeapItem(engine ? &engine->CompileTimeHeap() : nullptr),
      SubID(subID),
      HostIndex(hostIndex),
      MethodDef(ownedMethodDef ? ownedMethodDef.get() : methodDef),
      FOwnedMethodDef(std::move(ownedMethodDef)) {}

TVOVDelegate::~TVOVDelegate() = default;

// Delegates with SubID up to 45 and items that are not delegates stay in their order, but their
// positions for Get may shift down.
void TVOVCompileTimeHeap::ResetCompileStage() {
    std::erase_if(FItems, [](const std::unique_ptr<TVOVHeapItem>& item) {
        const auto* delegate = dynamic_cast<const TVOVDelegate*>(item.get());
        return delegate && delegate->SubID > 45;
    });
}

const TClassInfo& ActiveXObject::StaticClass() {
    static const TClassInfo info = ClassInfoOf<ActiveXObject>("ActiveXObject", &TObject::StaticClass());
    return info;
}

// Matches by address only, so the pointer is not dereferenced and may be one the list has already
// freed.
bool TVOVRunObjects::Free(const TObject* object) {
    for (auto item = FItems.begin(); item != FItems.end(); ++item)
        if (item->get() == object) {
            // Out of the list first: freeing it may call back into the engine.
            std::unique_ptr<TObject> owned = std::move(*item);
            // The erase invalidates the iterator, so the loop must end here; the object itself
            // dies when owned leaves scope on return.
            FItems.erase(item);
            return true;
        }
    return false;
}

void TVOVRunObjects::Clear() {
    // The last made goes first, as a script's own closing would.
    while (!FItems.empty()) {
        // The object is destroyed at the end of each pass, after its slot is gone. Testing for
        // empty again each time copes with a destructor that adds to or frees from this list.
        std::unique_ptr<TObject> owned = std::move(FItems.back());
        FItems.pop_back();
    }
}

// The list becomes the owner, so a holder made with an engine must come from new. Without an
// engine, the maker keeps it.
ActiveXObject::ActiveXObject(TVOVClassEngine* engine) {
    if (engine) engine->AutomationHolders().Add(this);
}

const TClassInfo& TVOVError::StaticClass() {
    // Description and Message are two property names over the same field, so both show the same
    // text.
    static const TPropInfo props[] = {
        Property<&TVOVError::ScriptTime, &TVOVError::ScriptTime>("ScriptTime", TypeInfos::String),
        Property<&TVOVError::Description, &TVOVError::Description>("Description", TypeInfos::String),
        Property<&TVOVError::Description, &TVOVError::Description>("Message", TypeInfos::String),
        Property<&TVOVError::ModuleName, &TVOVError::ModuleName>("ModuleName", TypeInfos::String),
        Property<&TVOVError::FileName, &TVOVError::FileName>("FileName", TypeInfos::String),
        Property<&TVOVError::Line, &TVOVError::Line>("Line", TypeInfos::String),
        Property<&TVOVError::LineNumber, &TVOVError::LineNumber>("LineNumber", TypeInfos::Integer),
        Property<&TVOVError::Position, &TVOVError::Position>("Position", TypeInfos::Integer),
        Property<&TVOVError::TextPosition, &TVOVError::TextPosition>("TextPosition", TypeInfos::Integer),
    };
    static const TClassInfo info = ClassInfoOf<TVOVError>("TVOVError", &TPersistent::StaticClass(), props);
    return info;
}
