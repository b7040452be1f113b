/*
 * Reads a run of root components up to the list end, handing each to the callback as soon as it is
 * read.
 */
#include "framework/core/Component.h"
#include "framework/core/Reader.h"

void TReader::ReadComponents(TComponent* owner, TComponent* parent, const std::function<void(TComponent*)>& proc) {
    BeginReading(owner, owner, parent);
    try {
        ReadSignature();
        while (!EndOfList()) {
            TComponent* component = ReadComponent(nullptr);
            if (proc) proc(component);
        }
        ReadListEnd();
        EndReading();
    } catch (...) {
        // Pending fixups and loading marks must not outlive a failed read.
        FFixups.clear();
        for (TComponent* component : FLoaded) SetLoading(component, false);
        FLoaded.clear();
        throw;
    }
}
