#include "framework/ui/TreeView.h"

#include <algorithm>

#include "framework/core/Collection.h"
#include "framework/core/Filer.h"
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
}  // namespace

// ---- TTreeNode

const TClassInfo& TTreeNode::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTreeNode>("TTreeNode", &TPersistent::StaticClass());
    return info;
}

TTreeNode::~TTreeNode() = default;

namespace {
HWND TreeWindow(const TTreeNodes* nodes) {
    TCustomTreeView* view = nodes ? nodes->Owner() : nullptr;
    return view && view->HandleAllocated() ? view->Handle() : nullptr;
}
}  // namespace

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

int TTreeNode::Index() const {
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
    const auto& siblings = FOwner->SiblingsOf(FParent);
    const int index = Index();
    return index + 1 < static_cast<int>(siblings.size()) ? siblings[static_cast<std::size_t>(index + 1)].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
    const int index = Index();
    return index > 0 ? FOwner->SiblingsOf(FParent)[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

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
    if (value) FOwner->Owner()->SetSelected(this);
    else if (Selected()) FOwner->Owner()->SetSelected(nullptr);
}

void TTreeNode::Delete() { FOwner->Delete(this); }

// ---- TTreeNodes

const TClassInfo& TTreeNodes::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTreeNodes>("TTreeNodes", &TPersistent::StaticClass());
    return info;
}

TTreeNodes::~TTreeNodes() = default;

std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::SiblingsOf(TTreeNode* parent) {
    return parent ? parent->FChildren : FRoots;
}

namespace {
void Flatten(TTreeNode* node, std::vector<TTreeNode*>& list) {
    list.push_back(node);
    for (int i = 0; i < node->Count(); ++i) Flatten(node->Item(i), list);
}
}  // namespace

int TTreeNodes::Count() const {
    std::vector<TTreeNode*> list;
    for (const auto& root : FRoots) Flatten(root.get(), list);
    return static_cast<int>(list.size());
}

TTreeNode* TTreeNodes::Item(int index) const {
    std::vector<TTreeNode*> list;
    for (const auto& root : FRoots) Flatten(root.get(), list);
    if (index < 0 || index >= static_cast<int>(list.size())) RaiseListIndexError(index);
    return list[static_cast<std::size_t>(index)];
}

TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, int index, const std::string& text, void* data) {
    auto& siblings = SiblingsOf(parent);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    auto node = std::make_unique<TTreeNode>();
    node->FOwner = this;
    node->FParent = parent;
    node->FText = text;
    node->FData = data;
    TTreeNode* raw = node.get();
    siblings.insert(siblings.begin() + index, std::move(node));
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

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text) {
    if (!sibling) return Add(nullptr, text);
    return InsertAt(sibling->FParent, sibling->Index(), text, nullptr);
}

void TTreeNodes::Delete(TTreeNode* node) {
    if (!node || node->FOwner != this) return;
    if (FOwner && FOwner->FKeptSelection) {
        for (TTreeNode* p = FOwner->FKeptSelection; p; p = p->FParent)
            if (p == node) FOwner->FKeptSelection = nullptr;
    }
    if (HWND window = TreeWindow(this); window && node->FItemId)
        SendMessageA(window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->FItemId));
    auto& siblings = SiblingsOf(node->FParent);
    std::erase_if(siblings, [node](const std::unique_ptr<TTreeNode>& n) { return n.get() == node; });
}

void TTreeNodes::Clear() {
    if (HWND window = TreeWindow(this)) SendMessageA(window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    if (FOwner) FOwner->FKeptSelection = nullptr;
    FRoots.clear();
}

void TTreeNodes::BeginUpdate() {
    if (FUpdateCount++ == 0)
        if (HWND window = TreeWindow(this)) SendMessageA(window, WM_SETREDRAW, FALSE, 0);
}

void TTreeNodes::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        if (HWND window = TreeWindow(this)) {
            SendMessageA(window, WM_SETREDRAW, TRUE, 0);
            InvalidateRect(window, nullptr, TRUE);
        }
}

void TTreeNodes::ShowNode(TTreeNode* node, HTREEITEM after) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = node->FParent ? node->FParent->FItemId : TVI_ROOT;
    insert.hInsertAfter = after ? after : TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<char*>(node->FText.c_str());
    insert.item.lParam = reinterpret_cast<LPARAM>(node);
    insert.item.iImage = node->FImageIndex;
    insert.item.iSelectedImage = node->FSelectedIndex;
    HWND window = TreeWindow(this);
    node->FItemId = reinterpret_cast<HTREEITEM>(SendMessageA(window, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    for (auto& child : node->FChildren) ShowNode(child.get(), TVI_LAST);
    if (node->FExpanded) SendMessageA(window, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node->FItemId));
}

