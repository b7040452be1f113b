/*
 * Wraps the system's COMBOBOX window and keeps its settings in fields, so that they hold while
 * there is no window. CreateParams turns the fields into window styles, and CreateWnd then sends
 * what only a living window takes: item heights, text limit, items, text and the size with the
 * list open. Changing the style or the letter case makes the window anew. Notifications come in
 * through Dispatch as CN_COMMAND, and CNCommand turns them into the events.
 */
#include "framework/ui/ComboBox.h"

#include <algorithm>
#include <commctrl.h>

#include "framework/core/Properties.h"

const TClassInfo& TCustomComboBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount>("DropDownCount", TypeInfos::Integer, 8),
        Property<&TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight>("ItemHeight", TypeInfos::Integer, 16),
        Property<&TCustomComboBox::Items, &TCustomComboBox::SetItems>("Items", TypeInfos::Strings),
        Property<&TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex>("ItemIndex", TypeInfos::Integer, -1),
        Property<&TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength>("MaxLength", TypeInfos::Integer, 0),
        Property<&TCustomComboBox::Sorted, &TCustomComboBox::SetSorted>("Sorted", TypeInfos::Boolean, 0),
        Property<&TCustomComboBox::Style, &TCustomComboBox::SetStyle>("Style", TypeInfos::ComboBoxStyle, 0),
        Property<&TCustomComboBox::ComboText, &TCustomComboBox::SetComboText>("Text", TypeInfos::String),
        Property<&TCustomComboBox::OnChange, &TCustomComboBox::OnChange>("OnChange", TypeInfos::NotifyEvent),
        Property<&TCustomComboBox::OnCloseUp, &TCustomComboBox::OnCloseUp>("OnCloseUp", TypeInfos::NotifyEvent),
        Property<&TCustomComboBox::OnDrawItem, &TCustomComboBox::OnDrawItem>("OnDrawItem", TypeInfos::DrawItemEvent),
        Property<&TCustomComboBox::OnDropDown, &TCustomComboBox::OnDropDown>("OnDropDown", TypeInfos::NotifyEvent),
        Property<&TCustomComboBox::OnMeasureItem, &TCustomComboBox::OnMeasureItem>("OnMeasureItem", TypeInfos::MeasureItemEvent),
        Property<&TCustomComboBox::OnSelect, &TCustomComboBox::OnSelect>("OnSelect", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCustomComboBox>("TCustomComboBox", &TWinControl::StaticClass(), props);
    return info;
}

const TClassInfo& TComboBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TComboBox>("TComboBox", &TCustomComboBox::StaticClass());
    return info;
}

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TListControl(owner, std::make_unique<TComboBoxStrings>(this)) {
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csClickEvents, TControlStyleFlag::csCaptureMouse} +
                    TControlStyle{TControlStyleFlag::csFixedHeight});
    SetBounds(0, 0, 145, 24);
}

TCustomComboBox::~TCustomComboBox() {
    // The window goes here, while the object is still a TCustomComboBox: after this body, virtual
    // calls no longer reach the overrides of this class.
    Destroying();
    DestroyHandle();
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, "COMBOBOX");
    // CBS_HASSTRINGS makes the window keep the item texts in the owner-drawn styles too, where it
    // would otherwise hold only a value for each item. CBS_NOINTEGRALHEIGHT keeps the size given
    // instead of rounding it to whole items.
    params.Style |= WS_VSCROLL | CBS_AUTOHSCROLL | CBS_HASSTRINGS | CBS_NOINTEGRALHEIGHT;
    switch (FStyle) {
        case TComboBoxStyle::csDropDown: params.Style |= CBS_DROPDOWN; break;
        case TComboBoxStyle::csSimple: params.Style |= CBS_SIMPLE; break;
        case TComboBoxStyle::csDropDownList: params.Style |= CBS_DROPDOWNLIST; break;
        // Both owner-drawn styles build on CBS_DROPDOWNLIST and so have no edit; IsListOnly must
        // go on counting them as list-only.
        case TComboBoxStyle::csOwnerDrawFixed: params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED; break;
        case TComboBoxStyle::csOwnerDrawVariable: params.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE; break;
    }
    if (Sorted()) params.Style |= CBS_SORT;
    if (FCharCase == TEditCharCase::ecUpperCase) params.Style |= CBS_UPPERCASE;
    if (FCharCase == TEditCharCase::ecLowerCase) params.Style |= CBS_LOWERCASE;
}

