#pragma once
#include <memory>
#include <vector>

#include "framework/core/Strings.h"
#include "framework/ui/CustomControl.h"

class TNotebook;

// One page of a notebook: a container with a name (its Caption).
class TPage : public TCustomControl {
    TESS_CLASS(TPage)
public:
    explicit TPage(TComponent* owner);
    ~TPage() override;

    void SetParent(TWinControl* parent) override;
    TNotebook* Notebook() const { return FNotebook; }

private:
    friend class TNotebook;
    TNotebook* FNotebook = nullptr;
};

// A stack of pages of which one shows, chosen by PageIndex or by name (ActivePage). Pages lists
// the pages' names; adding a name adds a page.
class TNotebook : public TCustomControl {
    TESS_CLASS(TNotebook)
public:
    explicit TNotebook(TComponent* owner);
    ~TNotebook() override;

    std::string ActivePage() const;
    void SetActivePage(const std::string& name);
    int PageIndex() const { return FPageIndex; }
    void SetPageIndex(int value);
    TStrings* Pages() const { return FPageNames.get(); }
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TPage* PageObjects(int index) const { return FPages.at(static_cast<std::size_t>(index)); }

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;

    TNotifyEvent OnPageChanged;

protected:
    friend class TPage;
    friend class TNotebookPageNames;
    void Loaded() override;
    void AlignControls(TControl* control, TRect& rect) override;
    void InsertPage(TPage* page, int index);
    void RemovePage(TPage* page);
    void ShowPage();

private:
    std::vector<TPage*> FPages;
    std::unique_ptr<TStrings> FPageNames;
    int FPageIndex = -1;
};

// Makes the windows of the notebook and of all its pages, the hidden ones too.
void NotebookHandlesNeeded(TNotebook* notebook);
