/*
 * Tells whether a class's catch-all reader is exactly the given routine, so that an object may
 * answer the read itself.
 */
#include "script/lib/javascript/VezAderAzarirReaders.h"

#include <typeinfo>

#include "script/engine/Definition.h"
#include "script/engine/ScriptObject.h"

bool ReadsUnknownMembersBy(const TZOVOrovuzObject& object, TVOVMethodImpl reader) {
    const TVOVClassDefinition* def = object.IsImported() ? object.GetClassDef() : nullptr;
    const TVOVDefinition* found = def ? def->GetProcDef : nullptr;
    // The exact type is required: a class derived from TVOVMethodDefinition is refused too.
    if (!found || typeid(*found) != typeid(TVOVMethodDefinition)) return false;
    const auto& method = static_cast<const TVOVMethodDefinition&>(*found);
    return method.Proc == reader && !method.Address && !method.IsInterfaceMethod && !method.Adaptor &&
           method.Special == TVOVFrameworkRoutine::frNone;
}
