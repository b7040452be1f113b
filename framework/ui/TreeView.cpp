/*
 * Keeps a tree of nodes and mirrors it in the system's tree-view window. The nodes are the lasting
 * copy: each owns its children, TTreeNodes owns the roots, and an item's lParam points back to its
 * node. CreateWnd inserts an item for each node, and DestroyWnd first reads the expansion, states
 * and selection back, so the tree survives a recreated window. Changes go to the nodes and, when
 * an item exists, to the window by message; the window's notifications return through CNNotify and
 * become events. Loading, saving and assigning use tab-indented text lines.
 */
#include "framework/ui/TreeView.h"

#include <algorithm>

#include "framework/core/Collection.h"
#include "framework/core/Filer.h"
#include "framework/core/StringList.h"
#include "framework/core/Properties.h"
#include "framework/core/Reader.h"
#include "framework/core/Writer.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/TabControl.h"

namespace {
constexpr TTypeInfo TreeNodesType = ClassTypeInfo("TTreeNodes", &TTreeNodes::StaticClass);
constexpr TParamInfo TVChangedEventParams[] = {{0, "Sender", "TObject"}, {0, "Node", "TTreeNode"}};
constexpr TParamInfo TVChangingEventParams[] = {
    {0, "Sender", "TObject"}, {0, "Node", "TTreeNode"}, {pfVar, "AllowChange", "Boolean"}};
constexpr TTypeInfo TVChangedEvent = MethodTypeInfo<TTVChangedEvent>("TTVChangedEvent", TVChangedEventParams);
constexpr TTypeInfo TVChangingEvent = MethodTypeInfo<TTVChangingEvent>("TTVChangingEvent", TVChangingEventParams);
constexpr TParamInfo TVEditedEventParams[] = {{0, "Sender", "TObject"}, {0, "Node", "TTreeNode"}, {pfVar, "S", "String"}};
// The name lists follow the order of their enumerators, so a value added in one place must be
// added at the same position in the other.
constexpr const char* NodeStateNames[] = {"nsCut", "nsDropHilited", "nsFocused", "nsSelected", "nsExpanded"};
constexpr const char* NodeAttachModeNames[] = {"naAdd", "naAddFirst", "naAddChild", "naAddChildFirst", "naInsert"};
constexpr const char* AddModeNames[] = {"taAddFirst", "taAdd", "taInsert"};
constexpr const char* HitTestNames[] = {"htAbove", "htBelow", "htNowhere", "htOnItem", "htOnButton", "htOnIcon",
                                        "htOnIndent", "htOnLabel", "htOnRight", "htOnStateIcon", "htToLeft", "htToRight"};
constexpr const char* SortTypeNames[] = {"stNone", "stData", "stText", "stBoth"};
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo NodeState = EnumTypeInfo("TNodeState", NodeStateNames);
constexpr TTypeInfo NodeAttachMode = EnumTypeInfo("TNodeAttachMode", NodeAttachModeNames);
constexpr TTypeInfo AddMode = EnumTypeInfo("TAddMode", AddModeNames);
constexpr TTypeInfo HitTest = EnumTypeInfo("THitTest", HitTestNames);
constexpr TTypeInfo HitTests = SetTypeInfo("THitTests", HitTest);
constexpr TTypeInfo SortType = EnumTypeInfo("TSortType", SortTypeNames);
constexpr TTypeInfo TVEditedEvent = MethodTypeInfo<TTVEditedEvent>("TTVEditedEvent", TVEditedEventParams);
}  // namespace TypeInfos

// ---- TTreeNode

const TClassInfo& TTreeNode::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTreeNode>("TTreeNode", &TPersistent::StaticClass());
    return info;
}

TTreeNode::TTreeNode(TTreeNodes* owner) : FOwner(owner) {}

// A node deleted directly is still owned by its sibling list, and Forget makes that list let go.
// Nodes removed by the tree have FDeleting set and skip this. Each child is marked before the
// local list frees it, and its own destructor does the same one level down.
TTreeNode::~TTreeNode() {
    // Freed by a program while still among its siblings: it leaves the tree first.
    if (FOwner && !FDeleting) FOwner->Forget(this);
    // The children go after this node left: none finds itself among siblings still in place.
    auto children = std::move(FChildren);
    for (auto& child : children) child->FDeleting = true;
}

namespace {
// The window showing the nodes: none for nodes a program made apart from their view's own.
HWND TreeWindow(const TTreeNodes* nodes) {
    // Compares with the view's own Items, so that a separate node list with the same owner cannot
    // write into the view's window.
    TCustomTreeView* view = nodes ? nodes->Owner() : nullptr;
    return view && view->Items() == nodes && view->HandleAllocated() ? view->Handle() : nullptr;
}
}  // namespace

