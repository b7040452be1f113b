#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Persistent.h"
#include "framework/core/Set.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/HitTest.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

class TTreeNodes;
class TCustomTreeView;
class TStream;

enum class TNodeState { nsCut, nsDropHilited, nsFocused, nsSelected, nsExpanded };
enum class TAddMode { taAddFirst, taAdd, taInsert };
enum class TSortType { stNone, stData, stText, stBoth };
// Where MoveTo puts a node: after or before the destination's siblings, as its last or first
// child, or just before it.
enum class TNodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };
// The sort callback of the system's tree view: two nodes' item data and the caller's datum.
using TTVCompare = int(CALLBACK*)(LPARAM, LPARAM, LPARAM);
namespace TypeInfos {
extern const TTypeInfo NodeState, NodeAttachMode, AddMode, SortType, TVEditedEvent;
}

// One node of a tree view: text, images, a pointer of the program's, and child nodes. The nodes
// own their children; the window shows them while it exists.
class TTreeNode : public TPersistent {
    TESS_CLASS(TTreeNode)
public:
    using TCreateArg = TTreeNodes*;
    // A node of `owner` that is not yet in its tree.
    explicit TTreeNode(TTreeNodes* owner = nullptr);
    ~TTreeNode() override;

    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int value);
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    TTreeNode* Parent() const { return FParent; }
    int Count() const { return static_cast<int>(FChildren.size()); }
    TTreeNode* Item(int index) const;
    // Replaces the index-th child's text, images and data with those of `value`.
    void SetItem(int index, TTreeNode* value);
    // Whether the node shows an expand button: it has children, or the program said it has.
    bool HasChildren() const;
    void SetHasChildren(bool value);
    // Its place among its siblings, and its depth (0 for a root node).
    int Index() const;
    int Level() const;
    // Lower-case first letters keep these clear of the system headers' macros of the same name.
    TTreeNode* getFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front().get(); }
    TTreeNode* getNextSibling() const;
    TTreeNode* getPrevSibling() const;
    bool Expanded() const;
    void SetExpanded(bool value);
    void Expand(bool recurse);
    void Collapse(bool recurse);
    bool Selected() const;
    void SetSelected(bool value);
    HTREEITEM ItemId() const { return FItemId; }
    TTreeNodes* Owner() const { return FOwner; }
    TCustomTreeView* TreeView() const;
    // The tree window, or null while the view has none.
    HWND GetHandle() const;
    void Delete();
    void DeleteChildren();
    void Assign(const TPersistent* source) override;

    // Its place among all nodes, depth first.
    int AbsoluteIndex() const;
    bool Cut() const { return State(TVIS_CUT); }
    void SetCut(bool value) { SetState(TVIS_CUT, value); }
    bool DropTarget() const { return State(TVIS_DROPHILITED); }
    void SetDropTarget(bool value);
    bool Focused() const { return State(kFocusedState); }
    void SetFocused(bool value) { SetState(kFocusedState, value); }
    // True while the node is being deleted.
    bool Deleting() const { return FDeleting; }
    // Every parent expanded.
    bool IsVisible() const;
    int OverlayIndex() const { return FOverlayIndex; }
    void SetOverlayIndex(int value);
    int StateIndex() const { return FStateIndex; }
    void SetStateIndex(int value);
    // The node's row (or only its text) in client coordinates; empty while not shown.
    TRect DisplayRect(bool textOnly) const;
    // Starts and ends the user's editing of the text in place.
    bool EditText();
    void EndEdit(bool cancel);

    TTreeNode* GetLastChild() const { return FChildren.empty() ? nullptr : FChildren.back().get(); }
    // The next and previous node depth first, over all levels.
    TTreeNode* GetNext() const;
    TTreeNode* GetPrev() const;
    // The child after or before `child`, when it is one of this node's.
    TTreeNode* GetNextChild(TTreeNode* child) const;
    TTreeNode* GetPrevChild(TTreeNode* child) const;
    // The next and previous node a user sees, children of collapsed nodes skipped.
    TTreeNode* GetNextVisible() const;
    TTreeNode* GetPrevVisible() const;
    bool HasAsParent(TTreeNode* node) const;
    int IndexOf(TTreeNode* child) const;
    // Expands the parents and scrolls the node into view.
    void MakeVisible();
    virtual void MoveTo(TTreeNode* destination, TNodeAttachMode mode);
    // Sorts the children by text; with no callback CustomSort does the same.
    bool AlphaSort();
    bool CustomSort(TTVCompare sortProc, std::intptr_t data);

