#include "framework/core/Component.h"
#include "framework/core/Reader.h"

void TReader::ReadComponents(TComponent* owner, TComponent* parent, const std::function<void(TComponent*)>& proc) {
    FRoot = owner;
    FLookupRoot = owner;
    FOwner = owner;
    FParent = parent;
    FLoaded.clear();
    FFixups.clear();
    try {
        ReadSignature();
        while (!EndOfList()) {
            TComponent* component = ReadComponent(nullptr);
            if (proc) proc(component);
        }
        ReadListEnd();
        FixupReferences();
        for (TComponent* component : FLoaded) component->SetState(TComponentStateFlag::csReading, false);
        const std::vector<TComponent*> loaded = std::move(FLoaded);
        FLoaded.clear();
        for (TComponent* component : loaded) component->Loaded();
    } catch (...) {
        FFixups.clear();
        for (TComponent* component : FLoaded) SetLoading(component, false);
        FLoaded.clear();
        throw;
    }
}
