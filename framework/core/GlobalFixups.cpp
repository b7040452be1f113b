/*
 * Keeps property references whose target root was absent when they were read, and sets them once a
 * registered finder supplies that root. AddGlobalFixup queues a reference, GlobalFixupReferences
 * works through the queue, and the functions between them and the loading spans list, rename or
 * drop entries. A separate stack of lists gathers components read inside a loading span, so that
 * Loaded can be called on them later; NotifyGlobalLoading has to run before EndGlobalLoading
 * discards the list. Everything lives in one state behind one lock, and object pointers are stored
 * with serials because the objects may be freed while they wait.
 */
#include "framework/core/GlobalFixups.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Properties.h"
#include "framework/core/Strings.h"

namespace {

// For "Form2.Button1", RootName is "Form2" and Reference is "Button1". Root is the root whose
// description held the reference and serves only to select entries; Instance is the object that
// gets written. Prop has no serial, so the property table must outlive the entry.
struct TGlobalFixup {
    TComponent* Root;
    std::uint64_t RootSerial;
    TPersistent* Instance;
    std::uint64_t InstanceSerial;  // to tell the instance from a later object at its address
    const TPropInfo* Prop;
    std::string RootName;
    std::string Reference;
};

struct TLoadedComponent {
    TComponent* Component;
    std::uint64_t Serial;
};

struct GlobalState {
    // Recursive because finders and property setters are called with the lock held and may come
    // back into these functions on the same thread.
    std::recursive_mutex Lock;
    std::vector<TFindGlobalComponent> Finders;
    std::vector<TGlobalFixup> Fixups;
    // One list for each open span, the innermost last.
    std::vector<std::vector<TLoadedComponent>> Loading;
};

GlobalState& TheState() {
    // Never deleted, so the state can still be used while static objects are destroyed at exit.
    static GlobalState* state = new GlobalState;
    return *state;
}

bool Alive(const void* object, std::uint64_t serial) { return LiveObjectSerial(object) == serial; }

// A null root selects every entry. Otherwise the serial must match too, so a new root at a freed
// root's address does not take over the old entries.
bool FromRoot(const TGlobalFixup& fixup, const TComponent* root) {
    return !root || (fixup.Root == root && Alive(root, fixup.RootSerial));
}

void AddUnique(TStrings* names, const std::string& name) {
    if (names && names->IndexOf(name) < 0) names->Add(name);
}

}  // namespace

void RegisterFindGlobalComponent(TFindGlobalComponent finder) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    s.Finders.push_back(finder);
}

void UnregisterFindGlobalComponent(TFindGlobalComponent finder) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    std::erase(s.Finders, finder);
}

TComponent* FindGlobalComponent(std::string_view name) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    // Finders are asked in the order they were registered, and the first one that answers wins.
    for (TFindGlobalComponent finder : s.Finders)
        if (TComponent* found = finder(name)) return found;
    return nullptr;
}

void AddGlobalFixup(TComponent* root, TPersistent* instance, const TPropInfo* prop, std::string rootName,
                    std::string reference) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    // The serials are taken now, so both objects must be alive at this call.
    s.Fixups.push_back({root, LiveObjectSerial(root), instance, LiveObjectSerial(static_cast<TObject*>(instance)), prop,
                        std::move(rootName), std::move(reference)});
}

void GlobalFixupReferences() {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    std::vector<TGlobalFixup> waiting;
    // The queue is moved out first, so a setter that queues new references adds them to the
    // emptied vector and does not disturb this loop.
    for (const TGlobalFixup& fixup : std::vector<TGlobalFixup>(std::move(s.Fixups))) {
        if (!Alive(static_cast<TObject*>(fixup.Instance), fixup.InstanceSerial)) continue;
        TComponent* root = FindGlobalComponent(fixup.RootName);
        if (!root) {
            // Only a missing root keeps an entry waiting. A path that names nothing, or a target
            // of the wrong class, uses the entry up without setting the property.
            waiting.push_back(fixup);
            continue;
        }
        TComponent* target = FindNestedComponent(root, fixup.Reference);
        TClass cls = fixup.Prop->PropType->ClassType();
        if (target && cls && target->InheritsFrom(cls)) SetObjectProp(fixup.Instance, *fixup.Prop, target);
    }
    // Fixups added while setting (a setter that reads) stay too.
    s.Fixups.insert(s.Fixups.begin(), waiting.begin(), waiting.end());
}

