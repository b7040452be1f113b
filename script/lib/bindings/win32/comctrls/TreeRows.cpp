// Tree nodes, the node lists of tree views, and tree views.
#include "framework/core/Collection.h"
#include "framework/core/Stream.h"
#include "framework/ui/TreeView.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

namespace {

using N = TTreeNode;
using Ns = TTreeNodes;
using TV = TCustomTreeView;

// Builds the binding table for tree nodes, their node lists and the tree views, in four partial
// tables that TreeRows joins in a fixed order. Script calls arrive in adaptors that forward to the
// C++ object; small templates produce the adaptors for families of methods that share a signature.
// Values such as window handles, tree item handles and image indexes are converted on the way in
// or out, while nodes and plain values pass straight through. The partial tables are not
// interchangeable, because the node properties rely on the class row that opens the node methods.
// The sort heading is a shared constant so that nodes and views declare CustomSort identically.
constexpr const char* CustomSortHeading = "function CustomSort(SortProc: TTVCompare; Data: Longint): Boolean;";

// A navigation method of a node without arguments.
template <TTreeNode* (TTreeNode::*Next)() const>
TVOVTypedAdaptor NodeStep() {
    // The adaptor takes its lambda as a template argument, so the lambda cannot capture anything.
    // That is why the member to call is itself a template parameter: NodeStep<&N::GetNext>()
    // yields a lambda that runs self->GetNext(). Only const members that take no arguments and
    // return a node pointer fit.
    return MakeMethodAdaptor<[](N* self) { return (self->*Next)(); }>();
}

// Holds the Class row for TTreeNode and the node's methods. The row has to stay first, since the
// constructor and destructor headings do not say which class they belong to, and the property
// table appended afterwards depends on the same row.
TBindingTable NodeMethodRows() {
    // The eight steps without an argument go through NodeStep; GetNextChild and GetPrevChild take
    // the current child as well and therefore have their own lambdas. Node arguments are forwarded
    // without a null check, so the node method itself decides what nil means. GetHandle passes its
    // result through Untyped because the heading declares an HWND, whereas results such as
    // Integer, Boolean or a node are returned directly.
    return {
        Class(&TTreeNode::StaticClass()),
        Method("constructor Create(AOwner: TTreeNodes);", ConstructorWith<TTreeNodes*>()),
        Method(DestroyHeading, Destructor<N>()),
        Method("function AlphaSort: Boolean;", MakeMethodAdaptor<[](N* self) { return self->AlphaSort(); }>()),
        Method(AssignHeading, Assign<N>()),
        Method("procedure Collapse(Recurse: Boolean);", MakeMethodAdaptor<[](N* self, bool recurse) { self->Collapse(recurse); }>()),
        Method(CustomSortHeading, MakeMethodAdaptor<[](N* self, TVOVHandle proc, std::int32_t data) {
                   // The script's compare procedure arrives as a TVOVHandle and is never handed to
                   // CustomSort as it is; NoCallback turns it into the argument that CustomSort
                   // receives. Being an argument, that conversion finishes before the sort starts,
                   // so if it throws, the nodes keep their order.
                   return self->CustomSort(NoCallback(proc), data);
               }>()),
        Method("procedure Delete;", MakeMethodAdaptor<[](N* self) { self->Delete(); }>()),
        Method("procedure DeleteChildren;", MakeMethodAdaptor<[](N* self) { self->DeleteChildren(); }>()),
        Method("function DisplayRect(TextOnly: Boolean): TRect;",
               MakeMethodAdaptor<[](N* self, bool textOnly) { return self->DisplayRect(textOnly); }>()),
        Method("function EditText: Boolean;", MakeMethodAdaptor<[](N* self) { return self->EditText(); }>()),
        Method("procedure EndEdit(Cancel: Boolean);", MakeMethodAdaptor<[](N* self, bool cancel) { self->EndEdit(cancel); }>()),
        Method("procedure Expand(Recurse: Boolean);", MakeMethodAdaptor<[](N* self, bool recurse) { self->Expand(recurse); }>()),
        Method("function getFirstChild: TTreeNode;", NodeStep<&N::getFirstChild>()),
        Method("function GetHandle: HWND;", MakeMethodAdaptor<[](N* self) { return Untyped(self->GetHandle()); }>()),
        Method("function GetLastChild: TTreeNode;", NodeStep<&N::GetLastChild>()),
        Method("function GetNext: TTreeNode;", NodeStep<&N::GetNext>()),
        Method("function GetNextChild(Value: TTreeNode): TTreeNode;",
               MakeMethodAdaptor<[](N* self, N* child) { return self->GetNextChild(child); }>()),
        Method("function getNextSibling: TTreeNode;", NodeStep<&N::getNextSibling>()),
        Method("function GetNextVisible: TTreeNode;", NodeStep<&N::GetNextVisible>()),
        Method("function GetPrev: TTreeNode;", NodeStep<&N::GetPrev>()),
        Method("function GetPrevChild(Value: TTreeNode): TTreeNode;",
               MakeMethodAdaptor<[](N* self, N* child) { return self->GetPrevChild(child); }>()),
        Method("function getPrevSibling: TTreeNode;", NodeStep<&N::getPrevSibling>()),
        Method("function GetPrevVisible: TTreeNode;", NodeStep<&N::GetPrevVisible>()),
        Method("function HasAsParent(Value: TTreeNode): Boolean;",
               MakeMethodAdaptor<[](N* self, N* node) { return self->HasAsParent(node); }>()),
        Method("function IndexOf(Value: TTreeNode): Integer;",
               MakeMethodAdaptor<[](N* self, N* node) { return self->IndexOf(node); }>()),
        Method("procedure MakeVisible;", MakeMethodAdaptor<[](N* self) { self->MakeVisible(); }>()),
        Method("procedure MoveTo(Destination: TTreeNode; Mode: TNodeAttachMode); virtual;",
               MakeMethodAdaptor<[](N* self, N* destination, TNodeAttachMode mode) { self->MoveTo(destination, mode); }>()),
    };
}

// Continues the TTreeNode rows and has no Class row of its own. It must therefore be appended
// directly after NodeMethodRows; placed behind another table, these properties would follow the
// wrong class.
TBindingTable NodePropertyRows() {
    // Plain values use Reads and Writes with the getter and setter as template arguments. Handle,
    // ItemId and ImageIndex have their own lambdas because their values need converting: Untyped
    // on the way out and, for the writable ImageIndex, ImageIndex(value) on the way in.
    // OverlayIndex, SelectedIndex and StateIndex are declared as Integer and need no such step.
    // Item is marked default, so Node[2] := Other calls TTreeNode_PutItem with 2 and Other and
    // ends in SetItem(2, Other); index first and value last is the order in both heading and
    // lambda.
    return {
        Shim("function TTreeNode_GetAbsoluteIndex:Integer;", Reads<N, &N::AbsoluteIndex>()),
        Property("property AbsoluteIndex:Integer read TTreeNode_GetAbsoluteIndex;"),
        Shim("function TTreeNode_GetCount:Integer;", Reads<N, &N::Count>()),
        Property("property Count:Integer read TTreeNode_GetCount;"),
        Shim("function TTreeNode_GetCut:Boolean;", Reads<N, &N::Cut>()),
        Shim("procedure TTreeNode_PutCut(const Value: Boolean);", Writes<N, &N::SetCut>()),
        Property("property Cut:Boolean read TTreeNode_GetCut write TTreeNode_PutCut;"),
        Shim("function TTreeNode_GetData:Pointer;", Reads<N, &N::Data>()),
        Shim("procedure TTreeNode_PutData(const Value: Pointer);", Writes<N, &N::SetData>()),
        Property("property Data:Pointer read TTreeNode_GetData write TTreeNode_PutData;"),
        Shim("function TTreeNode_GetDeleting:Boolean;", Reads<N, &N::Deleting>()),
        Property("property Deleting:Boolean read TTreeNode_GetDeleting;"),
        Shim("function TTreeNode_GetFocused:Boolean;", Reads<N, &N::Focused>()),
        Shim("procedure TTreeNode_PutFocused(const Value: Boolean);", Writes<N, &N::SetFocused>()),
        Property("property Focused:Boolean read TTreeNode_GetFocused write TTreeNode_PutFocused;"),
        Shim("function TTreeNode_GetDropTarget:Boolean;", Reads<N, &N::DropTarget>()),
        Shim("procedure TTreeNode_PutDropTarget(const Value: Boolean);", Writes<N, &N::SetDropTarget>()),
        Property("property DropTarget:Boolean read TTreeNode_GetDropTarget write TTreeNode_PutDropTarget;"),
        Shim("function TTreeNode_GetSelected:Boolean;", Reads<N, &N::Selected>()),
        Shim("procedure TTreeNode_PutSelected(const Value: Boolean);", Writes<N, &N::SetSelected>()),
        Property("property Selected:Boolean read TTreeNode_GetSelected write TTreeNode_PutSelected;"),
        Shim("function TTreeNode_GetExpanded:Boolean;", Reads<N, &N::Expanded>()),
        Shim("procedure TTreeNode_PutExpanded(const Value: Boolean);", Writes<N, &N::SetExpanded>()),
        Property("property Expanded:Boolean read TTreeNode_GetExpanded write TTreeNode_PutExpanded;"),
        Shim("function TTreeNode_GetHandle:HWND;", MakeRoutineAdaptor<[] { return Untyped(ShimSelf<N>()->GetHandle()); }>()),
        Property("property Handle:HWND read TTreeNode_GetHandle;"),
        Shim("function TTreeNode_GetHasChildren:Boolean;", Reads<N, &N::HasChildren>()),
        Shim("procedure TTreeNode_PutHasChildren(const Value: Boolean);", Writes<N, &N::SetHasChildren>()),
        Property("property HasChildren:Boolean read TTreeNode_GetHasChildren write TTreeNode_PutHasChildren;"),
        Shim("function TTreeNode_GetImageIndex:TImageIndex;",
             MakeRoutineAdaptor<[] { return Untyped(ShimSelf<N>()->ImageIndex()); }>()),
        Shim("procedure TTreeNode_PutImageIndex(const Value: TImageIndex);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<N>()->SetImageIndex(ImageIndex(value)); }>()),
        Property("property ImageIndex:TImageIndex read TTreeNode_GetImageIndex write TTreeNode_PutImageIndex;"),
        Shim("function TTreeNode_GetIndex:Integer;", Reads<N, &N::Index>()),
        Property("property Index:Integer read TTreeNode_GetIndex;"),
        Shim("function TTreeNode_GetIsVisible:Boolean;", Reads<N, &N::IsVisible>()),
        Property("property IsVisible:Boolean read TTreeNode_GetIsVisible;"),
        Shim("function TTreeNode_GetItem(Index: Integer):TTreeNode;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<N>()->Item(i); }>()),
        Shim("procedure TTreeNode_PutItem(Index: Integer;const Value: TTreeNode);",
             MakeRoutineAdaptor<[](std::int32_t i, N* value) { ShimSelf<N>()->SetItem(i, value); }>()),
        Property("property Item[Index: Integer]:TTreeNode read TTreeNode_GetItem write TTreeNode_PutItem;default;"),
        Shim("function TTreeNode_GetItemId:HTreeItem;", MakeRoutineAdaptor<[] { return Untyped(ShimSelf<N>()->ItemId()); }>()),
        Property("property ItemId:HTreeItem read TTreeNode_GetItemId;"),
        Shim("function TTreeNode_GetLevel:Integer;", Reads<N, &N::Level>()),
        Property("property Level:Integer read TTreeNode_GetLevel;"),
        Shim("function TTreeNode_GetOverlayIndex:Integer;", Reads<N, &N::OverlayIndex>()),
        Shim("procedure TTreeNode_PutOverlayIndex(const Value: Integer);", Writes<N, &N::SetOverlayIndex>()),
        Property("property OverlayIndex:Integer read TTreeNode_GetOverlayIndex write TTreeNode_PutOverlayIndex;"),
        Shim("function TTreeNode_GetOwner:TTreeNodes;", Reads<N, &N::Owner>()),
        Property("property Owner:TTreeNodes read TTreeNode_GetOwner;"),
        Shim("function TTreeNode_GetParent:TTreeNode;", Reads<N, &N::Parent>()),
        Property("property Parent:TTreeNode read TTreeNode_GetParent;"),
        Shim("function TTreeNode_GetSelectedIndex:Integer;", Reads<N, &N::SelectedIndex>()),
        Shim("procedure TTreeNode_PutSelectedIndex(const Value: Integer);", Writes<N, &N::SetSelectedIndex>()),
        Property("property SelectedIndex:Integer read TTreeNode_GetSelectedIndex write TTreeNode_PutSelectedIndex;"),
        Shim("function TTreeNode_GetStateIndex:Integer;", Reads<N, &N::StateIndex>()),
        Shim("procedure TTreeNode_PutStateIndex(const Value: Integer);", Writes<N, &N::SetStateIndex>()),
        Property("property StateIndex:Integer read TTreeNode_GetStateIndex write TTreeNode_PutStateIndex;"),
        Shim("function TTreeNode_GetText:String;", Reads<N, &N::Text>()),
        Shim("procedure TTreeNode_PutText(const Value: String);", Writes<N, &N::SetText>()),
        Property("property Text:String read TTreeNode_GetText write TTreeNode_PutText;"),
        Shim("function TTreeNode_GetTreeView:TCustomTreeView;", Reads<N, &N::TreeView>()),
        Property("property TreeView:TCustomTreeView read TTreeNode_GetTreeView;"),
    };
}

// The ways of adding a node: by sibling or parent, last or first, with data or without.
template <auto Add>
TVOVTypedAdaptor AddNode() {
    // Add is a member pointer fixed at compile time, as the lambda cannot capture it.
    // AddNode<&Ns::Insert>() thus becomes self->Insert(node, s). Because the parameter is declared
    // auto, the member named must not be overloaded, or its type could not be deduced. The node
    // goes on unchecked, nil included.
    return MakeMethodAdaptor<[](Ns* self, N* node, const std::string& s) { return (self->*Add)(node, s); }>();
}
// The counterpart for the Object variants, whose headings have Ptr as a third parameter. Using
// AddNode for one of them would not compile, since the call would lack that argument.
template <auto Add>
TVOVTypedAdaptor AddNodeObject() {
    // The pointer is only forwarded: this adaptor neither reads it, copies what it points to, nor
    // frees it. Whatever lifetime the data needs has to be arranged by the script that supplies
    // it.
    return MakeMethodAdaptor<[](Ns* self, N* node, const std::string& s, void* ptr) { return (self->*Add)(node, s, ptr); }>();
}

// Opens with its own Class row, so every row appended from here on belongs to TTreeNodes. It
// therefore has to come after both node tables, not between them.
TBindingTable NodesRows() {
    // The ten adding and inserting methods split evenly between AddNode and AddNodeObject, and the
    // heading decides which fits: with Ptr it is AddNodeObject. Since members of one family share
    // a signature, pairing a heading with the wrong one, say AddChild with AddChildFirst, compiles
    // and merely puts nodes in the wrong place. BeginUpdate and EndUpdate are two separate calls
    // that nothing here pairs, so the script must balance them. Item has no write part, unlike the
    // property of the same name on a node.
    return {
        Class(&TTreeNodes::StaticClass()),
        Method("constructor Create(AOwner: TCustomTreeView);", ConstructorWith<TCustomTreeView*>()),
        Method(DestroyHeading, Destructor<Ns>()),
        Method("function AddChildFirst(Node: TTreeNode; const S: string): TTreeNode;", AddNode<&Ns::AddChildFirst>()),
        Method("function AddChild(Node: TTreeNode; const S: string): TTreeNode;", AddNode<&Ns::AddChild>()),
        Method("function AddChildObjectFirst(Node: TTreeNode; const S: string;      Ptr: Pointer): TTreeNode;",
               AddNodeObject<&Ns::AddChildObjectFirst>()),
        Method("function AddChildObject(Node: TTreeNode; const S: string;      Ptr: Pointer): TTreeNode;",
               AddNodeObject<&Ns::AddChildObject>()),
        Method("function AddFirst(Node: TTreeNode; const S: string): TTreeNode;", AddNode<&Ns::AddFirst>()),
        Method("function Add(Node: TTreeNode; const S: string): TTreeNode;", AddNode<&Ns::Add>()),
        Method("function AddObjectFirst(Node: TTreeNode; const S: string;      Ptr: Pointer): TTreeNode;",
               AddNodeObject<&Ns::AddObjectFirst>()),
        Method("function AddObject(Node: TTreeNode; const S: string; Ptr: Pointer): TTreeNode;",
               AddNodeObject<&Ns::AddObject>()),
        Method(AssignHeading, Assign<Ns>()),
        Method("procedure BeginUpdate;", MakeMethodAdaptor<[](Ns* self) { self->BeginUpdate(); }>()),
        Method("procedure Clear;", MakeMethodAdaptor<[](Ns* self) { self->Clear(); }>()),
        Method("procedure Delete(Node: TTreeNode);", MakeMethodAdaptor<[](Ns* self, N* node) { self->Delete(node); }>()),
        Method("procedure EndUpdate;", MakeMethodAdaptor<[](Ns* self) { self->EndUpdate(); }>()),
        Method("function GetFirstNode: TTreeNode;", MakeMethodAdaptor<[](Ns* self) { return self->GetFirstNode(); }>()),
        Method("function GetNode(ItemId: HTreeItem): TTreeNode;", MakeMethodAdaptor<[](Ns* self, TVOVHandle id) {
                   // The script holds the item handle as an untyped value, so it is cast back to
                   // the HTREEITEM that GetNode expects. The cast checks nothing; a value that did
                   // not come from ItemId is passed on just the same.
                   return self->GetNode(reinterpret_cast<HTREEITEM>(id.Value));
               }>()),
        Method("function Insert(Node: TTreeNode; const S: string): TTreeNode;", AddNode<&Ns::Insert>()),
        Method("function InsertObject(Node: TTreeNode; const S: string;      Ptr: Pointer): TTreeNode;",
               AddNodeObject<&Ns::InsertObject>()),
        Shim("function TTreeNodes_GetCount:Integer;", Reads<Ns, &Ns::Count>()),
        Property("property Count:Integer read TTreeNodes_GetCount;"),
        Shim("function TTreeNodes_GetHandle:HWND;", MakeRoutineAdaptor<[] { return Untyped(ShimSelf<Ns>()->Handle()); }>()),
        Property("property Handle:HWND read TTreeNodes_GetHandle;"),
        Shim("function TTreeNodes_GetItem(Index: Integer):TTreeNode;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<Ns>()->Item(i); }>()),
        Property("property Item[Index: Integer]:TTreeNode read TTreeNodes_GetItem;default;"),
        Shim("function TTreeNodes_GetOwner:TCustomTreeView;", Reads<Ns, &Ns::Owner>()),
        Property("property Owner:TCustomTreeView read TTreeNodes_GetOwner;"),
    };
}

// Covers TCustomTreeView and then TTreeView, each under its own Class row. The methods and
// properties sit under TCustomTreeView, and the TTreeView row at the end is followed by a
// constructor alone, so a new row for the base class must go above it.
TBindingTable ViewRows() {
    // Stream arguments pass through Required before they reach the view, in contrast to node
    // arguments, which are forwarded as they come. File names go straight to the load and save
    // methods. The hit test result is a set, so MaskOf converts it for the script, just as the tab
    // control's method of the same name does. DropTarget, Selected and TopItem hand the script's
    // node to their setters unchanged, nil included.
    return {
        Type(TypeInfos::SortType),
        Class(&TCustomTreeView::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<TV>()),
        Method("function AlphaSort: Boolean;", MakeMethodAdaptor<[](TV* self) { return self->AlphaSort(); }>()),
        Method(CustomSortHeading, MakeMethodAdaptor<[](TV* self, TVOVHandle proc, std::int32_t data) {
                   // Same route as the node's CustomSort: the handle goes through NoCallback
                   // first, and data is passed on untouched. Keep both adaptors alike, since they
                   // share one heading.
                   return self->CustomSort(NoCallback(proc), data);
               }>()),
        Method("procedure FullCollapse;", MakeMethodAdaptor<[](TV* self) { self->FullCollapse(); }>()),
        Method("procedure FullExpand;", MakeMethodAdaptor<[](TV* self) { self->FullExpand(); }>()),
        Method("function GetHitTestInfoAt(X, Y: Integer): THitTests;",
               MakeMethodAdaptor<[](TV* self, std::int32_t x, std::int32_t y) { return MaskOf(self->GetHitTestInfoAt(x, y)); }>()),
        Method("function GetNodeAt(X, Y: Integer): TTreeNode;",
               MakeMethodAdaptor<[](TV* self, std::int32_t x, std::int32_t y) { return self->GetNodeAt(x, y); }>()),
        Method("function IsEditing: Boolean;", MakeMethodAdaptor<[](TV* self) { return self->IsEditing(); }>()),
        Method("procedure LoadFromFile(const FileName: string);",
               MakeMethodAdaptor<[](TV* self, const std::string& name) { self->LoadFromFile(name); }>()),
        Method("procedure LoadFromStream(Stream: TStream);",
               MakeMethodAdaptor<[](TV* self, TStream* stream) { self->LoadFromStream(Required(stream)); }>()),
        Method("procedure SaveToFile(const FileName: string);",
               MakeMethodAdaptor<[](TV* self, const std::string& name) { self->SaveToFile(name); }>()),
        Method("procedure SaveToStream(Stream: TStream);",
               MakeMethodAdaptor<[](TV* self, TStream* stream) { self->SaveToStream(Required(stream)); }>()),
        Shim("function TCustomTreeView_GetCanvas:TCanvas;", Reads<TV, &TV::Canvas>()),
        Property("property Canvas:TCanvas read TCustomTreeView_GetCanvas;"),
        Shim("function TCustomTreeView_GetDropTarget:TTreeNode;", Reads<TV, &TV::DropTarget>()),
        Shim("procedure TCustomTreeView_PutDropTarget(const Value: TTreeNode);", Writes<TV, &TV::SetDropTarget>()),
        Property("property DropTarget:TTreeNode read TCustomTreeView_GetDropTarget write TCustomTreeView_PutDropTarget;"),
        Shim("function TCustomTreeView_GetSelected:TTreeNode;", Reads<TV, &TV::Selected>()),
        Shim("procedure TCustomTreeView_PutSelected(const Value: TTreeNode);", Writes<TV, &TV::SetSelected>()),
        Property("property Selected:TTreeNode read TCustomTreeView_GetSelected write TCustomTreeView_PutSelected;"),
        Shim("function TCustomTreeView_GetTopItem:TTreeNode;", Reads<TV, &TV::TopItem>()),
        Shim("procedure TCustomTreeView_PutTopItem(const Value: TTreeNode);", Writes<TV, &TV::SetTopItem>()),
        Property("property TopItem:TTreeNode read TCustomTreeView_GetTopItem write TCustomTreeView_PutTopItem;"),
        Class(&TTreeView::StaticClass()),
        Method(CreateHeading, Constructor()),
    };
}

}  // namespace

// The single function here that is visible outside; the partial tables live in the unnamed
// namespace, so their order can be controlled in this one place.
TBindingTable TreeRows() {
    // The type rows go in before any class. MoveTo in the node methods has a TNodeAttachMode
    // parameter, so its type is already listed when that heading follows.
    TBindingTable rows{Type(TypeInfos::NodeState), Type(TypeInfos::NodeAttachMode), Type(TypeInfos::AddMode)};
    // Brings in the TTreeNode class row, which the next call builds upon.
    Append(rows, NodeMethodRows());
    // Must directly follow the node methods, because these rows carry no class row and attach to
    // the one before them.
    Append(rows, NodePropertyRows());
    // From here the current class is TTreeNodes; node rows appended after this point would end up
    // under it.
    Append(rows, NodesRows());
    // The headings above already mention TCustomTreeView, for instance as the owner of a node
    // list, although its class row arrives only with this table.
    Append(rows, ViewRows());
    return rows;
}

}  // namespace comctrls_rows
