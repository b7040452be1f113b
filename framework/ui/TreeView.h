#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Persistent.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

class TTreeNodes;
class TCustomTreeView;

// One node of a tree view: text, images, a pointer of the program's, and child nodes. The nodes
// own their children; the window shows them while it exists.
class TTreeNode : public TPersistent {
    TESS_CLASS(TTreeNode)
public:
    TTreeNode() = default;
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
    TTreeNode* Item(int index) const { return FChildren.at(static_cast<std::size_t>(index)).get(); }
    bool HasChildren() const { return !FChildren.empty(); }
    // Its place among its siblings, and its depth (0 for a root node).
    int Index() const;
    int Level() const;
    TTreeNode* GetFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front().get(); }
    // Lower-case first letters keep these clear of the system headers' macros of the same name.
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
    void Delete();

private:
    friend class TTreeNodes;
    TTreeNodes* FOwner = nullptr;
    TTreeNode* FParent = nullptr;
    std::vector<std::unique_ptr<TTreeNode>> FChildren;
    std::string FText;
    int FImageIndex = -1;
    int FSelectedIndex = -1;
    void* FData = nullptr;
    bool FExpanded = false;
    HTREEITEM FItemId = nullptr;
};

// The nodes of a tree view. Stored descriptions hold them as lines, each indented by one tab
// per level below the root.
class TTreeNodes : public TPersistent {
    TESS_CLASS(TTreeNodes)
public:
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
    // A node just before `sibling`.
    TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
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
    void ForgetWindow();

    TCustomTreeView* FOwner;
    std::vector<std::unique_ptr<TTreeNode>> FRoots;
    int FUpdateCount = 0;
};

using TTVChangedEvent = TEvent<TObject*, TTreeNode*>;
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
    void FullExpand();
    void FullCollapse();

    void Notification(TComponent* component, TOperation operation) override;

    TTVChangedEvent OnChange;
    TTVChangingEvent OnChanging;
    TTVChangedEvent OnExpanded;
    TTVChangedEvent OnCollapsed;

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

    std::unique_ptr<TTreeNodes> FItems;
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
