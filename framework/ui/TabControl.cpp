/*
 * Wraps the Windows tab control and builds two controls on it, one with tabs from a string list
 * and one with a sheet behind each tab. The derived classes report their tabs and the current
 * index, and the base class copies these into the window whenever they change or the window is
 * created anew. A user's choice travels the other way, from the window's notification to the
 * derived class and then to OnChange. A sheet joins or leaves a page control through its parent,
 * which keeps the sheet's back pointer and the control's page list in step.
 */
#include "framework/ui/TabControl.h"

#include <algorithm>

#include "framework/core/Collection.h"
#include "framework/core/Properties.h"
#include "framework/ui/CommonControls.h"

namespace TypeInfos {
// AllowChange is a var parameter, matching the bool& of the event, so a handler can refuse the
// change by clearing it.
constexpr TParamInfo TabChangingEventParams[] = {{0, "Sender", "TObject"}, {pfVar, "AllowChange", "Boolean"}};
constexpr TTypeInfo TabChangingEvent = MethodTypeInfo<TTabChangingEvent>("TTabChangingEvent", TabChangingEventParams);
constexpr const char* TabStyleNames[] = {"tsTabs", "tsButtons", "tsFlatButtons"};
constexpr TTypeInfo TabStyle = EnumTypeInfo("TTabStyle", TabStyleNames);
}  // namespace TypeInfos

namespace {
constexpr TTypeInfo TabSheetRef = ClassTypeInfo("TTabSheet", &TTabSheet::StaticClass);
}

const TClassInfo& TCustomTabControl::StaticClass() {
    // The trailing numbers equal the initial values of the fields, for example 0 for TabPosition
    // and tpTop. Keep the two in agreement when either changes.
    static const TPropInfo props[] = {
        Property<&TCustomTabControl::HotTrack, &TCustomTabControl::SetHotTrack>("HotTrack", TypeInfos::Boolean, 0),
        Property<&TCustomTabControl::Images, &TCustomTabControl::SetImages>("Images", TypeInfos::ImageListRef),
        Property<&TCustomTabControl::MultiLine, &TCustomTabControl::SetMultiLine>("MultiLine", TypeInfos::Boolean, 0),
        Property<&TCustomTabControl::RaggedRight, &TCustomTabControl::SetRaggedRight>("RaggedRight", TypeInfos::Boolean, 0),
        Property<&TCustomTabControl::Style, &TCustomTabControl::SetStyle>("Style", TypeInfos::TabStyle, 0),
        Property<&TCustomTabControl::TabHeight, &TCustomTabControl::SetTabHeight>("TabHeight", TypeInfos::SmallInt, 0),
        Property<&TCustomTabControl::TabPosition, &TCustomTabControl::SetTabPosition>("TabPosition", TypeInfos::TabOrientation, 0),
        Property<&TCustomTabControl::TabWidth, &TCustomTabControl::SetTabWidth>("TabWidth", TypeInfos::SmallInt, 0),
        Property<&TCustomTabControl::OnChange, &TCustomTabControl::OnChange>("OnChange", TypeInfos::NotifyEvent),
        Property<&TCustomTabControl::OnChanging, &TCustomTabControl::OnChanging>("OnChanging", TypeInfos::TabChangingEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCustomTabControl>("TCustomTabControl", &TWinControl::StaticClass(), props);
    return info;
}

TCustomTabControl::TCustomTabControl(TComponent* owner) : TWinControl(owner), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
    // Takes two flags out of the inherited style and adds one; the other inherited flags stay as
    // they are.
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents} +
                    TControlStyle{TControlStyleFlag::csAcceptsControls});
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
}

