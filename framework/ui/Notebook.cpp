/*
 * Keeps a stack of pages in FPages and shows the one at FPageIndex. A page can join by being given
 * the notebook as its parent or by a name inserted into Pages; both ways meet in InsertPage, and
 * leaving goes through RemovePage. TPage::FNotebook and FPages must agree, and each side sets the
 * link before calling the other so that the calls don't recurse. While the component is loading,
 * the index is stored unchecked and nothing is shown; Loaded then corrects the index and shows the
 * page.
 */
#include "framework/ui/Notebook.h"

#include <algorithm>

#include "framework/core/Properties.h"

// The names of a notebook's pages; inserting one makes a page, deleting one frees it.
class TNotebookPageNames : public TStrings {
    TESS_CLASS(TNotebookPageNames)
public:
    explicit TNotebookPageNames(TNotebook* notebook = nullptr) : FNotebook(notebook) {}

    void Clear() override {
        while (!FNotebook->FPages.empty()) delete FNotebook->FPages.back();
    }
    void Delete(int index) override { delete Page(index); }
    void Insert(int index, const std::string& s) override {
        // An index equal to the count is allowed here and appends, whereas Page() rejects it.
        if (index < 0 || index > GetCount()) Error("List index out of bounds (%d)", index);
        // The page gets the same owner as the notebook, or the notebook itself when that has no
        // owner.
        auto* page = new TPage(FNotebook->Owner() ? FNotebook->Owner() : FNotebook);
        page->SetCaption(s);
        FNotebook->InsertPage(page, index);
    }

protected:
    std::string Get(int index) const override { return Page(index)->Caption(); }
    int GetCount() const override { return static_cast<int>(FNotebook->FPages.size()); }
    void Put(int index, const std::string& s) override { Page(index)->SetCaption(s); }
    TObject* GetObject(int index) const override { return Page(index); }

private:
    TPage* Page(int index) const {
        if (index < 0 || index >= GetCount()) Error("List index out of bounds (%d)", index);
        return FNotebook->FPages[static_cast<std::size_t>(index)];
    }
    // Not owned; the notebook owns this list through FPageNames.
    TNotebook* FNotebook;
};

const TClassInfo& TNotebookPageNames::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TNotebookPageNames>("TNotebookPageNames", &TStrings::StaticClass());
    return info;
}

const TClassInfo& TPage::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPage::Caption, &TPage::SetCaption>("Caption", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TPage>("TPage", &TCustomControl::StaticClass(), props);
    return info;
}

TPage::TPage(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls});
    // Pages start hidden, and ShowPage makes the active one visible.
    SetVisible(false);
}

TPage::~TPage() {
    Destroying();
    // Takes the page out of its notebook's list, so that no dangling pointer stays in FPages.
    SetParent(nullptr);
}

void TPage::SetParent(TWinControl* parent) {
    auto* notebook = dynamic_cast<TNotebook*>(parent);
    if (FNotebook && FNotebook != notebook) {
        TNotebook* old = FNotebook;
        // The link is cleared before RemovePage, so the page no longer counts as belonging to the
        // old notebook while that one updates.
        FNotebook = nullptr;
        old->RemovePage(this);
    }
    TWinControl::SetParent(parent);
    if (notebook && FNotebook != notebook) {
        // With the link already set, InsertPage skips its own parent change and just adds the page
        // at the end.
        FNotebook = notebook;
        notebook->InsertPage(this, notebook->PageCount());
    }
}

const TClassInfo& TNotebook::StaticClass() {
    static const TPropInfo props[] = {
        [] {
            TPropInfo p = Property<&TNotebook::ActivePage, &TNotebook::SetActivePage>("ActivePage", TypeInfos::String);
            // The active name follows from PageIndex, which is the property that holds the choice.
            p.StoredFlag = false;
            return p;
        }(),
        Property<&TNotebook::PageIndex, &TNotebook::SetPageIndex>("PageIndex", TypeInfos::Integer, 0),
        // Reached by scripts; a stored notebook keeps its pages as its children.
        [] {
            TPropInfo p = Property<&TNotebook::Pages>("Pages", TypeInfos::Strings);
            p.StoredFlag = false;
            return p;
        }(),
        Property<&TNotebook::OnPageChanged, &TNotebook::OnPageChanged>("OnPageChanged", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TNotebook>("TNotebook", &TCustomControl::StaticClass(), props);
    return info;
}

TNotebook::TNotebook(TComponent* owner)
    : TCustomControl(owner), FPageNames(std::make_unique<TNotebookPageNames>(this)) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls});
    SetBounds(0, 0, 150, 150);
}