void TCustomComboBox::SetCharCase(TEditCharCase value) {
    if (value == FCharCase) return;
    FCharCase = value;
    // The case is a style bit that CreateParams sets, so it takes effect only in a new window.
    RecreateWnd();
}

// The edit is a child window of the box. A list-only box has none, and the null answer makes
// SetSelText do nothing there.
HWND TCustomComboBox::EditWindow() { return IsListOnly() ? nullptr : FindWindowExA(Handle(), nullptr, "EDIT", nullptr); }

int TCustomComboBox::SelStart() {
    DWORD start = 0;
    SendMessageA(Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

// Equal start and end select nothing and just place the caret.
void TCustomComboBox::SetSelStart(int value) { SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(value, value)); }

int TCustomComboBox::SelLength() {
    DWORD start = 0, end = 0;
    SendMessageA(Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}

void TCustomComboBox::SetSelLength(int value) {
    const int start = SelStart();
    // The message takes an end, not a length: start 3 and length 4 are sent as 3 and 7.
    SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(start, start + value));
}

std::string TCustomComboBox::SelText() {
    const std::string text = Text();
    // substr throws when the start lies past the end of the text, hence the limit; a length that
    // is too long it cuts by itself.
    const auto start = std::min(static_cast<std::size_t>(SelStart()), text.size());
    return text.substr(start, static_cast<std::size_t>(SelLength()));
}

void TCustomComboBox::SetSelText(const std::string& value) {
    // With nothing selected the text goes in at the caret. The 0 means that the edit cannot undo
    // the replacement.
    if (HWND edit = EditWindow()) SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(value.c_str()));
}

// An end of -1 stands for the end of the text, whatever its length.
void TCustomComboBox::SelectAll() { SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1)); }

void TCustomComboBox::CreateWnd() {
    // Copied before the window exists, so that nothing done while it is made and filled can alter
    // the text put back below.
    const std::string text = FText;
    TListControl::CreateWnd();
    // Index 0 sets the height of the list's items and -1 that of the closed box's own field; they
    // are separate settings, and both have to be sent.
    if (FStyle == TComboBoxStyle::csOwnerDrawFixed) {
        SendMessageA(Handle(), CB_SETITEMHEIGHT, 0, FItemHeight);
        SendMessageA(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), FItemHeight);
    }
    // A limit of 0 tells the edit to take as much as it can hold.
    SendMessageA(Handle(), CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
    const int index = FItems->ItemIndex();
    FItems->MoveToWindow();
    // An edit shows its own text; a list-only box the text of its item.
    if (!IsListOnly() && index < 0) SetWindowTextA(Handle(), text.c_str());
    // The new window has not been sized yet. Forgetting the old one keeps AdjustDropDown from
    // returning early, even if the system gives out the same handle value again.
    FAdjustedWindow = nullptr;
    AdjustDropDown();
}

void TCustomComboBox::SetBounds(int left, int top, int width, int height) {
    // Moved or sized, the window lost the height of its open list.
    if (left != Left() || top != Top() || width != Width() || height != Height()) FAdjustedWindow = nullptr;
    TWinControl::SetBounds(left, top, width, height);
    if (HandleAllocated()) AdjustDropDown();
}