// Translates the fields into window styles. The setters for these fields call RecreateWnd so that
// this method runs again with the new values.
void TCustomTabControl::CreateParams(TCreateParams& params) {
    // The system's tab class has to be registered before a window can be based on it.
    InitCommonControlClasses(ICC_TAB_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_TABCONTROLA);
    params.Style |= WS_CLIPCHILDREN;
    if (FMultiLine) params.Style |= TCS_MULTILINE;
    if (FRaggedRight) params.Style |= TCS_RAGGEDRIGHT;
    if (FHotTrack) params.Style |= TCS_HOTTRACK;
    // A width of 0 leaves each tab as wide as its content; a positive one makes all tabs equally
    // wide.
    if (FTabWidth > 0) params.Style |= TCS_FIXEDWIDTH;
    if (FStyle != TTabStyle::tsTabs) params.Style |= TCS_BUTTONS;
    // The flat look applies to buttons only, so tsFlatButtons ends up with both TCS_BUTTONS and
    // TCS_FLATBUTTONS.
    if (FStyle == TTabStyle::tsFlatButtons) params.Style |= TCS_FLATBUTTONS;
    switch (FTabPosition) {
        case TTabOrientation::tpBottom: params.Style |= TCS_BOTTOM; break;
        // Windows requires TCS_MULTILINE for vertical tabs, so it is set here even when FMultiLine
        // is false.
        case TTabOrientation::tpLeft: params.Style |= TCS_VERTICAL | TCS_MULTILINE; break;
        // TCS_RIGHT shares its bit with TCS_BOTTOM; TCS_VERTICAL makes the system read it as the
        // right side.
        case TTabOrientation::tpRight: params.Style |= TCS_VERTICAL | TCS_RIGHT | TCS_MULTILINE; break;
        case TTabOrientation::tpTop: break;
    }
    // Without these class styles a change of size does not invalidate the whole window, which cuts
    // flicker.
    params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

// A new window knows nothing of the image list, tab size or tabs, so all three are sent again from
// the fields. This also restores them after each RecreateWnd.
void TCustomTabControl::CreateWnd() {
    TWinControl::CreateWnd();
    if (FImages) SendMessageA(Handle(), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FImages->Handle()));
    ApplyItemSize();
    UpdateTabs();
}

// Sends width and height together, width in the low word: FTabWidth 80 and FTabHeight 20 travel as
// MAKELPARAM(80, 20). The realignment follows because the tab size changes the area left for child
// controls.
void TCustomTabControl::ApplyItemSize() {
    if (HandleAllocated() && (FTabHeight > 0 || FTabWidth > 0))
        SendMessageA(Handle(), TCM_SETITEMSIZE, 0, MAKELPARAM(FTabWidth, FTabHeight));
    Realign();
}