// Stores the value first, so it also works without a window; ShowNode hands it over when the item
// is made. The image setters below work in the same way.
void TTreeNode::SetText(const std::string& value) {
    FText = value;
    if (HWND window = TreeWindow(FOwner); window && FItemId) {
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = FItemId;
        item.pszText = const_cast<char*>(FText.c_str());
        SendMessageA(window, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
}

void TTreeNode::SetImageIndex(int value) {
    FImageIndex = value;
    if (HWND window = TreeWindow(FOwner); window && FItemId) {
        TVITEMA item{};
        item.mask = TVIF_IMAGE;
        item.hItem = FItemId;
        item.iImage = value;
        SendMessageA(window, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
}

void TTreeNode::SetSelectedIndex(int value) {
    FSelectedIndex = value;
    if (HWND window = TreeWindow(FOwner); window && FItemId) {
        TVITEMA item{};
        item.mask = TVIF_SELECTEDIMAGE;
        item.hItem = FItemId;
        item.iSelectedImage = value;
        SendMessageA(window, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
}

// Searches the sibling list, as nodes do not store their position. The cost grows with the number
// of siblings, and getNextSibling and getPrevSibling pay it too. -1 means no owner or not in the
// list.
int TTreeNode::Index() const {
    if (!FOwner) return -1;
    const auto& siblings = FOwner->SiblingsOf(FParent);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

int TTreeNode::Level() const {
    int level = 0;
    for (TTreeNode* p = FParent; p; p = p->FParent) ++level;
    return level;
}

TTreeNode* TTreeNode::getNextSibling() const {
    const int index = Index();
    if (index < 0) return nullptr;
    const auto& siblings = FOwner->SiblingsOf(FParent);
    return index + 1 < static_cast<int>(siblings.size()) ? siblings[static_cast<std::size_t>(index + 1)].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
    // Index -1 and index 0 both give null, so FOwner is touched only when it exists.
    const int index = Index();
    return index > 0 ? FOwner->SiblingsOf(FParent)[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

// The window is asked first because the user opens and closes branches there without going through
// SetExpanded. FExpanded answers when there is no item.
bool TTreeNode::Expanded() const {
    if (HWND window = TreeWindow(FOwner); window && FItemId)
        return (SendMessageA(window, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(FItemId), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    return FExpanded;
}

void TTreeNode::SetExpanded(bool value) {
    FExpanded = value;
    if (HWND window = TreeWindow(FOwner); window && FItemId)
        SendMessageA(window, TVM_EXPAND, value ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(FItemId));
}

void TTreeNode::Expand(bool recurse) {
    SetExpanded(true);
    if (recurse)
        for (auto& child : FChildren) child->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
    SetExpanded(false);
    if (recurse)
        for (auto& child : FChildren) child->Collapse(true);
}

bool TTreeNode::Selected() const { return FOwner && FOwner->Owner() && FOwner->Owner()->Selected() == this; }

void TTreeNode::SetSelected(bool value) {
    if (!FOwner || !FOwner->Owner()) return;
    // Clearing acts only on the node that is selected, so SetSelected(false) on another node does
    // not lose the selection.
    if (value) FOwner->Owner()->SetSelected(this);
    else if (Selected()) FOwner->Owner()->SetSelected(nullptr);
}

void TTreeNode::Delete() {
    if (FOwner) FOwner->Delete(this);
}

// ---- TTreeNodes

const TClassInfo& TTreeNodes::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTreeNodes>("TTreeNodes", &TPersistent::StaticClass());
    return info;
}

// The roots are marked as being deleted, so that their destructors do not call Forget on a list
// that is itself going away.
TTreeNodes::~TTreeNodes() {
    auto roots = std::move(FRoots);
    for (auto& root : roots) root->FDeleting = true;
}

// Called from the destructor of a node that is still in the tree. It clears the kept selection if
// that lies on the node or below it, removes the window item, and takes the node out of its list.
void TTreeNodes::Forget(TTreeNode* node) {
    auto& siblings = SiblingsOf(node->FParent);
    auto at = std::find_if(siblings.begin(), siblings.end(), [node](const auto& n) { return n.get() == node; });
    if (at == siblings.end()) return;
    if (FOwner && FOwner->FKeptSelection && (FOwner->FKeptSelection == node || FOwner->FKeptSelection->HasAsParent(node)))
        FOwner->FKeptSelection = nullptr;
    if (HWND window = TreeWindow(this); window && node->FItemId)
        SendMessageA(window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->FItemId));
    // Ownership is given up before the erase, which would otherwise delete the node a second time
    // from inside its own destructor.
    at->release();
    siblings.erase(at);
}

// Root nodes have no parent, and a null parent stands for the root list. This lets the rest of the
// code treat all levels alike.
std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::SiblingsOf(TTreeNode* parent) {
    return parent ? parent->FChildren : FRoots;
}

namespace {
// Lists a node before its children, top to bottom, the same order that GetNext follows.
void Flatten(TTreeNode* node, std::vector<TTreeNode*>& list) {
    list.push_back(node);
    for (int i = 0; i < node->Count(); ++i) Flatten(node->Item(i), list);
}
}  // namespace

// Walks the whole tree on each call.
int TTreeNodes::Count() const {
    std::vector<TTreeNode*> list;
    for (const auto& root : FRoots) Flatten(root.get(), list);
    return static_cast<int>(list.size());
}

// The index counts in tree order over all levels and is the counterpart of AbsoluteIndex. The full
// list is built for each call, so a loop over indexes costs far more than one that uses GetNext.
TTreeNode* TTreeNodes::Item(int index) const {
    std::vector<TTreeNode*> list;
    for (const auto& root : FRoots) Flatten(root.get(), list);
    if (index < 0 || index >= static_cast<int>(list.size())) RaiseListIndexError(index);
    return list[static_cast<std::size_t>(index)];
}

// The single path by which new nodes enter the tree; the Add and Insert methods only choose parent
// and position.
TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, int index, const std::string& text, void* data) {
    auto& siblings = SiblingsOf(parent);
    // An index outside the list is pulled to its nearest end: with three siblings, 7 becomes 3 and
    // the node goes last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    auto node = std::make_unique<TTreeNode>(this);
    node->FParent = parent;
    node->FText = text;
    node->FData = data;
    TTreeNode* raw = node.get();
    siblings.insert(siblings.begin() + index, std::move(node));
    // A parent fixed at "no children" is switched to "has children". A negative value needs no
    // change, since it follows the list by itself.
    if (parent && parent->FHasChildren == 0) parent->SetHasChildren(true);
    // Under a parent without an item the node stays unseen for now; it appears when ShowNode
    // reaches the parent.
    if (TreeWindow(this) && (!parent || parent->FItemId)) {
        HTREEITEM after = index == 0 ? TVI_FIRST : siblings[static_cast<std::size_t>(index - 1)]->FItemId;
        ShowNode(raw, after);
    }
    return raw;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) { return AddObject(sibling, text, nullptr); }

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const std::string& text, void* data) {
    TTreeNode* parent = sibling ? sibling->FParent : nullptr;
    return InsertAt(parent, static_cast<int>(SiblingsOf(parent).size()), text, data);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) { return AddChildObject(parent, text, nullptr); }

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text, void* data) {
    return InsertAt(parent, static_cast<int>(SiblingsOf(parent).size()), text, data);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) { return InsertAt(parent, 0, text, nullptr); }

TTreeNode* TTreeNodes::AddChildObjectFirst(TTreeNode* parent, const std::string& text, void* data) {
    return InsertAt(parent, 0, text, data);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const std::string& text) { return AddObjectFirst(sibling, text, nullptr); }

TTreeNode* TTreeNodes::AddObjectFirst(TTreeNode* sibling, const std::string& text, void* data) {
    return InsertAt(sibling ? sibling->FParent : nullptr, 0, text, data);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text) { return InsertObject(sibling, text, nullptr); }

TTreeNode* TTreeNodes::InsertObject(TTreeNode* sibling, const std::string& text, void* data) {
    // With no sibling to stand before, the node goes to the end of the root level.
    if (!sibling) return AddObject(nullptr, text, data);
    return InsertAt(sibling->FParent, sibling->Index(), text, data);
}

// Searches all nodes in tree order. Where the view's window is at hand, NodeOf is quicker, as it
// reads the node from the item.
TTreeNode* TTreeNodes::GetNode(HTREEITEM itemId) const {
    if (!itemId) return nullptr;
    for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext())
        if (node->FItemId == itemId) return node;
    return nullptr;
}

HWND TTreeNodes::Handle() const { return TreeWindow(this); }

// Takes a node and its subtree out of the tree without destroying them, for Attach to put back.
// The node must be in this tree.
std::unique_ptr<TTreeNode> TTreeNodes::Detach(TTreeNode* node) {
    if (HWND window = TreeWindow(this); window && node->FItemId) {
        std::vector<TTreeNode*> list;
        Flatten(node, list);
        // Deleting the item also removes the items below it, so the states of the whole subtree
        // are read before the message is sent.
        for (TTreeNode* n : list) KeepWindowState(n);
        const bool wasSelected = FOwner->Selected() && (FOwner->Selected() == node || FOwner->Selected()->HasAsParent(node));
        // Remembered here because the window moves or drops its selection once the item is gone;
        // Attach selects the node again.
        if (wasSelected) FOwner->FKeptSelection = FOwner->Selected();
        SendMessageA(window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->FItemId));
        // The old item handles are dead now. With null here, setters called before Attach change
        // only the nodes.
        for (TTreeNode* n : list) n->FItemId = nullptr;
    }
    auto& siblings = SiblingsOf(node->FParent);
    auto at = std::find_if(siblings.begin(), siblings.end(), [node](const auto& n) { return n.get() == node; });
    std::unique_ptr<TTreeNode> owned = std::move(*at);
    siblings.erase(at);
    return owned;
}

// Puts a detached subtree under the parent at the index, which is held within the list. Without a
// window, or under a parent without an item, only the node tree changes.
void TTreeNodes::Attach(std::unique_ptr<TTreeNode> node, TTreeNode* parent, int index) {
    auto& siblings = SiblingsOf(parent);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    TTreeNode* raw = node.get();
    raw->FParent = parent;
    siblings.insert(siblings.begin() + index, std::move(node));
    HWND window = TreeWindow(this);
    if (!window || (parent && !parent->FItemId)) return;
    ShowNode(raw, index == 0 ? TVI_FIRST : siblings[static_cast<std::size_t>(index - 1)]->FItemId);
    // Restores the selection that Detach kept, once the selected node has an item again. The field
    // is cleared because the window answers for the selection from here on.
    if (TTreeNode* kept = FOwner->FKeptSelection; kept && (kept == raw || kept->HasAsParent(raw))) {
        FOwner->FKeptSelection = nullptr;
        FOwner->SetSelected(kept);
    }
}

namespace {
// The window's item order follows the nodes' order: each item's lParam is its node.
int CALLBACK ByNodeOrder(LPARAM a, LPARAM b, LPARAM) {
    return reinterpret_cast<TTreeNode*>(a)->Index() - reinterpret_cast<TTreeNode*>(b)->Index();
}
}  // namespace

// Sorts the children of one parent by text, or the roots for null, and then brings the window into
// the same order.
void TTreeNodes::SortLevel(TTreeNode* parent, bool recurse) {
    auto& siblings = SiblingsOf(parent);
    // The comparison follows the user's locale, and the stable sort keeps nodes with equal texts
    // in their present order.
    std::stable_sort(siblings.begin(), siblings.end(), [](const auto& a, const auto& b) {
        return CompareStringA(LOCALE_USER_DEFAULT, 0, a->FText.c_str(), -1, b->FText.c_str(), -1) == CSTR_LESS_THAN;
    });
    if (HWND window = TreeWindow(this); window && (!parent || parent->FItemId)) {
        // The nodes must be sorted before this point, because ByNodeOrder reads the new order from
        // them.
        TVSORTCB sort{parent ? parent->FItemId : TVI_ROOT, &ByNodeOrder, 0};
        SendMessageA(window, TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(&sort));
    }
    if (recurse)
        for (auto& child : siblings) SortLevel(child.get(), true);
}

void TTreeNodes::Delete(TTreeNode* node) {
    if (!node || node->FOwner != this || node->FDeleting) return;
    // Set before anything else: the window can raise selection events while the item is deleted,
    // and a handler that deletes the same node again then returns at once. It also keeps the
    // destructor from calling Forget.
    node->FDeleting = true;
    if (FOwner && FOwner->FKeptSelection) {
        // Climbs from the kept selection to the root; meeting the node on the way means that the
        // selection goes with it.
        for (TTreeNode* p = FOwner->FKeptSelection; p; p = p->FParent)
            if (p == node) FOwner->FKeptSelection = nullptr;
    }
    if (HWND window = TreeWindow(this); window && node->FItemId)
        SendMessageA(window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->FItemId));
    auto& siblings = SiblingsOf(node->FParent);
    // The position is looked up after the message, so a handler that added or removed siblings
    // meanwhile leaves no stale iterator here.
    auto at = std::find_if(siblings.begin(), siblings.end(), [node](const auto& n) { return n.get() == node; });
    if (at == siblings.end()) return;  // a node made apart from the tree
    std::unique_ptr<TTreeNode> owned = std::move(*at);
    siblings.erase(at);
}

// The items go first, while the nodes still exist, since notifications sent during the deletion
// carry node pointers.
void TTreeNodes::Clear() {
    if (HWND window = TreeWindow(this)) SendMessageA(window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    if (FOwner) FOwner->FKeptSelection = nullptr;
    auto roots = std::move(FRoots);
    // A vector that was moved from has no guaranteed content; this makes it empty for certain
    // before the nodes are freed.
    FRoots.clear();
    for (auto& root : roots) root->FDeleting = true;
}

// Calls nest, and only the outermost pair switches drawing off and on. Each call needs its
// EndUpdate, or the window stays frozen.
void TTreeNodes::BeginUpdate() {
    if (FUpdateCount++ == 0)
        if (HWND window = TreeWindow(this)) SendMessageA(window, WM_SETREDRAW, FALSE, 0);
}

void TTreeNodes::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        if (HWND window = TreeWindow(this)) {
            SendMessageA(window, WM_SETREDRAW, TRUE, 0);
            // Switching drawing on again does not repaint what changed meanwhile, so the whole
            // window is marked for painting.
            InvalidateRect(window, nullptr, TRUE);
        }
}

// Makes the window item for a node and then for its subtree. The parent must already have its
// item, and the window must exist.
void TTreeNodes::ShowNode(TTreeNode* node, HTREEITEM after) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = node->FParent ? node->FParent->FItemId : TVI_ROOT;
    // A previous sibling without an item gives null, and the node then goes to the end.
    insert.hInsertAfter = after ? after : TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    // Rebuilds the state from the kept fields. Overlay 0 becomes 1 and gives 0x100, state image 2
    // gives 0x2000, and -1 gives 0 for either. The drop highlight belongs to a drag in progress
    // and is left out.
    insert.item.state = (node->FState & ~TVIS_DROPHILITED) | INDEXTOOVERLAYMASK(std::max(node->FOverlayIndex + 1, 0)) |
                        INDEXTOSTATEIMAGEMASK(std::max(node->FStateIndex, 0));
    insert.item.stateMask = TVIS_CUT | TTreeNode::kFocusedState | TVIS_OVERLAYMASK | TVIS_STATEIMAGEMASK;
    // Left out when negative, so that the window judges by the items it really has.
    if (node->FHasChildren >= 0) {
        insert.item.mask |= TVIF_CHILDREN;
        insert.item.cChildren = node->FHasChildren;
    }
    insert.item.pszText = const_cast<char*>(node->FText.c_str());
    insert.item.lParam = reinterpret_cast<LPARAM>(node);
    insert.item.iImage = node->FImageIndex;
    insert.item.iSelectedImage = node->FSelectedIndex;
    HWND window = TreeWindow(this);
    // The handle is stored before the children are inserted, as they name it as their parent.
    node->FItemId = reinterpret_cast<HTREEITEM>(SendMessageA(window, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    for (auto& child : node->FChildren) ShowNode(child.get(), TVI_LAST);
    // Comes after the children, because the window does not expand an item that has none.
    if (node->FExpanded) SendMessageA(window, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node->FItemId));
}

void TTreeNodes::ShowAll() {
    for (auto& root : FRoots) ShowNode(root.get(), TVI_LAST);
}

// Reads the states back while the window can still answer, so call it before the item is deleted
// or its handle cleared. FState is rebuilt from cut and focused alone, which drops any other bit.
void TTreeNodes::KeepWindowState(TTreeNode* node) {
    node->FExpanded = node->Expanded();
    node->FState = (node->Cut() ? TVIS_CUT : 0) | (node->Focused() ? TTreeNode::kFocusedState : 0);
}

// Run before the window is destroyed. The nodes keep their states and lose their item handles,
// ready for ShowAll to insert them into the next window.
void TTreeNodes::ForgetWindow() {
    std::vector<TTreeNode*> list;
    for (const auto& root : FRoots) Flatten(root.get(), list);
    for (TTreeNode* node : list) {
        KeepWindowState(node);
        node->FItemId = nullptr;
    }
}

// One line for each node in tree order, with one tab for each level: a node two levels below a
// root is written as two tabs and its text.
std::vector<std::string> TTreeNodes::ToLines() const {
    std::vector<std::string> lines;
    std::vector<TTreeNode*> list;
    for (const auto& root : FRoots) Flatten(root.get(), list);
    for (TTreeNode* node : list) lines.push_back(std::string(static_cast<std::size_t>(node->Level()), '\t') + node->Text());
    return lines;
}

// Replaces the whole tree by one built from tab-indented lines, the reverse of ToLines.
void TTreeNodes::FromLines(const std::vector<std::string>& lines) {
    BeginUpdate();
    Clear();
    std::vector<TTreeNode*> path;  // the last node of each level
    for (const std::string& line : lines) {
        std::size_t level = line.find_first_not_of('\t');
        // A line of nothing but tabs, or an empty one, gives a node with empty text, and its tabs
        // still count as its level.
        if (level == std::string::npos) level = line.size();
        // A node can be at most one level below the line before it. After "A" and a once-indented
        // "B", path holds two nodes, so a line with three tabs is taken as level 2 and goes under
        // B.
        level = std::min(level, path.size());
        TTreeNode* parent = level ? path[level - 1] : nullptr;
        TTreeNode* node = AddChild(parent, line.substr(std::min(line.find_first_not_of('\t'), line.size())));
        // Drops the nodes of this level and deeper, so that the next line finds its parent among
        // the current ancestors only.
        path.resize(level);
        path.push_back(node);
    }
    EndUpdate();
}

void TTreeNodes::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTreeNodes*>(source)) {
        // Only texts and levels are copied. The lines are complete before FromLines clears this
        // tree, so assigning a tree to itself keeps its texts.
        FromLines(other->ToLines());
        return;
    }
    TPersistent::Assign(source);
}

// Streams the nodes as a list of strings named Nodes, in the same line form that files use.
void TTreeNodes::DefineProperties(TFiler& filer) {
    filer.DefineProperty(
        "Nodes",
        [this](TReader& reader) {
            std::vector<std::string> lines;
            reader.ReadListBegin();
            while (!reader.EndOfList()) lines.push_back(reader.ReadString());
            reader.ReadListEnd();
            // All strings are read before the tree is replaced, so a read that throws leaves the
            // present nodes in place.
            FromLines(lines);
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            for (const std::string& line : ToLines()) writer.WriteString(line);
            writer.WriteListEnd();
        },
        !FRoots.empty());
}

// ---- TCustomTreeView

const TClassInfo& TCustomTreeView::StaticClass() {
    // Both tables are static because the class record goes on referring to them after this call.
    static const TPropInfo props[] = {
        Property<&TCustomTreeView::AutoExpand, &TCustomTreeView::SetAutoExpand>("AutoExpand", TypeInfos::Boolean, 0),
        Property<&TCustomTreeView::BorderStyle, &TCustomTreeView::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle, 1),
        Property<&TCustomTreeView::HideSelection, &TCustomTreeView::SetHideSelection>("HideSelection", TypeInfos::Boolean, 1),
        Property<&TCustomTreeView::Images, &TCustomTreeView::SetImages>("Images", TypeInfos::ImageListRef),
        Property<&TCustomTreeView::Indent, &TCustomTreeView::SetIndent>("Indent", TypeInfos::Integer, 19),
        Property<&TCustomTreeView::Items, &TCustomTreeView::SetItems>("Items", TreeNodesType),
        Property<&TCustomTreeView::ReadOnly, &TCustomTreeView::SetReadOnly>("ReadOnly", TypeInfos::Boolean, 0),
        Property<&TCustomTreeView::RowSelect, &TCustomTreeView::SetRowSelect>("RowSelect", TypeInfos::Boolean, 0),
        Property<&TCustomTreeView::ShowButtons, &TCustomTreeView::SetShowButtons>("ShowButtons", TypeInfos::Boolean, 1),
        Property<&TCustomTreeView::ShowLines, &TCustomTreeView::SetShowLines>("ShowLines", TypeInfos::Boolean, 1),
        Property<&TCustomTreeView::ShowRoot, &TCustomTreeView::SetShowRoot>("ShowRoot", TypeInfos::Boolean, 1),
        Property<&TCustomTreeView::OnChange, &TCustomTreeView::OnChange>("OnChange", TVChangedEvent),
        Property<&TCustomTreeView::OnChanging, &TCustomTreeView::OnChanging>("OnChanging", TVChangingEvent),
        Property<&TCustomTreeView::OnCollapsed, &TCustomTreeView::OnCollapsed>("OnCollapsed", TVChangedEvent),
        Property<&TCustomTreeView::OnEdited, &TCustomTreeView::OnEdited>("OnEdited", TypeInfos::TVEditedEvent),
        Property<&TCustomTreeView::OnExpanded, &TCustomTreeView::OnExpanded>("OnExpanded", TVChangedEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCustomTreeView>("TCustomTreeView", &TWinControl::StaticClass(), props);
    return info;
}

const TClassInfo& TTreeView::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTreeView>("TTreeView", &TCustomTreeView::StaticClass());
    return info;
}

TCustomTreeView::TCustomTreeView(TComponent* owner)
    : TWinControl(owner), FItems(std::make_unique<TTreeNodes>(this)), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
    // Clicks are reported by the window's own NM_CLICK and NM_DBLCLK, which CNNotify turns into
    // Click and DblClick.
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents});
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetParentColor(false);
}