private:
    friend class TTreeNodes;
    friend class TCustomTreeView;
    // The tree window keeps this bit for its focused item.
    static constexpr UINT kFocusedState = 0x0001;
    bool State(UINT flag) const;
    void SetState(UINT flag, bool value);
    void SortChildren(bool recurse);
    TTreeNodes* FOwner = nullptr;
    TTreeNode* FParent = nullptr;
    std::vector<std::unique_ptr<TTreeNode>> FChildren;
    std::string FText;
    int FImageIndex = -1;
    int FSelectedIndex = -1;
    void* FData = nullptr;
    bool FExpanded = false;
    bool FDeleting = false;
    int FHasChildren = -1;  // -1: as the children say
    UINT FState = 0;        // the state bits kept while there is no window
    int FOverlayIndex = -1;
    int FStateIndex = -1;
    HTREEITEM FItemId = nullptr;
};

// The nodes of a tree view. Stored descriptions hold them as lines, each indented by one tab
// per level below the root.
class TTreeNodes : public TPersistent {
    TESS_CLASS(TTreeNodes)
public:
    using TCreateArg = TCustomTreeView*;
    explicit TTreeNodes(TCustomTreeView* owner = nullptr) : FOwner(owner) {}
    ~TTreeNodes() override;

    TCustomTreeView* Owner() const { return FOwner; }
    // Every node, depth first.
    int Count() const;
    TTreeNode* Item(int index) const;
    TTreeNode* GetFirstNode() const { return FRoots.empty() ? nullptr : FRoots.front().get(); }

    // A node after the last sibling of `sibling` (a root node when sibling is null).
    TTreeNode* Add(TTreeNode* sibling, const std::string& text);
    TTreeNode* AddObject(TTreeNode* sibling, const std::string& text, void* data);
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, void* data);
    TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
    TTreeNode* AddChildObjectFirst(TTreeNode* parent, const std::string& text, void* data);
    // A node before the first sibling of `sibling` (the first root when sibling is null).
    TTreeNode* AddFirst(TTreeNode* sibling, const std::string& text);
    TTreeNode* AddObjectFirst(TTreeNode* sibling, const std::string& text, void* data);
    // A node just before `sibling`.
    TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
    TTreeNode* InsertObject(TTreeNode* sibling, const std::string& text, void* data);
    // The node the window knows by this item id, or null.
    TTreeNode* GetNode(HTREEITEM itemId) const;
    HWND Handle() const;
    void Delete(TTreeNode* node);
    void Clear();
    void BeginUpdate();
    void EndUpdate();

    void Assign(const TPersistent* source) override;
    void DefineProperties(TFiler& filer) override;
    // The tab-indented lines and back.
    std::vector<std::string> ToLines() const;
    void FromLines(const std::vector<std::string>& lines);

private:
    friend class TTreeNode;
    friend class TCustomTreeView;
    std::vector<std::unique_ptr<TTreeNode>>& SiblingsOf(TTreeNode* parent);
    TTreeNode* InsertAt(TTreeNode* parent, int index, const std::string& text, void* data);
    void ShowNode(TTreeNode* node, HTREEITEM after);
    void ShowAll();
    // Takes a node out of its siblings (and its items out of the window) without freeing it.
    std::unique_ptr<TTreeNode> Detach(TTreeNode* node);
    void Attach(std::unique_ptr<TTreeNode> node, TTreeNode* parent, int index);
    // Sorts the children of `parent` (the roots for null) by text, in the window too.
    void SortLevel(TTreeNode* parent, bool recurse);
    void ForgetWindow();
    static void KeepWindowState(TTreeNode* node);
    // A node freed while still in the tree leaves it.
    void Forget(TTreeNode* node);

    TCustomTreeView* FOwner;
    std::vector<std::unique_ptr<TTreeNode>> FRoots;
    int FUpdateCount = 0;
};