// Brings the window's tabs in line with CurrentTabs() by reusing existing items instead of
// clearing them all. Without a window it does nothing; CreateWnd calls it once there is one.
void TCustomTabControl::UpdateTabs() {
    if (!HandleAllocated()) return;
    const std::vector<TTab> tabs = CurrentTabs();
    const int count = static_cast<int>(tabs.size());
    // Removes surplus items from the first one past the new end. With 5 items in the window and 3
    // wanted, item 3 is deleted twice.
    while (SendMessageA(Handle(), TCM_GETITEMCOUNT, 0, 0) > count)
        SendMessageA(Handle(), TCM_DELETEITEM, static_cast<WPARAM>(count), 0);
    for (int i = 0; i < count; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        // The pointer refers to the string inside the local vector, which outlives the calls
        // below. The cast is needed because the structure also serves for reading text and so
        // declares a writable pointer.
        item.pszText = const_cast<char*>(tabs[static_cast<std::size_t>(i)].Caption.c_str());
        item.iImage = tabs[static_cast<std::size_t>(i)].ImageIndex;
        // The count is asked again on each pass because every insertion raises it: positions
        // already there are overwritten, those beyond are inserted.
        if (i < SendMessageA(Handle(), TCM_GETITEMCOUNT, 0, 0))
            SendMessageA(Handle(), TCM_SETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        else
            SendMessageA(Handle(), TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    // Deleting or inserting items can leave the window's selection on the wrong tab, so it is set
    // again from the derived class's index.
    SelectTab(CurrentTabIndex());
    Realign();
}

// TCM_SETCURSEL sends no TCN_SELCHANGING or TCN_SELCHANGE, so selecting from code neither asks
// OnChanging nor raises OnChange. Callers that want those events raise them themselves.
void TCustomTabControl::SelectTab(int index) {
    if (HandleAllocated()) SendMessageA(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int TCustomTabControl::WindowTabIndex() const {
    return static_cast<int>(SendMessageA(const_cast<TCustomTabControl*>(this)->Handle(), TCM_GETCURSEL, 0, 0));
}

void TCustomTabControl::SetHotTrack(bool value) {
    if (value == FHotTrack) return;
    FHotTrack = value;
    RecreateWnd();
}

void TCustomTabControl::SetImages(TImageList* value) {
    // FImages is assigned nowhere else in the class, so the helper must store the new list in it
    // as well as pass it to the window.
    SetControlImages(this, FImages, value, TCM_SETIMAGELIST, 0);
    Realign();
}

void TCustomTabControl::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // The image list is not owned here; once it is being removed, the pointer to it must be
    // dropped.
    if (operation == TOperation::opRemove && component == FImages) SetImages(nullptr);
}

void TCustomTabControl::SetMultiLine(bool value) {
    if (value == FMultiLine) return;
    FMultiLine = value;
    RecreateWnd();
}

void TCustomTabControl::SetRaggedRight(bool value) {
    if (value == FRaggedRight) return;
    FRaggedRight = value;
    RecreateWnd();
}

void TCustomTabControl::SetTabHeight(int value) {
    // Negative sizes are ignored and the old value stays.
    if (value == FTabHeight || value < 0) return;
    FTabHeight = value;
    ApplyItemSize();
}

void TCustomTabControl::SetTabWidth(int value) {
    if (value == FTabWidth || value < 0) return;
    // Compares before the field is overwritten. Only a step between 0 and a positive width changes
    // TCS_FIXEDWIDTH and needs a new window: 0 to 80 recreates it, 80 to 100 just sends the new
    // size.
    const bool fixed = (FTabWidth > 0) != (value > 0);
    FTabWidth = value;
    if (fixed) RecreateWnd();
    ApplyItemSize();
}

void TCustomTabControl::SetTabPosition(TTabOrientation value) {
    if (value == FTabPosition) return;
    FTabPosition = value;
    RecreateWnd();
}

void TCustomTabControl::SetStyle(TTabStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    RecreateWnd();
}

int TCustomTabControl::IndexOfTabAt(int x, int y) {
    TCHITTESTINFO hit{{x, y}, 0};
    const int index = static_cast<int>(SendMessageA(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return hit.flags == TCHT_NOWHERE ? -1 : index;
}

// Combines two independent tests: the side of the client area the point lies on, and what the
// system finds there. A point beyond a corner gets two side flags, such as htAbove and htToLeft.
THitTests TCustomTabControl::GetHitTestInfoAt(int x, int y) {
    THitTests result;
    const TRect client = ClientRect();
    if (y < client.Top) result.Include(THitTest::htAbove);
    else if (y >= client.Bottom) result.Include(THitTest::htBelow);
    if (x < client.Left) result.Include(THitTest::htToLeft);
    else if (x >= client.Right) result.Include(THitTest::htToRight);
    TCHITTESTINFO hit{{x, y}, 0};
    SendMessageA(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.flags & TCHT_NOWHERE) result.Include(THitTest::htNowhere);
    if (hit.flags & TCHT_ONITEMICON) result.Include(THitTest::htOnIcon);
    if (hit.flags & TCHT_ONITEMLABEL) result.Include(THitTest::htOnLabel);
    // TCHT_ONITEM is the icon and label bits combined, so a hit on an icon reports htOnIcon and
    // htOnItem together.
    if (hit.flags & TCHT_ONITEM) result.Include(THitTest::htOnItem);
    return result;
}

TRect TCustomTabControl::TabRect(int index) {
    RECT rect{};
    if (!SendMessageA(Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect))) return {};
    return {rect.left, rect.top, rect.right, rect.bottom};
}

int TCustomTabControl::RowCount() { return static_cast<int>(SendMessageA(Handle(), TCM_GETROWCOUNT, 0, 0)); }

void TCustomTabControl::ScrollTabs(int delta) {
    // A single row too wide for the control scrolls with the arrows the control makes itself.
    HWND arrows = FindWindowExA(Handle(), nullptr, UPDOWN_CLASSA, nullptr);
    // The arrows exist only while the tabs do not fit in a single row; otherwise there is nothing
    // to scroll.
    if (!arrows) return;
    int low = 0, high = 0;
    SendMessageA(arrows, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    const int position = static_cast<int>(SendMessageA(arrows, UDM_GETPOS32, 0, 0));
    // An up-down control may have its range reversed, and std::clamp needs the lower bound first.
    // With position 2, delta 5 and a range of 0 to 4 the target is 4.
    const int target = std::clamp(position + delta, std::min(low, high), std::max(low, high));
    SendMessageA(arrows, UDM_SETPOS32, 0, target);
    // The tab control scrolls in answer to WM_HSCROLL, so the new position is sent to it as if it
    // came from the arrows.
    SendMessageA(Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, target), reinterpret_cast<LPARAM>(arrows));
}

TRect TCustomTabControl::DisplayRect() {
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    return rect;
}

void TCustomTabControl::AdjustClientRect(TRect& rect) const {
    // Without a window the rectangle stays unchanged, so DisplayRect then returns the whole client
    // area.
    if (!HandleAllocated()) return;
    RECT r = rect.ToRECT();
    // FALSE asks for the display area that belongs to an outer rectangle; TRUE would compute the
    // reverse.
    SendMessageA(const_cast<TCustomTabControl*>(this)->Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    rect = TRect::From(r);
}

bool TCustomTabControl::CanChange() {
    // Starts as true so that the change goes ahead unless a handler clears it.
    bool allow = true;
    OnChanging(this, allow);
    return allow;
}

void TCustomTabControl::CNNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    switch (header->code) {
        case TCN_SELCHANGING:
            // The system sends this before the selection moves, and a nonzero result keeps the old
            // tab.
            message.Result = CanChange() ? 0 : 1;
            break;
        case TCN_SELCHANGE:
            // By now the window has already moved its selection, so reading it back yields the
            // newly chosen tab.
            TabChosen(WindowTabIndex());
            break;
    }
}

void TCustomTabControl::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomTabControl> table[] = {
        {CN_NOTIFY, &TCustomTabControl::CNNotify},
    };
    // Messages without an entry in the table go on to the base class.
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}

const TClassInfo& TTabControl::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TTabControl::Tabs, &TTabControl::SetTabs>("Tabs", TypeInfos::Strings),
        Property<&TTabControl::TabIndex, &TTabControl::SetTabIndex>("TabIndex", TypeInfos::Integer, -1),
    };
    static const TClassInfo info = ClassInfoOf<TTabControl>("TTabControl", &TCustomTabControl::StaticClass(), props);
    return info;
}

TTabControl::TTabControl(TComponent* owner) : TCustomTabControl(owner), FTabs(std::make_unique<TStringList>()) {
    FTabs->OnChange.Bind<&TTabControl::TabsChanged>(this);
}

// Unbinds the handler while the list still exists, so nothing the list does during its own
// destruction can call TabsChanged on a control that is half gone.
TTabControl::~TTabControl() { FTabs->OnChange.Clear(); }

// Stores the index without a range check and raises no OnChange. Before the window exists the
// value just waits in the field, and UpdateTabs selects it later.
void TTabControl::SetTabIndex(int value) {
    FTabIndex = value;
    SelectTab(value);
}

void TTabControl::TabsChanged(TObject*) {
    // Keeps the index on the last tab when the list shrinks: index 4 becomes 2 with three strings
    // left, and -1 when the list is emptied.
    if (FTabIndex >= FTabs->Count()) FTabIndex = FTabs->Count() - 1;
    // The first string added selects its tab, except during loading, where -1 is left alone.
    if (FTabIndex < 0 && FTabs->Count() > 0 && !ComponentState().Contains(TComponentStateFlag::csLoading)) FTabIndex = 0;
    UpdateTabs();
}

std::vector<TCustomTabControl::TTab> TTabControl::CurrentTabs() const {
    std::vector<TTab> tabs;
    // A tab's own position serves as its image index, so tab 2 shows image 2 of the list.
    for (int i = 0; i < FTabs->Count(); ++i) tabs.push_back({FTabs->Strings(i), i});
    return tabs;
}

void TTabControl::TabChosen(int index) {
    // Set before Change() so that an OnChange handler already reads the new TabIndex.
    FTabIndex = index;
    Change();
}

const TClassInfo& TTabSheet::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TTabSheet::Caption, &TTabSheet::SetCaption>("Caption", TypeInfos::String),
        Property<&TTabSheet::ImageIndex, &TTabSheet::SetImageIndex>("ImageIndex", TypeInfos::Integer, -1),
        [] {
            TPropInfo p = Property<&TTabSheet::PageIndex, &TTabSheet::SetPageIndex>("PageIndex", TypeInfos::Integer);
            p.StoredFlag = false;  // the order of the stored sheets gives it
            return p;
        }(),
        Property<&TTabSheet::TabVisible, &TTabSheet::SetTabVisible>("TabVisible", TypeInfos::Boolean, 1),
        Property<&TTabSheet::OnHide, &TTabSheet::OnHide>("OnHide", TypeInfos::NotifyEvent),
        Property<&TTabSheet::OnShow, &TTabSheet::OnShow>("OnShow", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TTabSheet>("TTabSheet", &TWinControl::StaticClass(), props);
    return info;
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls});
    SetAlign(TAlign::alNone);
    // A sheet starts hidden and without alignment, because the page control decides when it shows
    // and gives it its bounds.
    SetVisible(false);
}