TNotebook::~TNotebook() {
    Destroying();
    // The pages aren't deleted here. Cutting their links keeps a page that is destroyed later from
    // calling RemovePage on a notebook that is gone.
    for (TPage* page : FPages) page->FNotebook = nullptr;
    FPages.clear();
}

void TNotebook::GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) {
    for (TPage* page : FPages) proc(page);
}

void TNotebook::InsertPage(TPage* page, int index) {
    if (page->FNotebook != this) {
        page->FNotebook = this;
        // The qualified call bypasses TPage::SetParent, which would otherwise be a second route
        // into this method.
        page->TWinControl::SetParent(this);
    }
    index = std::clamp(index, 0, PageCount());
    // A page already listed keeps its place and isn't added twice.
    if (std::find(FPages.begin(), FPages.end(), page) == FPages.end()) FPages.insert(FPages.begin() + index, page);
    // The first page to arrive becomes the active one; during loading that choice is left to
    // Loaded.
    if (FPageIndex < 0 && !ComponentState().Contains(TComponentStateFlag::csLoading)) FPageIndex = 0;
    ShowPage();
}

void TNotebook::RemovePage(TPage* page) {
    const auto it = std::find(FPages.begin(), FPages.end(), page);
    if (it == FPages.end()) return;
    const int index = static_cast<int>(it - FPages.begin());
    FPages.erase(it);
    // Keeps the same page active when an earlier one goes: with index 2 active, removing page 0
    // gives 1. Removing the active last page of three moves from 2 to 1, and removing the sole
    // page gives -1. If the active page has a successor, the index stays and the successor takes
    // its place.
    if (index < FPageIndex || FPageIndex >= PageCount()) FPageIndex = std::max(PageCount() > 0 ? 0 : -1, FPageIndex - 1);
    if (!ComponentState().Contains(TComponentStateFlag::csDestroying)) ShowPage();
}

std::string TNotebook::ActivePage() const {
    // During loading the index may lie beyond the pages present, so it is checked against both
    // ends; an invalid one gives an empty name.
    return FPageIndex >= 0 && FPageIndex < PageCount() ? FPages[static_cast<std::size_t>(FPageIndex)]->Caption() : "";
}

// The first page with a matching caption wins when names repeat; an unknown name changes nothing.
void TNotebook::SetActivePage(const std::string& name) {
    for (int i = 0; i < PageCount(); ++i)
        if (FPages[static_cast<std::size_t>(i)]->Caption() == name) {
            SetPageIndex(i);
            return;
        }
}

void TNotebook::SetPageIndex(int value) {
    // The pages may not have arrived yet, so a range check would reject a valid stored index. No
    // event is raised on this path.
    if (ComponentState().Contains(TComponentStateFlag::csLoading)) {
        FPageIndex = value;
        return;
    }
    if (value < 0 || value >= PageCount() || value == FPageIndex) return;
    FPageIndex = value;
    ShowPage();
    OnPageChanged(this);
}

void TNotebook::ShowPage() {
    if (ComponentState().Contains(TComponentStateFlag::csLoading)) return;
    const TRect client = ClientRect();
    for (int i = 0; i < PageCount(); ++i) {
        TPage* page = FPages[static_cast<std::size_t>(i)];
        if (i == FPageIndex) {
            page->SetBounds(0, 0, client.Width(), client.Height());
            page->BringToFront();
            page->SetVisible(true);
        }
    }
    // The others are hidden after the active page has been shown, so the notebook isn't left
    // without a visible page in between.
    for (int i = 0; i < PageCount(); ++i)
        if (i != FPageIndex) FPages[static_cast<std::size_t>(i)]->SetVisible(false);
}

void TNotebook::Loaded() {
    TWinControl::Loaded();
    // A stored index of 4 with three pages becomes 2; with no pages it becomes -1, and the next
    // line leaves it so.
    if (FPageIndex >= PageCount()) FPageIndex = PageCount() - 1;
    if (FPageIndex < 0 && PageCount() > 0) FPageIndex = 0;
    ShowPage();
}

void TNotebook::AlignControls(TControl* control, TRect& rect) {
    TWinControl::AlignControls(control, rect);
    const TRect client = ClientRect();
    // Runs after the inherited alignment so that the full client size prevails, for hidden pages
    // as well.
    for (TPage* page : FPages) page->SetBounds(0, 0, client.Width(), client.Height());
}

void NotebookHandlesNeeded(TNotebook* notebook) {
    if (!notebook) return;
    notebook->HandleNeeded();
    for (int i = 0; i < notebook->PageCount(); ++i) notebook->PageObjects(i)->HandleNeeded();
}