using TTVChangedEvent = TEvent<TObject*, TTreeNode*>;
using TTVEditedEvent = TEvent<TObject*, TTreeNode*, std::string&>;
using TTVChangingEvent = TEvent<TObject*, TTreeNode*, bool&>;

// The system's tree view.
class TCustomTreeView : public TWinControl {
    TESS_CLASS(TCustomTreeView)
public:
    explicit TCustomTreeView(TComponent* owner);
    ~TCustomTreeView() override;

    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool value) { SetStyleFlag(FAutoExpand, value); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value) { SetStyleFlag(FHideSelection, value); }
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* value);
    int Indent() const { return FIndent; }
    void SetIndent(int value);
    TTreeNodes* Items() const { return FItems.get(); }
    void SetItems(TTreeNodes* value) { FItems->Assign(value); }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { SetStyleFlag(FReadOnly, value); }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool value) { SetStyleFlag(FRowSelect, value); }
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool value) { SetStyleFlag(FShowButtons, value); }
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool value) { SetStyleFlag(FShowLines, value); }
    bool ShowRoot() const { return FShowRoot; }
    void SetShowRoot(bool value) { SetStyleFlag(FShowRoot, value); }
    TTreeNode* Selected() const;
    void SetSelected(TTreeNode* node);
    TTreeNode* GetNodeAt(int x, int y);
    THitTests GetHitTestInfoAt(int x, int y);
    void FullExpand();
    void FullCollapse();
    bool IsEditing() const;
    TTreeNode* DropTarget() const;
    void SetDropTarget(TTreeNode* node);
    // The first node shown at the top of the window.
    TTreeNode* TopItem() const;
    void SetTopItem(TTreeNode* node);
    // Sorts every level of the tree by text; with no callback CustomSort does the same.
    bool AlphaSort();
    bool CustomSort(TTVCompare sortProc, std::intptr_t data);
    // The tree as lines of text, each indented by one tab per level.
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(TStream& stream);
    void SaveToFile(const std::string& fileName) const;
    void SaveToStream(TStream& stream) const;
    // What custom drawing draws on.
    TCanvas* Canvas() const { return FCanvas.get(); }

    void Notification(TComponent* component, TOperation operation) override;

    TTVChangedEvent OnChange;
    TTVChangingEvent OnChanging;
    TTVChangedEvent OnExpanded;
    TTVChangedEvent OnCollapsed;
    // The user ended editing a node's text; the handler may change the text the node keeps.
    TTVEditedEvent OnEdited;

protected:
    friend class TTreeNodes;
    friend class TTreeNode;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Dispatch(TMessage& message) override;

private:
    void SetStyleFlag(bool& flag, bool value);
    void CNNotify(TMessage& message);
    TTreeNode* NodeOf(HTREEITEM item) const;
    TTreeNode* Navigate(UINT code, TTreeNode* from = nullptr) const;
    void Edited(const NMTVDISPINFOA& info);

    std::unique_ptr<TTreeNodes> FItems;
    std::unique_ptr<TControlCanvas> FCanvas;
    TTreeNode* FKeptSelection = nullptr;
    TImageList* FImages = nullptr;
    bool FAutoExpand = false;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    bool FHideSelection = true;
    int FIndent = 19;
    bool FReadOnly = false;
    bool FRowSelect = false;
    bool FShowButtons = true;
    bool FShowLines = true;
    bool FShowRoot = true;
};

class TTreeView : public TCustomTreeView {
    TESS_CLASS(TTreeView)
public:
    explicit TTreeView(TComponent* owner) : TCustomTreeView(owner) {}
};