TTabSheet::~TTabSheet() {
    Destroying();
    // Leaves the page control's list before the object goes, or the control would keep a dangling
    // pointer. If the page control is itself being destroyed it has already cleared FPageControl,
    // and RemovePage is not called.
    SetPageControl(nullptr);
}

// The one place where a sheet changes page control. Moving from one to another removes it from the
// old list, changes the parent and appends it to the new list. Setting the same parent again
// touches neither list, so the page order survives, and a parent of another kind leaves the sheet
// without a page control.
void TTabSheet::SetParent(TWinControl* parent) {
    auto* pageControl = dynamic_cast<TPageControl*>(parent);
    if (FPageControl && FPageControl != pageControl) {
        TPageControl* old = FPageControl;
        // Cleared before RemovePage so that anything the removal triggers in the sheet finds it
        // already detached.
        FPageControl = nullptr;
        old->RemovePage(this);
    }
    TWinControl::SetParent(parent);
    if (pageControl && FPageControl != pageControl) {
        FPageControl = pageControl;
        // Comes after the parent has been set, since InsertPage may change the sheet's visibility.
        pageControl->InsertPage(this);
    }
}

void TTabSheet::SetPageControl(TPageControl* value) { SetParent(value); }

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value) {
    if (FPageControl) FPageControl->MovePage(this, value);
}

