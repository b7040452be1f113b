// A list view's questions about its items (found by caption, data, place or state), its geometry,
// scrolling and sorting, and what the window reports back about its items.
#include <algorithm>

#include "framework/ui/ListView.h"

namespace {

// Lets the const queries reach Handle(), which is called here on a non-const view.
HWND ListWindow(const TCustomListView* view) { return const_cast<TCustomListView*>(view)->Handle(); }

}  // namespace

// Turns a window's answer into an item. The check is made on the full LRESULT before it is
// narrowed to int, so a large value can't be cut down to a valid index. With 3 items, 2 gives the
// last one, while -1 (the control's "none") and 3 both give null.
TListItem* TCustomListView::ItemOf(LRESULT index) const {
    return index >= 0 && index < FItems->Count() ? FItems->Item(static_cast<int>(index)) : nullptr;
}

TListItem* TCustomListView::ItemFocused() const {
    // With no window to ask, the items' own focus flags decide, and the first one set wins.
    if (!HandleAllocated()) {
        for (int i = 0; i < FItems->Count(); ++i)
            if (FItems->Item(i)->Focused()) return FItems->Item(i);
        return nullptr;
    }
    // Starting at -1 puts the search before the first item, so item 0 is examined too.
    return ItemOf(SendMessageA(ListWindow(this), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void TCustomListView::SetItemFocused(TListItem* item) {
    // The old holder is cleared before the new one is set. If it is the same item it isn't cleared
    // first, and a null item just takes the focus away.
    if (TListItem* old = ItemFocused(); old && old != item) old->SetFocused(false);
    if (item) item->SetFocused(true);
}

TListItem* TCustomListView::DropTarget() const {
    // Unlike the focus, the drop highlight is looked up only in the window, so without one there
    // is no drop target.
    if (!HandleAllocated()) return nullptr;
    return ItemOf(SendMessageA(ListWindow(this), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_DROPHILITED));
}

void TCustomListView::SetDropTarget(TListItem* item) {
    if (TListItem* old = DropTarget(); old && old != item) old->SetDropTarget(false);
    if (item) item->SetDropTarget(true);
}

// An index of 0 from an empty list becomes null, because ItemOf compares it with the item count.
TListItem* TCustomListView::TopItem() const { return ItemOf(SendMessageA(ListWindow(this), LVM_GETTOPINDEX, 0, 0)); }

TPoint TCustomListView::ViewOrigin() const {
    // Zeroed first because the control fills this in only in the icon views; in list and report
    // view the answer stays (0, 0).
    POINT origin{};
    SendMessageA(ListWindow(this), LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(&origin));
    return {origin.x, origin.y};
}

// Counts only rows that fit completely in list and report view; in the icon views the control
// answers with its total number of items.
int TCustomListView::VisibleRowCount() const {
    return static_cast<int>(SendMessageA(ListWindow(this), LVM_GETCOUNTPERPAGE, 0, 0));
}

TRect TCustomListView::BoundingRect() const {
    RECT rect{};
    SendMessageA(ListWindow(this), LVM_GETVIEWRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return {rect.left, rect.top, rect.right, rect.bottom};
}

void TCustomListView::Arrange(TListArrangement code) {
    // Aligning to the bottom (4) and right (3) edges are codes the system headers leave out.
    static constexpr WPARAM codes[] = {4, LVA_ALIGNLEFT, 3, LVA_ALIGNTOP, LVA_DEFAULT, LVA_SNAPTOGRID};
    // The enum's value is the index into the table, so the entries must stay in the order of
    // TListArrangement.
    SendMessageA(Handle(), LVM_ARRANGE, codes[static_cast<int>(code)], 0);
}

namespace {
// The indexes a search from `start` visits: after it (from it when inclusive) to the end, then
// from the first on when wrapping.
template <class Match>
int SearchItems(int count, int start, bool inclusive, bool wrap, Match match) {
    // With 5 items and start 2, an exclusive wrapping search visits 3, 4, 0, 1, 2, so the start
    // item comes last; an inclusive one visits 2, 3, 4, 0, 1. A start of -1 begins at 0 either
    // way, as max keeps the index from going negative.
    const int first = std::max(inclusive ? start : start + 1, 0);
    for (int i = first; i < count; ++i)
        if (match(i)) return i;
    // Covers just the indexes the first loop skipped. The min matters when start lies past the
    // end: with 5 items and start 9, the first loop visits nothing and this one stops after 4.
    if (wrap)
        for (int i = 0; i < std::min(first, count); ++i)
            if (match(i)) return i;
    return -1;
}
}  // namespace

TListItem* TCustomListView::FindCaption(int startIndex, const std::string& value, bool partial, bool inclusive,
                                        bool wrap) const {
    // For a partial match the caption is cut to the length of value before comparing: "Report"
    // becomes "Rep" and matches "rep". A caption shorter than value stays whole and so doesn't
    // match on its beginning alone.
    const int found = SearchItems(FItems->Count(), startIndex, inclusive, wrap, [&](int i) {
        const std::string& caption = FItems->Item(i)->Caption();
        const std::string part = partial ? caption.substr(0, value.size()) : caption;
        // A failed comparison returns 0, which differs from CSTR_EQUAL and so counts as no match.
        return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, part.c_str(), static_cast<int>(part.size()),
                              value.c_str(), static_cast<int>(value.size())) == CSTR_EQUAL;
    });
    return ItemOf(found);
}

// Compares the pointers themselves, not what they point to; a null value finds an item whose data
// is null.
TListItem* TCustomListView::FindData(int startIndex, void* value, bool inclusive, bool wrap) const {
    return ItemOf(SearchItems(FItems->Count(), startIndex, inclusive, wrap,
                              [&](int i) { return FItems->Item(i)->Data() == value; }));
}

THitTests TCustomListView::GetHitTestInfoAt(int x, int y) {
    LVHITTESTINFO hit{};
    hit.pt = {x, y};
    SendMessageA(Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    static constexpr std::pair<UINT, THitTest> flags[] = {
        {LVHT_ABOVE, THitTest::htAbove},         {LVHT_BELOW, THitTest::htBelow},
        {LVHT_NOWHERE, THitTest::htNowhere},     {LVHT_ONITEMICON, THitTest::htOnIcon},
        {LVHT_ONITEMLABEL, THitTest::htOnLabel}, {LVHT_ONITEMSTATEICON, THitTest::htOnStateIcon},
        {LVHT_TOLEFT, THitTest::htToLeft},       {LVHT_TORIGHT, THitTest::htToRight},
    };
    THitTests result;
    for (const auto& [flag, test] : flags)
        if (hit.flags & flag) result.Include(test);
    // LVHT_ONITEM is a mask of several bits, so htOnItem comes in addition to the specific part: a
    // hit on the label gives both htOnLabel and htOnItem.
    if (hit.flags & LVHT_ONITEM) result.Include(THitTest::htOnItem);
    return result;
}

TListItem* TCustomListView::GetNearestItem(const TPoint& point, TSearchDirection direction) {
    // Indexed by the direction, in the same order as the table in GetNextItem. The fifth
    // direction, "all" there, has no arrow key of its own and searches downwards.
    static constexpr UINT keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_DOWN};
    LVFINDINFOA find{};
    find.flags = LVFI_NEARESTXY;
    find.pt = {point.X, point.Y};
    find.vkDirection = keys[static_cast<int>(direction)];
    return ItemOf(SendMessageA(Handle(), LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
}

TListItem* TCustomListView::GetNextItem(TListItem* startItem, TSearchDirection direction, TItemStates states) {
    // LVNI_ALL is 0, so the last direction adds no restriction and the search simply follows the
    // index order.
    static constexpr UINT directions[] = {LVNI_TOLEFT, LVNI_TORIGHT, LVNI_ABOVE, LVNI_BELOW, LVNI_ALL};
    static constexpr std::pair<TItemState, UINT> stateFlags[] = {
        {TItemState::isCut, LVNI_CUT},
        {TItemState::isDropHilited, LVNI_DROPHILITED},
        {TItemState::isFocused, LVNI_FOCUSED},
        {TItemState::isSelected, LVNI_SELECTED},
    };
    // The state flags are added to the direction, and an item must have all of the requested
    // states to be found.
    UINT flags = directions[static_cast<int>(direction)];
    for (const auto& [state, flag] : stateFlags)
        if (states.Contains(state)) flags |= flag;
    // The search excludes its starting item. A null startItem becomes -1, so the first item can be
    // found as well.
    const int start = startItem ? startItem->Index() : -1;
    return ItemOf(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(start), flags));
}

std::string TCustomListView::GetSearchString() {
    // The first call only asks for the length, which doesn't count the terminating null; hence the
    // extra byte. Without a search in progress the buffer is a single null and the result is
    // empty.
    const auto length = SendMessageA(Handle(), LVM_GETISEARCHSTRINGA, 0, 0);
    std::string text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    SendMessageA(Handle(), LVM_GETISEARCHSTRINGA, 0, reinterpret_cast<LPARAM>(text.data()));
    // Drops the terminator, which would otherwise count as part of the std::string.
    text.resize(text.find('\0'));
    return text;
}

bool TCustomListView::IsEditing() const {
    return HandleAllocated() && SendMessageA(ListWindow(this), LVM_GETEDITCONTROL, 0, 0) != 0;
}

// A negative dx survives the cast to WPARAM, as the control reads it back as a signed int.
void TCustomListView::Scroll(int dx, int dy) { SendMessageA(Handle(), LVM_SCROLL, static_cast<WPARAM>(dx), dy); }

int TCustomListView::StringWidth(const std::string& text) {
    return static_cast<int>(SendMessageA(Handle(), LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

void TCustomListView::UpdateItems(int firstIndex, int lastIndex) {
    // Only marks the rows, both ends included, as needing a redraw; they are painted when the
    // window next handles WM_PAINT.
    SendMessageA(Handle(), LVM_REDRAWITEMS, static_cast<WPARAM>(firstIndex), lastIndex);
}

namespace {
// The window's item order follows the items' order: each item's lParam is its item.
int CALLBACK ByItemOrder(LPARAM a, LPARAM b, LPARAM) {
    // Negative when a comes first: indexes 2 and 5 give -3. Indexes aren't negative, so the
    // difference can't overflow.
    return reinterpret_cast<TListItem*>(a)->Index() - reinterpret_cast<TListItem*>(b)->Index();
}
}  // namespace

bool TCustomListView::AlphaSort() { return CustomSort(nullptr, 0); }

// Sorts the collection's own vector first and then makes the window follow it. The sort is stable,
// so items that compare equal keep their order. sortProc gets two item pointers and data, returns
// a negative value when the first belongs in front, and must order items consistently, as
// std::stable_sort requires.
bool TCustomListView::CustomSort(TLVCompare sortProc, std::intptr_t data) {
    auto& items = FItems->FItems;
    if (sortProc) {
        std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
            return sortProc(reinterpret_cast<LPARAM>(a.get()), reinterpret_cast<LPARAM>(b.get()), data) < 0;
        });
    } else {
        // Case isn't ignored here as it is in FindCaption. A failed comparison returns 0, not
        // CSTR_LESS_THAN, and so doesn't put an item in front.
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return CompareStringA(LOCALE_USER_DEFAULT, 0, a->Caption().c_str(), -1, b->Caption().c_str(), -1) ==
                   CSTR_LESS_THAN;
        });
    }
    // Must come after the sort, because ByItemOrder reads the items' new indexes.
    if (HandleAllocated()) SendMessageA(Handle(), LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&ByItemOrder));
    return true;
}

void TCustomListView::ItemChanged(const NMLISTVIEW& change) {
    // Changes that don't concern the state, and those arriving while FFilling is set, raise no
    // events.
    if (FFilling || !(change.uChanged & LVIF_STATE)) return;
    TListItem* item = ItemOf(change.iItem);
    // A notification for all items at once carries index -1 and ends here.
    if (!item) return;
    // The XOR leaves just the bits that differ. From focused (1) to focused and selected (3) it
    // gives 2, so OnSelectItem fires with true, followed by OnChange.
    const UINT changed = change.uOldState ^ change.uNewState;
    if (changed & LVIS_SELECTED) OnSelectItem(this, item, (change.uNewState & LVIS_SELECTED) != 0);
    if (changed) OnChange(this, item, TItemChange::ctState);
}

void TCustomListView::Edited(const NMLVDISPINFOA& info) {
    if (!info.item.pszText) return;  // cancelled
    // An empty text isn't a cancel: it is stored as the new caption.
    if (TListItem* item = ItemOf(info.item.iItem)) item->SetCaption(info.item.pszText);
}