void TTreeNodes::ShowAll() {
    for (auto& root : FRoots) ShowNode(root.get(), TVI_LAST);
}

void TTreeNodes::ForgetWindow() {
    std::vector<TTreeNode*> list;
    for (const auto& root : FRoots) Flatten(root.get(), list);
    for (TTreeNode* node : list) {
        node->FExpanded = node->Expanded();
        node->FItemId = nullptr;
    }
}

std::vector<std::string> TTreeNodes::ToLines() const {
    std::vector<std::string> lines;
    std::vector<TTreeNode*> list;
    for (const auto& root : FRoots) Flatten(root.get(), list);
    for (TTreeNode* node : list) lines.push_back(std::string(static_cast<std::size_t>(node->Level()), '\t') + node->Text());
    return lines;
}

void TTreeNodes::FromLines(const std::vector<std::string>& lines) {
    BeginUpdate();
    Clear();
    std::vector<TTreeNode*> path;  // the last node of each level
    for (const std::string& line : lines) {
        std::size_t level = line.find_first_not_of('\t');
        if (level == std::string::npos) level = line.size();
        level = std::min(level, path.size());
        TTreeNode* parent = level ? path[level - 1] : nullptr;
        TTreeNode* node = AddChild(parent, line.substr(std::min(line.find_first_not_of('\t'), line.size())));
        path.resize(level);
        path.push_back(node);
    }
    EndUpdate();
}

void TTreeNodes::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTreeNodes*>(source)) {
        FromLines(other->ToLines());
        return;
    }
    TPersistent::Assign(source);
}

void TTreeNodes::DefineProperties(TFiler& filer) {
    filer.DefineProperty(
        "Nodes",
        [this](TReader& reader) {
            std::vector<std::string> lines;
            reader.ReadListBegin();
            while (!reader.EndOfList()) lines.push_back(reader.ReadString());
            reader.ReadListEnd();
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
        Property<&TCustomTreeView::OnExpanded, &TCustomTreeView::OnExpanded>("OnExpanded", TVChangedEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCustomTreeView>("TCustomTreeView", &TWinControl::StaticClass(), props);
    return info;
}

const TClassInfo& TTreeView::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTreeView>("TTreeView", &TCustomTreeView::StaticClass());
    return info;
}

TCustomTreeView::TCustomTreeView(TComponent* owner) : TWinControl(owner), FItems(std::make_unique<TTreeNodes>(this)) {
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents});
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetParentColor(false);
}

TCustomTreeView::~TCustomTreeView() {
    Destroying();
    DestroyHandle();
}

void TCustomTreeView::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_TREEVIEW_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TREEVIEWA);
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
    FItems->ShowAll();
    if (FKeptSelection) SendMessageA(Handle(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(FKeptSelection->ItemId()));
    FKeptSelection = nullptr;
}

void TCustomTreeView::DestroyWnd() {
    FKeptSelection = Selected();
    FItems->ForgetWindow();
    TWinControl::DestroyWnd();
}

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
    if (operation == TOperation::opRemove && component == FImages) SetImages(nullptr);
}

void TCustomTreeView::SetIndent(int value) {
    FIndent = value;
    if (HandleAllocated()) SendMessageA(Handle(), TVM_SETINDENT, static_cast<WPARAM>(value), 0);
}

TTreeNode* TCustomTreeView::NodeOf(HTREEITEM item) const {
    if (!item) return nullptr;
    TVITEMA tv{};
    tv.mask = TVIF_PARAM;
    tv.hItem = item;
    SendMessageA(const_cast<TCustomTreeView*>(this)->Handle(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
    return reinterpret_cast<TTreeNode*>(tv.lParam);
}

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
    return (hit.flags & (TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT)) ? NodeOf(hit.hItem) : nullptr;
}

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
    const auto* tree = reinterpret_cast<const NMTREEVIEWA*>(message.LParam);
    switch (header->code) {
        case TVN_SELCHANGINGA:
        case TVN_SELCHANGINGW: {
            bool allow = true;
            OnChanging(this, reinterpret_cast<TTreeNode*>(tree->itemNew.lParam), allow);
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
            if (tree->action & TVE_EXPAND) OnExpanded(this, node);
            else OnCollapsed(this, node);
            break;
        }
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
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