// Counts the visible tabs in front of this one. With pages A, B and C where B's tab is hidden, C
// has PageIndex 2 but TabIndex 1, and B has -1.
int TTabSheet::TabIndex() const {
    if (!FPageControl || !FTabVisible) return -1;
    int index = 0;
    for (TTabSheet* page : FPageControl->FPages) {
        if (page == this) return index;
        if (page->FTabVisible) ++index;
    }
    return -1;
}

// Affects the tab and not the sheet: hiding the active page's tab leaves that page active, with no
// tab index to select.
void TTabSheet::SetTabVisible(bool value) {
    if (value == FTabVisible) return;
    FTabVisible = value;
    if (FPageControl) FPageControl->UpdateTabs();
}

void TTabSheet::SetImageIndex(int value) {
    FImageIndex = value;
    if (FPageControl) FPageControl->UpdateTabs();
}

// The caption is also the text on the tab, so the tabs are refreshed when it changes.
void TTabSheet::CMTextChanged(TMessage&) {
    if (FPageControl) FPageControl->UpdateTabs();
}

void TTabSheet::CMShowingChanged(TMessage& message) {
    // The base class handles the message first, so the events fire after its work is done. Calling
    // this class's own Dispatch here would lead straight back into this method.
    TWinControl::Dispatch(message);
    if (Showing()) OnShow(this);
    else OnHide(this);
}