// The window of a dropping combo box is as high as the closed box and its open list together.
void TCustomComboBox::AdjustDropDown() {
    // A simple box shows its list all the time, so its height is the one it was given.
    if (FStyle == TComboBoxStyle::csSimple) return;
    // A count of zero or less still leaves room for one item.
    const int count = std::max(1, FDropDownCount);
    const int itemHeight = static_cast<int>(SendMessageA(Handle(), CB_GETITEMHEIGHT, 0, 0));
    RECT closed{};
    GetWindowRect(Handle(), &closed);
    // For a dropping box GetWindowRect answers the closed size, so the height does not grow from
    // call to call. Closed at 24 with eight items of 16, it becomes 24 + 128 + 2 = 154.
    const int height = (closed.bottom - closed.top) + itemHeight * count + 2;
    // Sized again to the same height, the box would be resized twice more for nothing.
    if (FAdjustedWindow == Handle() && FAdjustedHeight == height) return;
    SetWindowPos(Handle(), nullptr, 0, 0, closed.right - closed.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(Handle(), CB_SETMINVISIBLE, static_cast<WPARAM>(count), 0);
    FAdjustedWindow = Handle();
    FAdjustedHeight = height;
}

void TCustomComboBox::SetDropDownCount(int value) {
    FDropDownCount = value;
    if (HandleAllocated()) AdjustDropDown();
}

bool TCustomComboBox::DroppedDown() const { return SendMessageA(Window(), CB_GETDROPPEDSTATE, 0, 0) != 0; }
void TCustomComboBox::SetDroppedDown(bool value) { SendMessageA(Handle(), CB_SHOWDROPDOWN, value, 0); }

int TCustomComboBox::ItemHeight() const {
    // In the plain styles the system chooses the item height, so the window is asked. Owner-drawn
    // boxes, and a box without a window, answer the kept value.
    if (HandleAllocated() && FStyle != TComboBoxStyle::csOwnerDrawFixed && FStyle != TComboBoxStyle::csOwnerDrawVariable)
        return static_cast<int>(SendMessageA(Window(), CB_GETITEMHEIGHT, 0, 0));
    return FItemHeight;
}

void TCustomComboBox::SetItemIndex(int value) {
    // Setting the same item again does nothing, but setting -1 over -1 goes on, so the items and
    // the text rules below still see it.
    if (KeepWhileLoading(value) || (ItemIndex() == value && value >= 0)) return;
    FItems->SetItemIndex(value);
    // Without a window the kept text has to follow the choice itself: choosing an item "Blue"
    // makes it "Blue". With a negative index a list-only box loses its text, while a box with an
    // edit keeps what it had.
    if (!HandleAllocated() && value >= 0 && value < FItems->Count()) FText = FItems->Strings(value);
    if (!HandleAllocated() && value < 0 && IsListOnly()) FText.clear();
}

void TCustomComboBox::SetComboText(const std::string& value) {
    if (IsListOnly()) {
        const int index = FItems->IndexOf(value);
        SetItemIndex(index);
        // SetItemIndex can return early through KeepWhileLoading, before it clears the text, so an
        // unknown text is cleared here as well.
        if (index < 0 && !HandleAllocated()) FText.clear();
        return;
    }
    SetText(value);
}

void TCustomComboBox::SetMaxLength(int value) {
    // A negative length becomes 0, which is no limit.
    FMaxLength = std::max(0, value);
    if (HandleAllocated()) SendMessageA(Handle(), CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    RecreateWnd();
}

void TCustomComboBox::Clear() {
    FItems->Clear();
    SetText("");
}

void TCustomComboBox::CNCommand(TMessage& message) {
    // The high word of WParam carries the notification code.
    switch (HIWORD(message.WParam)) {
        case CBN_DROPDOWN:
            OnDropDown(this);
            break;
        case CBN_CLOSEUP:
            OnCloseUp(this);
            break;
        case CBN_EDITCHANGE:
            Change();
            break;
        case CBN_SELCHANGE:
            // The edit shows the chosen item only after this notification; the events see it now.
            if (!IsListOnly() && ItemIndex() >= 0) SetWindowTextA(Handle(), FItems->Strings(ItemIndex()).c_str());
            // CBN_EDITCHANGE reports typing, not a choice from the list, so Change is called here
            // as well. Handlers run in a fixed order: click, OnSelect, then OnChange.
            Click();
            OnSelect(this);
            Change();
            break;
    }
}

void TCustomComboBox::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomComboBox> table[] = {
        {CN_COMMAND, &TCustomComboBox::CNCommand},
    };
    // What the table does not handle goes on to TListControl; without that step the base class
    // would miss its messages.
    if (!DispatchTo(this, table, message)) TListControl::Dispatch(message);
}
