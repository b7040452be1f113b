// A tree node's place among the others, its states and images in the window, editing in place,
// moving and sorting.
#include <algorithm>
#include <cstring>

#include "framework/core/Collection.h"
#include "framework/ui/TreeView.h"
#include "framework/ui/UiErrors.h"

namespace {

// Changes only the state bits named in mask; the item's other bits stay as they are.
void SetNodeState(HWND window, HTREEITEM id, UINT state, UINT mask) {
    TVITEMA item{};
    item.mask = TVIF_STATE;
    item.hItem = id;
    item.state = state;
    item.stateMask = mask;
    SendMessageA(window, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// An image index as the window's state-image bits hold it (-1 is none), and an overlay index,
// which the window counts from 1.
UINT StateImageIndexBits(int index) { return INDEXTOSTATEIMAGEMASK(static_cast<UINT>(std::max(index, 0))); }
// Index -1 becomes 0, which is no overlay, and index 0 becomes 1, which the macro shifts to 0x100.
UINT NodeOverlayBits(int index) { return INDEXTOOVERLAYMASK(static_cast<UINT>(std::max(index + 1, 0))); }

}  // namespace

TCustomTreeView* TTreeNode::TreeView() const { return FOwner ? FOwner->Owner() : nullptr; }

// Null also while the view has no window, so callers test both this and FItemId before they send a
// message.
HWND TTreeNode::GetHandle() const { return FOwner ? FOwner->Handle() : nullptr; }

TTreeNode* TTreeNode::Item(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    return FChildren[static_cast<std::size_t>(index)].get();
}

void TTreeNode::SetItem(int index, TTreeNode* value) { Item(index)->Assign(value); }

// Copies the node's own values but not its children or its place in the tree. Going through the
// setters updates the window as well.
void TTreeNode::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTreeNode*>(source)) {
        SetText(other->FText);
        SetImageIndex(other->FImageIndex);
        SetSelectedIndex(other->FSelectedIndex);
        SetStateIndex(other->FStateIndex);
        SetOverlayIndex(other->FOverlayIndex);
        FData = other->FData;
        return;
    }
    TPersistent::Assign(source);
}

// A negative FHasChildren means the real child list decides. 0 or 1 is a fixed answer, so a node
// can show an expand button before its children exist.
bool TTreeNode::HasChildren() const { return FHasChildren < 0 ? !FChildren.empty() : FHasChildren != 0; }