void TTabSheet::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TTabSheet> table[] = {
        {CM_TEXTCHANGED, &TTabSheet::CMTextChanged},
        {CM_SHOWINGCHANGED, &TTabSheet::CMShowingChanged},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}

const TClassInfo& TPageControl::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPageControl::ActivePage, &TPageControl::SetActivePage>("ActivePage", TabSheetRef),
    };
    static const TClassInfo info = ClassInfoOf<TPageControl>("TPageControl", &TCustomTabControl::StaticClass(), props);
    return info;
}

TPageControl::TPageControl(TComponent* owner) : TCustomTabControl(owner) {}

TPageControl::~TPageControl() {
    Destroying();
    // The sheets go with the control; they must not call back into it while it goes.
    for (TTabSheet* page : FPages) page->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
}

void TPageControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    // Passes on the sheets owned by `root` in page order, and it is this order that stands in for
    // the unstored PageIndex.
    for (TTabSheet* page : FPages)
        if (page->Owner() == root) proc(page);
}

void TPageControl::SetChildOrder(TComponent* child, int order) {
    if (auto* page = dynamic_cast<TTabSheet*>(child)) MovePage(page, order);
}

// Appends the sheet without making it active, so even the first sheet added stays hidden until
// something sets ActivePage.
void TPageControl::InsertPage(TTabSheet* page) {
    FPages.push_back(page);
    page->SetVisible(page == FActivePage);
    UpdateTabs();
}

void TPageControl::RemovePage(TTabSheet* page) {
    std::erase(FPages, page);
    if (page == FActivePage) {
        // No neighbour takes over: after the active sheet is removed, ActivePage is null until
        // another is chosen.
        FActivePage = nullptr;
        page->SetVisible(false);
    }
    if (!ComponentState().Contains(TComponentStateFlag::csDestroying)) UpdateTabs();
}

// The index is the place the sheet has after the move, because it is taken out first. Moving A to
// 2 in A B C D gives B C A D. Values out of range go to the nearest end, and a sheet not in the
// list is ignored.
void TPageControl::MovePage(TTabSheet* page, int index) {
    const auto it = std::find(FPages.begin(), FPages.end(), page);
    if (it == FPages.end()) return;
    FPages.erase(it);
    index = std::clamp(index, 0, static_cast<int>(FPages.size()));
    FPages.insert(FPages.begin() + index, page);
    UpdateTabs();
}

std::vector<TCustomTabControl::TTab> TPageControl::CurrentTabs() const {
    std::vector<TTab> tabs;
    // Hidden tabs are left out, so positions in this list are tab indexes and not page indexes;
    // PageOfTab and TTabSheet::TabIndex convert between them.
    for (TTabSheet* page : FPages)
        if (page->TabVisible()) tabs.push_back({page->Caption(), page->ImageIndex()});
    return tabs;
}

int TPageControl::CurrentTabIndex() const { return FActivePage ? FActivePage->TabIndex() : -1; }

TTabSheet* TPageControl::PageOfTab(int tabIndex) const {
    if (tabIndex < 0) return nullptr;
    for (TTabSheet* page : FPages)
        if (page->TabVisible() && tabIndex-- == 0) return page;
    return nullptr;
}

void TPageControl::TabChosen(int index) {
    // OnChanging was already asked when the selection began to move. The sheet is switched first,
    // so OnChange sees the new ActivePage.
    SetActivePage(PageOfTab(index));
    Change();
}