void GetFixupReferenceNames(TComponent* root, TStrings* names) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    for (const TGlobalFixup& fixup : s.Fixups)
        if (FromRoot(fixup, root)) AddUnique(names, fixup.RootName);
}

void GetFixupInstanceNames(TComponent* root, const std::string& referenceRootName, TStrings* names) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    for (const TGlobalFixup& fixup : s.Fixups) {
        if (!FromRoot(fixup, root) || !SameIdent(fixup.RootName, referenceRootName)) continue;
        // The cast below reads the object, so the instance must be known to be alive first.
        // Instances that are not components have no name to list and are skipped.
        if (!Alive(static_cast<TObject*>(fixup.Instance), fixup.InstanceSerial)) continue;
        if (auto* component = dynamic_cast<TComponent*>(fixup.Instance)) AddUnique(names, component->Name());
    }
}

// Only the stored name changes; nothing is set until GlobalFixupReferences runs again.
void RedirectFixupReferences(TComponent* root, const std::string& oldRootName, const std::string& newRootName) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    for (TGlobalFixup& fixup : s.Fixups)
        if (FromRoot(fixup, root) && SameIdent(fixup.RootName, oldRootName)) fixup.RootName = newRootName;
}

void RemoveFixupReferences(TComponent* root, const std::string& rootName) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    std::erase_if(s.Fixups, [&](const TGlobalFixup& fixup) {
        return FromRoot(fixup, root) && (rootName.empty() || SameIdent(fixup.RootName, rootName));
    });
}

void RemoveFixups(TPersistent* instance) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    std::erase_if(s.Fixups, [instance](const TGlobalFixup& fixup) { return !instance || fixup.Instance == instance; });
}

std::size_t GlobalFixupCount() {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    return s.Fixups.size();
}

// Each pass looks up one part in the component found before it: "Panel1.Button1" finds Panel1 in
// the root, then Button1 in Panel1. An empty path gives null, not the root itself.
TComponent* FindNestedComponent(TComponent* root, std::string_view namePath) {
    TComponent* current = root;
    while (current && !namePath.empty()) {
        const std::size_t dot = namePath.find('.');
        current = current->FindComponent(namePath.substr(0, dot));
        namePath = dot == std::string_view::npos ? std::string_view() : namePath.substr(dot + 1);
    }
    return current == root ? nullptr : current;
}

void BeginGlobalLoading() {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    s.Loading.emplace_back();
}

void NotifyGlobalLoading() {
    GlobalState& s = TheState();
    std::vector<TLoadedComponent> loaded;
    {
        std::lock_guard hold(s.Lock);
        if (s.Loading.empty()) return;
        // Works on a copy with the lock released, so a Loaded that adds components cannot upset
        // the loop; those additions are not told in this call. The list itself stays, so a second
        // call in the same span would call Loaded again.
        loaded = s.Loading.back();
    }
    for (const TLoadedComponent& entry : loaded)
        if (Alive(entry.Component, entry.Serial)) entry.Component->Loaded();
}

// Closes the innermost span whether or not it was notified; components still waiting in it are
// forgotten without Loaded.
void EndGlobalLoading() {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    if (!s.Loading.empty()) s.Loading.pop_back();
}

bool GlobalLoadingActive() {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    return !s.Loading.empty();
}

void AddGlobalLoaded(TComponent* component) {
    GlobalState& s = TheState();
    std::lock_guard hold(s.Lock);
    // Outside a span the component is dropped silently, so callers check GlobalLoadingActive
    // first.
    if (!s.Loading.empty()) s.Loading.back().push_back({component, LiveObjectSerial(component)});
}
