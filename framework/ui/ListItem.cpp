// A list view's row: its texts and images, its states in the window, its place and editing.
#include <algorithm>

#include "framework/core/Collection.h"
#include "framework/ui/ListView.h"

namespace {

// isNone maps to 0, so GetState answers false for it and SetState changes nothing.
UINT StateBit(TItemState state) {
    switch (state) {
        case TItemState::isCut: return LVIS_CUT;
        case TItemState::isDropHilited: return LVIS_DROPHILITED;
        case TItemState::isFocused: return LVIS_FOCUSED;
        case TItemState::isSelected: return LVIS_SELECTED;
        case TItemState::isActivating: return LVIS_ACTIVATING;
        case TItemState::isNone: break;
    }
    return 0;
}

// The window's overlay and state-image bits: image n is n + 1 there, 0 is none.
UINT OverlayBits(int index) { return INDEXTOOVERLAYMASK(static_cast<UINT>(std::max(index + 1, 0))); }
// The number sits in bits 12 to 15: index 1 becomes 0x2000, and -1 or lower becomes 0. Index 14 is
// the highest that fits.
UINT StateImageBits(int index) { return INDEXTOSTATEIMAGEMASK(static_cast<UINT>(std::max(index + 1, 0))); }

}  // namespace

// ---- sub-items

const TClassInfo& TSubItems::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSubItems>("TSubItems", &TStringList::StaticClass());
    return info;
}

int TSubItems::Images(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    // FImages grows only as images are set, so a sub-item beyond its end simply has no image.
    return static_cast<std::size_t>(index) < FImages.size() ? FImages[static_cast<std::size_t>(index)] : -1;
}

void TSubItems::SetImages(int index, int value) {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
    // Skipped positions are filled with -1: setting index 2 first gives {-1, -1, value}.
    if (FImages.size() <= static_cast<std::size_t>(index)) FImages.resize(static_cast<std::size_t>(index) + 1, -1);
    FImages[static_cast<std::size_t>(index)] = value;
    // Without an owning item there is nothing to show. An item outside its list passes index -1,
    // which ShowSubItemImages ignores.
    if (FOwner) FOwner->ShowSubItemImages(FOwner->Index());
}

// ---- the item

const TClassInfo& TListItem::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TListItem>("TListItem", &TPersistent::StaticClass());
    return info;
}

TListItem::TListItem(TListItems* owner) : FOwner(owner), FSubItems(std::make_unique<TSubItems>(this)) {
    // Any change to the sub-item texts from now on reaches SubItemsChanged and so the window.
    FSubItems->OnChange.Bind<&TListItem::SubItemsChanged>(this);
}

TListItem::~TListItem() {
    // Unhooked first, so that tearing down the sub-items cannot call back into an item that is
    // going away.
    FSubItems->OnChange.Clear();
    // Freed by a program while still in the list: it leaves it first.
    if (FOwner) FOwner->Forget(this);
}

TCustomListView* TListItem::ListView() const { return FOwner ? FOwner->Owner() : nullptr; }

// Answers the view's window only if this item can be addressed in it: its list is the view's own,
// the window exists and the item is in the list. The other methods take null to mean that only the
// stored fields count.
HWND TListItem::Window() const {
    TCustomListView* view = ListView();
    return view && view->Items() == FOwner && view->HandleAllocated() && Index() >= 0 ? view->Handle() : nullptr;
}

HWND TListItem::Handle() const { return Window(); }

int TListItem::Index() const { return FOwner ? FOwner->IndexOf(this) : -1; }