// Destroying comes first, so that CNNotify ignores what the window reports while it goes. The
// window is destroyed here, while FItems still exists and calls still reach this class's
// overrides; in the base destructor neither would hold.
TCustomTreeView::~TCustomTreeView() {
    Destroying();
    FCanvas->FreeHandle();
    DestroyHandle();
}

void TCustomTreeView::CreateParams(TCreateParams& params) {
    // The system's tree-view class must be registered before CreateSubClass can build on it.
    InitCommonControlClasses(ICC_TREEVIEW_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TREEVIEWA);
    // The options are turned into window styles only here, which is why their setters recreate the
    // window.
    if (FShowLines) params.Style |= TVS_HASLINES;
    if (FShowRoot) params.Style |= TVS_LINESATROOT;
    if (FShowButtons) params.Style |= TVS_HASBUTTONS;
    if (!FReadOnly) params.Style |= TVS_EDITLABELS;
    if (!FHideSelection) params.Style |= TVS_SHOWSELALWAYS;
    if (FAutoExpand) params.Style |= TVS_SINGLEEXPAND;
    if (FRowSelect) params.Style |= TVS_FULLROWSELECT;
    if (FBorderStyle == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomTreeView::CreateWnd() {
    TWinControl::CreateWnd();
    SendMessageA(Handle(), TVM_SETINDENT, static_cast<WPARAM>(FIndent), 0);
    if (FImages) SendMessageA(Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(FImages->Handle()));
    // The items must exist before the kept selection can be shown, as the selection message needs
    // an item handle.
    FItems->ShowAll();
    if (FKeptSelection) SendMessageA(Handle(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(FKeptSelection->ItemId()));
    // From here the window knows the selection, and Selected asks it; a leftover pointer could
    // outlive its node.
    FKeptSelection = nullptr;
}

// The order matters: the selection and the node states are read from the live window, and only
// then is it destroyed. CreateWnd puts them back.
void TCustomTreeView::DestroyWnd() {
    FKeptSelection = Selected();
    FItems->ForgetWindow();
    TWinControl::DestroyWnd();
}

// Shared by the options that are window styles. Setting the present value again does not recreate
// the window.
void TCustomTreeView::SetStyleFlag(bool& flag, bool value) {
    if (flag == value) return;
    flag = value;
    RecreateWnd();
}

void TCustomTreeView::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomTreeView::SetImages(TImageList* value) { SetControlImages(this, FImages, value, TVM_SETIMAGELIST, TVSIL_NORMAL); }

void TCustomTreeView::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // Drops the pointer when the image list is destroyed first, so that a recreated window does
    // not use it.
    if (operation == TOperation::opRemove && component == FImages) SetImages(nullptr);
}

void TCustomTreeView::SetIndent(int value) {
    FIndent = value;
    if (HandleAllocated()) SendMessageA(Handle(), TVM_SETINDENT, static_cast<WPARAM>(value), 0);
}

// Reads the node from the item's lParam, where ShowNode put it. If the message fails, the zeroed
// structure gives null.
TTreeNode* TCustomTreeView::NodeOf(HTREEITEM item) const {
    if (!item) return nullptr;
    TVITEMA tv{};
    tv.mask = TVIF_PARAM;
    tv.hItem = item;
    SendMessageA(const_cast<TCustomTreeView*>(this)->Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
    return reinterpret_cast<TTreeNode*>(tv.lParam);
}

// Without a window the answer is the kept selection, which SetSelected also writes; CreateWnd
// hands it to the window.
TTreeNode* TCustomTreeView::Selected() const {
    if (!HandleAllocated()) return FKeptSelection;
    return NodeOf(reinterpret_cast<HTREEITEM>(
        SendMessageA(const_cast<TCustomTreeView*>(this)->Handle(), TVM_GETNEXTITEM, TVGN_CARET, 0)));
}

void TCustomTreeView::SetSelected(TTreeNode* node) {
    if (!HandleAllocated()) {
        FKeptSelection = node;
        return;
    }
    SendMessageA(Handle(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node ? node->ItemId() : nullptr));
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y) {
    TVHITTESTINFO hit{{x, y}, 0, nullptr};
    SendMessageA(Handle(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // A point on the icon, the label, the indent or to the right of the label counts as the node;
    // one on the expand button does not.
    return (hit.flags & (TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT)) ? NodeOf(hit.hItem) : nullptr;
}

THitTests TCustomTreeView::GetHitTestInfoAt(int x, int y) {
    TVHITTESTINFO hit{{x, y}, 0, nullptr};
    SendMessageA(Handle(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // Each entry is a single hit flag. TVHT_ONITEM combines icon, label and state icon and is
    // therefore tested apart: a hit on the label gives both htOnLabel and htOnItem.
    static constexpr std::pair<UINT, THitTest> flags[] = {
        {TVHT_ABOVE, THitTest::htAbove},           {TVHT_BELOW, THitTest::htBelow},
        {TVHT_NOWHERE, THitTest::htNowhere},       {TVHT_ONITEMBUTTON, THitTest::htOnButton},
        {TVHT_ONITEMICON, THitTest::htOnIcon},     {TVHT_ONITEMINDENT, THitTest::htOnIndent},
        {TVHT_ONITEMLABEL, THitTest::htOnLabel},   {TVHT_ONITEMRIGHT, THitTest::htOnRight},
        {TVHT_ONITEMSTATEICON, THitTest::htOnStateIcon}, {TVHT_TOLEFT, THitTest::htToLeft},
        {TVHT_TORIGHT, THitTest::htToRight},
    };
    THitTests result;
    for (const auto& [flag, test] : flags)
        if (hit.flags & flag) result.Include(test);
    if (hit.flags & TVHT_ONITEM) result.Include(THitTest::htOnItem);
    return result;
}

bool TCustomTreeView::IsEditing() const {
    return HandleAllocated() && SendMessageA(const_cast<TCustomTreeView*>(this)->Handle(), TVM_GETEDITCONTROL, 0, 0) != 0;
}

// Asks the window for an item by its relation code and turns it into a node. Some relations need
// no starting item, and from may then be null.
TTreeNode* TCustomTreeView::Navigate(UINT code, TTreeNode* from) const {
    if (!HandleAllocated()) return nullptr;
    return NodeOf(reinterpret_cast<HTREEITEM>(SendMessageA(const_cast<TCustomTreeView*>(this)->Handle(), TVM_GETNEXTITEM,
                                                           code, reinterpret_cast<LPARAM>(from ? from->ItemId() : nullptr))));
}

TTreeNode* TCustomTreeView::DropTarget() const { return Navigate(TVGN_DROPHILITE); }

void TCustomTreeView::SetDropTarget(TTreeNode* node) {
    if (HandleAllocated())
        SendMessageA(Handle(), TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(node ? node->ItemId() : nullptr));
}

TTreeNode* TCustomTreeView::TopItem() const { return Navigate(TVGN_FIRSTVISIBLE); }

// Null is ignored, since some item always has to be first; for the selection and the drop target
// null means none.
void TCustomTreeView::SetTopItem(TTreeNode* node) {
    if (HandleAllocated() && node)
        SendMessageA(Handle(), TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(node->ItemId()));
}

bool TCustomTreeView::AlphaSort() { return CustomSort(nullptr, 0); }

bool TCustomTreeView::CustomSort(TTVCompare sortProc, std::intptr_t data) {
    if (!sortProc) {
        // The built-in sort covers all levels, starting at the roots.
        FItems->SortLevel(nullptr, true);
        return true;
    }
    bool sorted = true;
    // A node's children are sorted before the walk steps down to them, so the reordering does not
    // disturb it. The call stands before && so that one failure does not stop the remaining nodes
    // from being sorted.
    for (TTreeNode* node = FItems->GetFirstNode(); node; node = node->GetNext())
        if (node->HasChildren()) sorted = node->CustomSort(sortProc, data) && sorted;
    return sorted;
}

namespace {
std::vector<std::string> LinesOf(const TStrings& strings) {
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Strings(i));
    return lines;
}
}  // namespace

// The file is read completely before the tree is replaced, so a failed read leaves the present
// nodes alone. The stream form works alike.
void TCustomTreeView::LoadFromFile(const std::string& fileName) {
    TStringList lines;
    lines.LoadFromFile(fileName);
    FItems->FromLines(LinesOf(lines));
}

void TCustomTreeView::LoadFromStream(TStream& stream) {
    TStringList lines;
    lines.LoadFromStream(stream);
    FItems->FromLines(LinesOf(lines));
}

void TCustomTreeView::SaveToFile(const std::string& fileName) const {
    TStringList lines;
    for (const std::string& line : FItems->ToLines()) lines.Add(line);
    lines.SaveToFile(fileName);
}

void TCustomTreeView::SaveToStream(TStream& stream) const {
    TStringList lines;
    for (const std::string& line : FItems->ToLines()) lines.Add(line);
    lines.SaveToStream(stream);
}

void TCustomTreeView::Edited(const NMTVDISPINFOA& info) {
    if (!info.item.pszText) return;  // cancelled
    TTreeNode* node = reinterpret_cast<TTreeNode*>(info.item.lParam);
    // Copied so that the handler can change the text; the notification's own buffer stays
    // untouched.
    std::string text = info.item.pszText;
    OnEdited(this, node, text);
    // Writes the final text to the node and the window, so that a handler's change shows in the
    // label.
    if (node) node->SetText(text);
}

// Opens the branches root by root, each parent before its children.
void TCustomTreeView::FullExpand() {
    for (auto& root : FItems->FRoots) root->Expand(true);
}

void TCustomTreeView::FullCollapse() {
    for (auto& root : FItems->FRoots) root->Collapse(true);
}

void TCustomTreeView::CNNotify(TMessage& message) {
    // The window reports its items going while the control and its form are being destroyed.
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) return;
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    // Both structures begin with NMHDR, so one pointer serves for either; the tree fields are read
    // only under the tree's own codes.
    const auto* tree = reinterpret_cast<const NMTREEVIEWA*>(message.LParam);
    switch (header->code) {
        // The ANSI and wide forms share one branch, as the fields read here lie at the same place
        // in both.
        case TVN_SELCHANGINGA:
        case TVN_SELCHANGINGW: {
            bool allow = true;
            OnChanging(this, reinterpret_cast<TTreeNode*>(tree->itemNew.lParam), allow);
            // A result of 1 tells the window to keep its present selection.
            message.Result = allow ? 0 : 1;
            break;
        }
        case TVN_SELCHANGEDA:
        case TVN_SELCHANGEDW:
            OnChange(this, reinterpret_cast<TTreeNode*>(tree->itemNew.lParam));
            break;
        case TVN_ITEMEXPANDEDA:
        case TVN_ITEMEXPANDEDW: {
            auto* node = reinterpret_cast<TTreeNode*>(tree->itemNew.lParam);
            // The action says which way the branch went; whatever is not an expansion is reported
            // as a collapse.
            if (tree->action & TVE_EXPAND) OnExpanded(this, node);
            else OnCollapsed(this, node);
            break;
        }
        case TVN_ENDLABELEDITA:
            Edited(*reinterpret_cast<const NMTVDISPINFOA*>(message.LParam));
            break;
        case NM_CLICK:
            Click();
            break;
        case NM_DBLCLK:
            DblClick();
            break;
    }
}

void TCustomTreeView::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomTreeView> table[] = {
        {CN_NOTIFY, &TCustomTreeView::CNNotify},
    };
    // Messages without an entry in the table go on to the base class.
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
