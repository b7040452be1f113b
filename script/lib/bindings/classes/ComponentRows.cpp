// Components, action links and actions.
#include "framework/core/BasicAction.h"
#include "framework/core/Component.h"
#include "framework/core/ComponentRegistry.h"
#include "framework/core/LibraryTypeInfos.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace classes_rows {

namespace {

using namespace bindings;
using C = TComponent;

// The system-object address travels as a number scripts may keep and compare; a script can give
// back only nil or the address the component holds, so no number becomes an interface.
void PutFrameworkComObject(TVOVHandle value) {
    // A setter shim receives only the new value. Its object is the engine's current one, so a
    // missing object or one of another class fails here, before the value is looked at.
    C* self = ShimSelf<C>();
    // Leaving here for nil also keeps 0 away from the comparison below, which would refuse it
    // whenever the component holds an object.
    if (value.Value == 0) return self->SetFrameworkComObject(nullptr);
    // Giving back the held address is accepted and changes nothing, so assigning the property to
    // itself works. If the component holds address 5000, then 5000 passes and 5001 is refused.
    if (value.Value != reinterpret_cast<std::intptr_t>(self->FrameworkComObject())) AdaptorIncompatibleTypes();
}

// The exception object and its address are the system's to give: a script's call stands for a
// failure the component knows nothing of.
std::int32_t SafeCallException(C* self, TObject*, TVOVHandle address) {
    // Checked before the component is called, so an address other than nil never gets as far as
    // the framework.
    NoAddress(address);
    // Both arguments are null even when the script passed an exception object, which is why that
    // parameter has no name above. The component's result code goes back to the script as it is.
    return self->SafeCallException(nullptr, nullptr);
}

// Each heading is what scripts compile against, and the adaptor beside it must take the same
// parameters in the same order, after `self`: `const AName: string` in FindComponent pairs with
// `const std::string&`. A method row does not name its class, so these rows have to stay behind
// the Class row. InsertComponent and RemoveComponent put their argument through Required, since
// they need an object; FreeNotification, RemoveFreeNotification, ExecuteAction and UpdateAction
// hand the pointer on as it comes, nil included.
TBindingTable TComponentMethodRows() {
    return {
        Type(TypeInfos::Operation),
        Class(&TComponent::StaticClass()),
        Method("constructor Create(AOwner: TComponent); virtual;", MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<C>()),
        Method("procedure BeforeDestruction; override;", MakeMethodAdaptor<[](C* self) { self->BeforeDestruction(); }>()),
        Method("procedure DestroyComponents;", MakeMethodAdaptor<[](C* self) { self->DestroyComponents(); }>()),
        Method("procedure Destroying;", MakeMethodAdaptor<[](C* self) { self->Destroying(); }>()),
        Method("function ExecuteAction(Action: TBasicAction): Boolean; dynamic;",
               MakeMethodAdaptor<[](C* self, TBasicAction* action) { return self->ExecuteAction(action); }>()),
        Method("function FindComponent(const AName: string): TComponent;",
               MakeMethodAdaptor<[](C* self, const std::string& name) { return self->FindComponent(name); }>()),
        Method("procedure FreeNotification(AComponent: TComponent);",
               MakeMethodAdaptor<[](C* self, C* other) { self->FreeNotification(other); }>()),
        Method("procedure RemoveFreeNotification(AComponent: TComponent);",
               MakeMethodAdaptor<[](C* self, C* other) { self->RemoveFreeNotification(other); }>()),
        Method("procedure FreeOnRelease;", MakeMethodAdaptor<[](C* self) { self->FreeOnRelease(); }>()),
        Method("function GetParentComponent: TComponent; dynamic;",
               MakeMethodAdaptor<[](C* self) { return self->GetParentComponent(); }>()),
        Method("function GetNamePath: string; override;", MakeMethodAdaptor<[](C* self) { return self->GetNamePath(); }>()),
        Method("function HasParent: Boolean; dynamic;", MakeMethodAdaptor<[](C* self) { return self->HasParent(); }>()),
        Method("procedure InsertComponent(AComponent: TComponent);",
               MakeMethodAdaptor<[](C* self, C* other) { self->InsertComponent(&Required(other)); }>()),
        Method("procedure RemoveComponent(AComponent: TComponent);",
               MakeMethodAdaptor<[](C* self, C* other) { self->RemoveComponent(&Required(other)); }>()),
        Method("function SafeCallException(ExceptObject: TObject;      ExceptAddr: Pointer): HResult; override;",
               MakeMethodAdaptor<&SafeCallException>()),
        Method("function UpdateAction(Action: TBasicAction): Boolean; dynamic;",
               MakeMethodAdaptor<[](C* self, TBasicAction* action) { return self->UpdateAction(action); }>()),
    };
}

// A property is made of accessor routines and a Property row that refers to them by name, so a
// name changed in a Shim heading must also change in the `read` or `write` clause, and the
// accessors stand before the property that uses them. Shims are plain routines without a `self`
// parameter, which is why each one fetches its object through ShimSelf. Leaving out the `write`
// clause, as Owner and ComponentCount do, makes a property read-only for scripts. The index of
// Components reaches the framework unchanged, with no range check here.
TBindingTable TComponentPropertyRows() {
    return {
        Shim("function TComponent_GetComObject:IUnknown;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ComObject(); }>()),
        Property("property ComObject:IUnknown read TComponent_GetComObject;"),
        Shim("function TComponent_GetComponents(Index: Integer):TComponent;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<C>()->Components(i); }>()),
        Property("property Components[Index: Integer]:TComponent read TComponent_GetComponents;"),
        Shim("function TComponent_GetComponentCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ComponentCount(); }>()),
        Property("property ComponentCount:Integer read TComponent_GetComponentCount;"),
        Shim("function TComponent_GetComponentIndex:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->ComponentIndex(); }>()),
        Shim("procedure TComponent_PutComponentIndex(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<C>()->SetComponentIndex(value); }>()),
        Property("property ComponentIndex:Integer read TComponent_GetComponentIndex write TComponent_PutComponentIndex;"),
        // The state set travels as its mask.
        Shim("function TComponent_GetComponentState:TComponentState;",
             MakeRoutineAdaptor<[] { return TVOVHandle{static_cast<std::int64_t>(ShimSelf<C>()->ComponentState().Mask())}; }>()),
        Property("property ComponentState:TComponentState read TComponent_GetComponentState;"),
        // The framework's components carry no style flags.
        Shim("function TComponent_GetComponentStyle:TComponentStyle;", MakeRoutineAdaptor<[] {
                 // Called for its check alone. Without it, reading the property with no component
                 // as the current object would answer an empty set, where the other accessors
                 // fail.
                 ShimSelf<C>();
                 return TVOVHandle{0};
             }>()),
        Property("property ComponentStyle:TComponentStyle read TComponent_GetComponentStyle;"),
        Shim("function TComponent_GetDesignInfo:Longint;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->DesignInfo(); }>()),
        Shim("procedure TComponent_PutDesignInfo(const Value: Longint);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<C>()->SetDesignInfo(value); }>()),
        Property("property DesignInfo:Longint read TComponent_GetDesignInfo write TComponent_PutDesignInfo;"),
        Shim("function TComponent_GetOwner:TComponent;", MakeRoutineAdaptor<[] { return ShimSelf<C>()->Owner(); }>()),
        Property("property Owner:TComponent read TComponent_GetOwner;"),
        Shim("function TComponent_GetFrameworkComObject:Pointer;", MakeRoutineAdaptor<[] {
                 // The address goes out as an integer of pointer width, with nil as 0.
                 // PutFrameworkComObject compares against the same conversion, so the two must
                 // stay alike for a script to be able to give back what it read.
                 return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<C>()->FrameworkComObject())};
             }>()),
        Shim("procedure TComponent_PutFrameworkComObject(const Value: Pointer);", MakeRoutineAdaptor<&PutFrameworkComObject>()),
        Property("property FrameworkComObject:Pointer read TComponent_GetFrameworkComObject write "
                 "TComponent_PutFrameworkComObject;"),
    };
}

// Covers two classes in turn, the link and then the action. Headings such as Execute, Update and
// the destructor occur in both halves with different adaptors, so a row moved across the second
// Class row would land on the wrong class.
TBindingTable ActionRows() {
    using L = TBasicActionLink;
    using A = TBasicAction;
    // The link's constructor has its own lambda because its client may be any TObject, while
    // CreateWithOwner takes a component; the action is a component and reuses CreateWithOwner.
    // RegisterChanges and UnRegisterChanges demand a link through Required. SetAction, the link's
    // Execute and the three target methods pass nil on, and Execute's heading even makes nil the
    // default.
    return {
        Class(&TBasicActionLink::StaticClass()),
        Method("constructor Create(AClient: TObject); virtual;",
               MakeClassAdaptor<[](TClass cls, TObject* client) { return ConstructObject(cls, client); }>()),
        Method(DestroyHeading, Destructor<L>()),
        Method("function Execute(AComponent: TComponent = nil): Boolean; virtual;",
               MakeMethodAdaptor<[](L* self, TComponent* component) { return self->Execute(component); }>()),
        Method("function Update: Boolean; virtual;", MakeMethodAdaptor<[](L* self) { return self->Update(); }>()),
        Shim("function TBasicActionLink_GetAction:TBasicAction;", MakeRoutineAdaptor<[] { return ShimSelf<L>()->Action(); }>()),
        Shim("procedure TBasicActionLink_PutAction(const Value: TBasicAction);",
             MakeRoutineAdaptor<[](A* value) { ShimSelf<L>()->SetAction(value); }>()),
        Property("property Action:TBasicAction read TBasicActionLink_GetAction write TBasicActionLink_PutAction;"),
        Class(&TBasicAction::StaticClass()),
        Method("constructor Create(AOwner: TComponent); override;", MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<A>()),
        Method("function HandlesTarget(Target: TObject): Boolean; virtual;",
               MakeMethodAdaptor<[](A* self, TObject* target) { return self->HandlesTarget(target); }>()),
        Method("procedure UpdateTarget(Target: TObject); virtual;",
               MakeMethodAdaptor<[](A* self, TObject* target) { self->UpdateTarget(target); }>()),
        Method("procedure ExecuteTarget(Target: TObject); virtual;",
               MakeMethodAdaptor<[](A* self, TObject* target) { self->ExecuteTarget(target); }>()),
        Method("function Execute: Boolean; dynamic;", MakeMethodAdaptor<[](A* self) { return self->Execute(); }>()),
        Method("procedure RegisterChanges(Value: TBasicActionLink);",
               MakeMethodAdaptor<[](A* self, L* link) { self->RegisterChanges(&Required(link)); }>()),
        Method("procedure UnRegisterChanges(Value: TBasicActionLink);",
               MakeMethodAdaptor<[](A* self, L* link) { self->UnRegisterChanges(&Required(link)); }>()),
        Method("function Update: Boolean; virtual;", MakeMethodAdaptor<[](A* self) { return self->Update(); }>()),
        Type(TypeInfos::ActiveXRegType),
    };
}

}  // namespace

// Joins the parts in the order they are registered. The property rows carry no Class row of their
// own, so they must come straight after the component's methods; placed after the action rows,
// they would follow the Class row of TBasicAction instead.
TBindingTable ComponentRows() {
    TBindingTable table = TComponentMethodRows();
    Append(table, TComponentPropertyRows());
    Append(table, ActionRows());
    return table;
}

// Bound by address with no accessor in between, so the script variable and the framework's
// CurrentGroup share one storage. The type name given here therefore has to match the C++
// variable's size.
TBindingTable CurrentGroupRow() { return {Variable("CurrentGroup", "INTEGER", &CurrentGroup)}; }

}  // namespace classes_rows