void TTreeNode::SetHasChildren(bool value) {
    FHasChildren = value ? 1 : 0;
    if (HWND window = GetHandle(); window && FItemId) {
        TVITEMA item{};
        item.mask = TVIF_CHILDREN;
        item.hItem = FItemId;
        item.cChildren = value ? 1 : 0;
        SendMessageA(window, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
}

// Deletes from the back, so that no remaining sibling has to shift.
void TTreeNode::DeleteChildren() {
    while (!FChildren.empty()) FChildren.back()->Delete();
}

// The window's answer wins while the item exists, because the user can change the state there;
// FState serves only when there is no item.
bool TTreeNode::State(UINT flag) const {
    if (HWND window = GetHandle(); window && FItemId)
        return (SendMessageA(window, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(FItemId), flag) & flag) != 0;
    return (FState & flag) != 0;
}

// FState is written even without a window, since ShowNode builds the item's state from it later.
void TTreeNode::SetState(UINT flag, bool value) {
    FState = value ? FState | flag : FState & ~flag;
    if (HWND window = GetHandle(); window && FItemId) SetNodeState(window, FItemId, value ? flag : 0, flag);
}

void TTreeNode::SetDropTarget(bool value) {
    // The view has a single drop target, so clearing this node must leave another node's highlight
    // alone.
    if (TCustomTreeView* view = TreeView(); view && view->HandleAllocated()) {
        if (value) view->SetDropTarget(this);
        else if (view->DropTarget() == this) view->SetDropTarget(nullptr);
    }
    SetState(TVIS_DROPHILITED, value);
}

void TTreeNode::SetOverlayIndex(int value) {
    FOverlayIndex = value;
    if (HWND window = GetHandle(); window && FItemId)
        SetNodeState(window, FItemId, NodeOverlayBits(value), TVIS_OVERLAYMASK);
}

void TTreeNode::SetStateIndex(int value) {
    FStateIndex = value;
    if (HWND window = GetHandle(); window && FItemId)
        SetNodeState(window, FItemId, StateImageIndexBits(value), TVIS_STATEIMAGEMASK);
}

// Visible means that every ancestor is expanded; the node may still be scrolled out of view.
bool TTreeNode::IsVisible() const {
    for (TTreeNode* p = FParent; p; p = p->FParent)
        if (!p->Expanded()) return false;
    return true;
}

TRect TTreeNode::DisplayRect(bool textOnly) const {
    RECT rect{};
    HWND window = GetHandle();
    if (!window || !FItemId) return {};
    std::memcpy(&rect, &FItemId, sizeof FItemId);  // the window reads the item from the rectangle
    // The message fails when the item lies under a collapsed parent, and the result is then an
    // empty rectangle.
    if (!SendMessageA(window, TVM_GETITEMRECT, textOnly ? TRUE : FALSE, reinterpret_cast<LPARAM>(&rect))) return {};
    return {rect.left, rect.top, rect.right, rect.bottom};
}

bool TTreeNode::EditText() {
    HWND window = GetHandle();
    return window && FItemId && SendMessageA(window, TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(FItemId)) != 0;
}

void TTreeNode::EndEdit(bool cancel) {
    if (HWND window = GetHandle()) SendMessageA(window, TVM_ENDEDITLABELNOW, cancel ? TRUE : FALSE, 0);
}

// Counts the steps back to the first node in tree order. Each step searches a sibling list, so
// avoid calling this for every node of a large tree.
int TTreeNode::AbsoluteIndex() const {
    int index = 0;
    for (TTreeNode* node = GetPrev(); node; node = node->GetPrev()) ++index;
    return index;
}

// Tree order is a node, then its children, then its next sibling. With roots A and C and a child B
// under A, B has no sibling, so the climb reaches A and returns C.
TTreeNode* TTreeNode::GetNext() const {
    if (!FChildren.empty()) return FChildren.front().get();
    for (const TTreeNode* node = this; node; node = node->FParent)
        if (TTreeNode* sibling = node->getNextSibling()) return sibling;
    return nullptr;
}

// The reverse of GetNext: the deepest last descendant of the previous sibling, or the parent when
// this is the first child.
TTreeNode* TTreeNode::GetPrev() const {
    TTreeNode* node = getPrevSibling();
    if (!node) return FParent;
    while (node->GetLastChild()) node = node->GetLastChild();
    return node;
}

TTreeNode* TTreeNode::GetNextChild(TTreeNode* child) const {
    return child && child->FParent == this ? child->getNextSibling() : nullptr;
}

TTreeNode* TTreeNode::GetPrevChild(TTreeNode* child) const {
    return child && child->FParent == this ? child->getPrevSibling() : nullptr;
}

TTreeNode* TTreeNode::GetNextVisible() const {
    if (!IsVisible()) return nullptr;
    if (Expanded() && !FChildren.empty()) return FChildren.front().get();
    // The climb needs no further visibility test: the ancestors are all expanded, so their
    // siblings are visible too.
    for (const TTreeNode* node = this; node; node = node->FParent)
        if (TTreeNode* sibling = node->getNextSibling()) return sibling;
    return nullptr;
}

TTreeNode* TTreeNode::GetPrevVisible() const {
    if (!IsVisible()) return nullptr;
    TTreeNode* node = getPrevSibling();
    if (!node) return FParent;
    while (node->Expanded() && node->GetLastChild()) node = node->GetLastChild();
    return node;
}

bool TTreeNode::HasAsParent(TTreeNode* node) const {
    if (!node) return false;
    for (TTreeNode* p = FParent; p; p = p->FParent)
        if (p == node) return true;
    return false;
}

int TTreeNode::IndexOf(TTreeNode* child) const {
    for (std::size_t i = 0; i < FChildren.size(); ++i)
        if (FChildren[i].get() == child) return static_cast<int>(i);
    return -1;
}

void TTreeNode::MakeVisible() {
    // Ancestors are opened before the scroll request, and only where closed, so open branches are
    // not expanded again.
    for (TTreeNode* p = FParent; p; p = p->FParent)
        if (!p->Expanded()) p->SetExpanded(true);
    if (HWND window = GetHandle(); window && FItemId)
        SendMessageA(window, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(FItemId));
}

// Takes the node with its whole subtree out of the tree and puts it back at the new place. All
// checks come before Detach, so a refused move changes nothing.
void TTreeNode::MoveTo(TTreeNode* destination, TNodeAttachMode mode) {
    if (destination == this) return;
    // Detach relies on this check: it takes the node from its sibling list without testing whether
    // it was found there.
    if (Index() < 0) throw EInvalidOperation("A node that is not in a tree cannot be moved");
    // Moving a node below itself would make it own itself and cut the branch off from the roots.
    if (destination && destination->HasAsParent(this))
        throw EInvalidOperation("A node cannot be moved into its own subtree");
    if (destination && destination->FOwner != FOwner) throw EInvalidOperation("A node cannot be moved to another tree");
    TTreeNodes* nodes = FOwner;
    std::unique_ptr<TTreeNode> self = nodes->Detach(this);
    TTreeNode* parent = nullptr;
    int index = 0;
    switch (mode) {
        case TNodeAttachMode::naAdd:
        case TNodeAttachMode::naAddFirst:
            parent = destination ? destination->FParent : nullptr;
            index = mode == TNodeAttachMode::naAddFirst ? 0 : static_cast<int>(nodes->SiblingsOf(parent).size());
            break;
        case TNodeAttachMode::naAddChild:
        case TNodeAttachMode::naAddChildFirst:
            parent = destination;
            index = mode == TNodeAttachMode::naAddChildFirst ? 0 : static_cast<int>(nodes->SiblingsOf(parent).size());
            break;
        case TNodeAttachMode::naInsert:
            parent = destination ? destination->FParent : nullptr;
            // The index is taken after Detach, when the list has already closed up. Moving A
            // before C in A, B, C finds C at 1 in B, C and gives B, A, C.
            index = destination ? destination->Index() : static_cast<int>(nodes->SiblingsOf(nullptr).size());
            break;
    }
    nodes->Attach(std::move(self), parent, index);
}

bool TTreeNode::AlphaSort() { return CustomSort(nullptr, 0); }

// Without a compare function the children are sorted by text. With one, the window does the
// sorting and passes the function the items' lParam values, which are the nodes; it therefore
// needs a window and an item.
bool TTreeNode::CustomSort(TTVCompare sortProc, std::intptr_t data) {
    if (!sortProc) {
        SortChildren(false);
        return true;
    }
    HWND window = GetHandle();
    if (!window || !FItemId) return false;
    TVSORTCB sort{FItemId, sortProc, static_cast<LPARAM>(data)};
    const bool sorted = SendMessageA(window, TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(&sort)) != 0;
    // The window's new order is the nodes' order.
    std::vector<std::unique_ptr<TTreeNode>> ordered;
    // Walks the items in their new order and moves the matching child across. A moved child leaves
    // a null pointer behind, which later passes skip.
    for (auto id = reinterpret_cast<HTREEITEM>(SendMessageA(window, TVM_GETNEXTITEM, TVGN_CHILD,
                                                             reinterpret_cast<LPARAM>(FItemId)));
         id; id = reinterpret_cast<HTREEITEM>(SendMessageA(window, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(id))))
        for (auto& child : FChildren)
            if (child && child->FItemId == id) ordered.push_back(std::move(child));
    if (ordered.size() == FChildren.size()) FChildren = std::move(ordered);
    return sorted;
}

void TTreeNode::SortChildren(bool recurse) {
    if (FOwner) FOwner->SortLevel(this, recurse);
}