void TListItem::ShowTexts(int index) {
    HWND window = Window();
    if (!window || index < 0) return;
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT;
    item.iItem = index;
    item.pszText = const_cast<char*>(FCaption.c_str());
    item.iImage = FImages[0];
    item.iIndent = FIndent;
    SendMessageA(window, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    // Covers columns without a sub-item as well, so text left from a removed one is blanked. With
    // 4 columns and 1 sub-item, column 1 gets the text and columns 2 and 3 get "".
    const int columns = std::max(FOwner->Owner()->Columns()->Count(), FSubItems->Count() + 1);
    for (int i = 1; i < columns; ++i) {
        const std::string text = i - 1 < FSubItems->Count() ? FSubItems->Strings(i - 1) : "";
        LVITEMA sub{};
        sub.iSubItem = i;
        sub.pszText = const_cast<char*>(text.c_str());
        SendMessageA(window, LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&sub));
    }
    ShowSubItemImages(index);
}

void TListItem::ShowSubItemImages(int index) {
    HWND window = Window();
    if (!window || index < 0) return;
    for (int i = 0; i < FSubItems->Count(); ++i) {
        LVITEMA sub{};
        sub.mask = LVIF_IMAGE;
        sub.iItem = index;
        // Column 0 is the item itself, so sub-item 0 belongs to column 1.
        sub.iSubItem = i + 1;
        sub.iImage = FSubItems->Images(i);
        SendMessageA(window, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&sub));
    }
}

void TListItem::ShowStates(int index) {
    HWND window = Window();
    if (!window || index < 0) return;
    LVITEMA item{};
    // Bits named here but absent from the state are cleared in the window. LVIS_ACTIVATING is not
    // named and stays as it is.
    item.stateMask = LVIS_CUT | LVIS_DROPHILITED | LVIS_FOCUSED | LVIS_SELECTED | LVIS_OVERLAYMASK | LVIS_STATEIMAGEMASK;
    // The state image is already part of FState, while the overlay is kept as a plain index and
    // converted here.
    item.state = FState | OverlayBits(FImages[1]);
    SendMessageA(window, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void TListItem::SetCaption(const std::string& value) {
    FCaption = value;
    ShowTexts();
}

void TListItem::SubItemsChanged(TObject*) { ShowTexts(); }

void TListItem::SetImage(TListItemImage kind, int value) {
    switch (kind) {
        case TListItemImage::liImage:
            FImages[0] = value;
            ShowTexts();
            return;
        case TListItemImage::liOverlay:
            FImages[1] = value;
            ShowStates(Index());
            return;
        case TListItemImage::liState:
            // The old number is masked out first; otherwise the bits of both images would mix.
            FState = (FState & ~LVIS_STATEIMAGEMASK) | StateImageBits(value);
            ShowStates(Index());
            return;
    }
}

int TListItem::StateIndex() const {
    HWND window = Window();
    const UINT state = window ? static_cast<UINT>(SendMessageA(window, LVM_GETITEMSTATE, static_cast<WPARAM>(Index()),
                                                               LVIS_STATEIMAGEMASK))
                              : FState;
    // Undoes StateImageBits: 0x2000 gives 2 and then 1, and no bits at all give -1.
    return static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12) - 1;
}

bool TListItem::GetState(TItemState state) const {
    const UINT bit = StateBit(state);
    // The window is asked first because the user can change the states there, by selecting an item
    // for example.
    if (HWND window = Window())
        return (SendMessageA(window, LVM_GETITEMSTATE, static_cast<WPARAM>(Index()), bit) & bit) != 0;
    return (FState & bit) != 0;
}

void TListItem::SetState(TItemState state, bool value) {
    const UINT bit = StateBit(state);
    // Stored even when there is a window, so that ShowStates can send it again later.
    FState = value ? FState | bit : FState & ~bit;
    if (HWND window = Window()) {
        LVITEMA item{};
        // The mask limits the change to this one state.
        item.stateMask = bit;
        item.state = value ? bit : 0;
        SendMessageA(window, LVM_SETITEMSTATE, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
    }
}

void TListItem::SetSelected(bool value) {
    SetState(TItemState::isSelected, value);
    // Selecting also moves the focus to the item; deselecting leaves the focus where it is.
    if (value) SetState(TItemState::isFocused, true);
}

// The system's check boxes use state image 1 for unchecked and 2 for checked, which are indexes 0
// and 1 here.
bool TListItem::Checked() const { return StateIndex() == 1; }

void TListItem::SetChecked(bool value) { SetStateIndex(value ? 1 : 0); }

void TListItem::SetIndent(int value) {
    FIndent = value;
    ShowTexts();
}

TPoint TListItem::GetPosition() const {
    HWND window = Window();
    if (!window) return FPosition;
    POINT point{};
    SendMessageA(window, LVM_GETITEMPOSITION, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&point));
    return {point.x, point.y};
}

void TListItem::SetPosition(const TPoint& value) {
    FPosition = value;
    if (HWND window = Window()) {
        POINT point{value.X, value.Y};
        // The 32 form takes the point by address, so coordinates are not cut to 16 bits as in the
        // older message.
        SendMessageA(window, LVM_SETITEMPOSITION32, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&point));
    }
}

