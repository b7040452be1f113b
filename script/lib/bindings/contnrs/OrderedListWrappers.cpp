#include "script/lib/bindings/contnrs/OrderedListWrappers.h"

#include "framework/core/AbstractError.h"
#include "framework/core/OrderedList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/TypedAdaptor.h"

namespace contnrs_wrappers {

namespace {

TOrderedList& ListOf(const TVOVMethodBody& body) {
    auto* list = dynamic_cast<TOrderedList*>(body.GetSelf());
    if (!list) AdaptorIncompatibleTypes();
    return *list;
}

}  // namespace

// The constructor's own step on the instance the Self cell holds; an ordered list is abstract,
// so without an instance there is nothing to start.
void Create(TVOVMethodBody& body) {
    auto* list = dynamic_cast<TOrderedList*>(body.GetSelf());
    if (!list) throw EAbstractError();
    list->Create();
}

void Count(TVOVMethodBody& body) { body.Result->SetAsInteger(ListOf(body).Count()); }

void AtLeast(TVOVMethodBody& body) {
    const std::int32_t count = body.GetParameter(0).GetAsInteger();
    body.Result->SetAsBoolean(ListOf(body).AtLeast(count));
}

// A script object gives its host instance, a class object its host class, anything else its
// integer value.
void Push(TVOVMethodBody& body) {
    TOrderedList& list = ListOf(body);
    const TVOVParameter& item = body.GetParameter(0);
    void* pointer = item.GetAsPointer();
    if (const TZOVOrovuzObject* object = pointer ? nullptr : LiveScriptObject(item.GetAsVariant())) {
        TClass cls = object->HostClass;
        if (!cls && object->ClassRec) cls = object->ClassRec->DelphiClass();
        pointer = const_cast<TClassInfo*>(cls);
    }
    list.Push(pointer);
}

void Pop(TVOVMethodBody& body) { body.Result->SetAsPointer(ListOf(body).Pop()); }

void Peek(TVOVMethodBody& body) { body.Result->SetAsPointer(ListOf(body).Peek()); }

}  // namespace contnrs_wrappers