// Switches sheets without raising OnChange; TabChosen and SelectNextPage do that. Null is accepted
// and leaves no sheet showing, while a sheet of another control is ignored.
void TPageControl::SetActivePage(TTabSheet* page) {
    if (page && page->PageControl() != this) return;
    if (ComponentState().Contains(TComponentStateFlag::csLoading)) {
        // While loading, the page is just remembered; Loaded shows it later.
        FActivePage = page;
        return;
    }
    if (page == FActivePage) {
        // The sheet is right already, but the window may have another tab selected, so the
        // selection is set again.
        SelectTab(CurrentTabIndex());
        return;
    }
    TTabSheet* old = FActivePage;
    FActivePage = page;
    // The new sheet is shown before the old one is hidden, so there is no moment with an empty
    // frame between them.
    ShowActivePage();
    if (old && old != page) old->SetVisible(false);
}

void TPageControl::ShowActivePage() {
    if (FActivePage) {
        TRect rect = DisplayRect();
        // Bounds are set while the sheet may still be hidden, so it does not appear at an old size
        // first.
        FActivePage->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
        FActivePage->BringToFront();
        FActivePage->SetVisible(true);
    }
    SelectTab(CurrentTabIndex());
}

int TPageControl::ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int value) {
    // An index out of range deselects the page, whereas Pages raises an error for it.
    SetActivePage(value >= 0 && value < PageCount() ? FPages[static_cast<std::size_t>(value)] : nullptr);
}

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount()) RaiseListIndexError(index);
    return FPages[static_cast<std::size_t>(index)];
}

// Walks round the list from `current` and wraps at both ends. The walk takes up to `count` steps
// and so reaches `current` itself last, which is returned when no other page qualifies.
TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const {
    const int count = PageCount();
    if (count == 0) return nullptr;
    int start = current ? current->PageIndex() : -1;
    // Without a starting page the walk begins one step outside, so that the first step lands on
    // page 0 going forward or on the last page going back.
    if (start < 0) start = goForward ? count - 1 : 0;
    int i = start;
    for (int step = 0; step < count; ++step) {
        // Adding count - 1 steps back without going negative: from page 0 of 3, (0 + 2) % 3 is 2.
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        TTabSheet* page = FPages[static_cast<std::size_t>(i)];
        if (!checkTabVisible || page->TabVisible()) return page;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward) {
    TTabSheet* page = FindNextPage(FActivePage, goForward, true);
    // Selecting from code sends no notification, so OnChanging is asked here. The comparison comes
    // first, so handlers are not bothered when the page would stay the same.
    if (page && page != FActivePage && CanChange()) {
        SetActivePage(page);
        Change();
    }
}

void TPageControl::AlignControls(TControl* control, TRect& rect) {
    TCustomTabControl::AlignControls(control, rect);
    const TRect display = DisplayRect();
    // Hidden sheets are resized too, so each already fits when it is shown.
    for (TTabSheet* page : FPages) page->SetBounds(display.Left, display.Top, display.Width(), display.Height());
}

void TPageControl::Loaded() {
    TCustomTabControl::Loaded();
    TTabSheet* page = FActivePage;
    // Cleared so that SetActivePage does not take its shortcut for an unchanged page and really
    // shows the sheet. The inherited Loaded has to run first, because SetActivePage only stores
    // the page while csLoading is set.
    FActivePage = nullptr;
    SetActivePage(page);
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the pages while the focus is inside the control.
void TPageControl::CMDialogKey(TMessage& message) {
    const HWND focus = GetFocus();
    // A negative key state means the key is down. The focus test leaves the key alone when the
    // focus is outside this control.
    if (message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0 && HandleAllocated() &&
        (focus == Handle() || IsChild(Handle(), focus))) {
        // Shift not held means forward.
        SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
        // The focused control may have gone with the page it was on: the tabs take the focus.
        const HWND now = GetFocus();
        if (now != Handle() && !IsChild(Handle(), now) && CanFocus()) SetFocus();
        // Marks the key as handled, even when no other page could be selected.
        message.Result = 1;
        return;
    }
    // Goes to the base class directly, since this class's Dispatch would call this method again.
    TCustomTabControl::Dispatch(message);
}

void TPageControl::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TPageControl> table[] = {
        {CM_DIALOGKEY, &TPageControl::CMDialogKey},
    };
    if (!DispatchTo(this, table, message)) TCustomTabControl::Dispatch(message);
}