TRect TListItem::DisplayRect(TDisplayCode code) const {
    static constexpr int codes[] = {LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL, LVIR_SELECTBOUNDS};
    HWND window = Window();
    if (!window) return {};
    RECT rect{};
    // The message reads the wanted part from the left field before it overwrites the rectangle.
    // The order of the table has to match the values of TDisplayCode.
    rect.left = codes[static_cast<int>(code)];
    if (!SendMessageA(window, LVM_GETITEMRECT, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&rect))) return {};
    return {rect.left, rect.top, rect.right, rect.bottom};
}

bool TListItem::EditCaption() {
    HWND window = Window();
    // The message returns the edit control's handle, or null when no edit starts. The system
    // expects the list view to have the focus beforehand.
    return window && SendMessageA(window, LVM_EDITLABELA, static_cast<WPARAM>(Index()), 0) != 0;
}

void TListItem::CancelEdit() {
    // Editing item -1 ends whatever edit is running, keeping the old caption.
    if (HWND window = Window()) SendMessageA(window, LVM_EDITLABELA, static_cast<WPARAM>(-1), 0);
}

void TListItem::MakeVisible(bool partialOK) {
    if (HWND window = Window()) SendMessageA(window, LVM_ENSUREVISIBLE, static_cast<WPARAM>(Index()), partialOK);
}

void TListItem::Update() {
    if (HWND window = Window()) SendMessageA(window, LVM_UPDATE, static_cast<WPARAM>(Index()), 0);
}

int TListItem::WorkArea() const {
    TCustomListView* view = ListView();
    if (!view) return -1;
    const TPoint at = GetPosition();
    TWorkAreas* areas = view->WorkAreas();
    for (int i = 0; i < areas->Count(); ++i) {
        const TRect r = areas->Items(i)->Rect();
        // Right and bottom edges are outside: in an area from 0 to 100, x = 100 does not count.
        // Where areas overlap, the lowest index wins.
        if (at.X >= r.Left && at.X < r.Right && at.Y >= r.Top && at.Y < r.Bottom) return i;
    }
    return -1;
}

void TListItem::Delete() {
    // A valid index also proves that FOwner is set, since Index answers -1 without an owner.
    if (const int index = Index(); index >= 0) FOwner->Delete(index);
}

void TListItem::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TListItem*>(source)) {
        FCaption = other->FCaption;
        std::copy(std::begin(other->FImages), std::end(other->FImages), std::begin(FImages));
        FData = other->FData;
        FIndent = other->FIndent;
        // Of the states, only the state image is taken over; selection and focus remain this
        // item's own. StateIndex reads the source's window if it has one, so a box the user has
        // just checked is copied correctly.
        FState = (FState & ~LVIS_STATEIMAGEMASK) | StateImageBits(other->StateIndex());
        // Comes after the caption, images and indent are stored, so the one change event shows
        // them all together.
        FSubItems->Assign(other->FSubItems.get());  // shows the texts
        // Needed as well, because the overlay and state image are not part of what ShowTexts
        // sends.
        ShowStates(Index());
        return;
    }
    TPersistent::Assign(source);
}
