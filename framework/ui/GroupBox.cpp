/*
 * Wraps the system's group box as a container and builds on it a radio group with one button for
 * each string. A change of the strings leads to UpdateButtons, which matches the buttons to them
 * and lays them out; a click on a button comes back through ButtonClick. Both directions share
 * FItemIndex, and FUpdating keeps checks set by code from being taken for the user's choice. While
 * the component loads, index and strings are only stored, and Loaded then brings the buttons in
 * line.
 */
#include "framework/ui/GroupBox.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/GdiObjects.h"

const TClassInfo& TCustomGroupBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomGroupBox::Caption, &TCustomGroupBox::SetCaption>("Caption", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TCustomGroupBox>("TCustomGroupBox", &TCustomControl::StaticClass(), props);
    return info;
}

const TClassInfo& TGroupBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TGroupBox>("TGroupBox", &TCustomGroupBox::StaticClass());
    return info;
}

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csAcceptsControls});
    SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, "BUTTON");
    // WS_CLIPCHILDREN keeps the painting of the box off the controls inside it.
    params.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
}

// The frame and the caption line are no room for children.
void TCustomGroupBox::AdjustClientRect(TRect& rect) const {
    // A screen DC serves for measuring the font, so no window of the control's own is needed here.
    HDC dc = GetDC(nullptr);
    TEXTMETRICA metrics{};
    HFONT font = nullptr;
    HGDIOBJ old = SelectObject(dc, FontHandleOf(*Font(), font));
    GetTextMetricsA(dc, &metrics);
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // DC.
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    rect.Top += metrics.tmHeight;
    rect.Left += 2;
    rect.Right -= 2;
    rect.Bottom -= 2;
}

void TCustomGroupBox::CMTextChanged(TMessage&) { Invalidate(); }

void TCustomGroupBox::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomGroupBox> table[] = {
        {CM_TEXTCHANGED, &TCustomGroupBox::CMTextChanged},
    };
    if (!DispatchTo(this, table, message)) TCustomControl::Dispatch(message);
}

const TClassInfo& TCustomRadioGroup::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns>("Columns", TypeInfos::Integer, 1),
        Property<&TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex>("ItemIndex", TypeInfos::Integer, -1),
        Property<&TCustomRadioGroup::Items, &TCustomRadioGroup::SetItems>("Items", TypeInfos::Strings),
    };
    static const TClassInfo info = ClassInfoOf<TCustomRadioGroup>("TCustomRadioGroup", &TCustomGroupBox::StaticClass(), props);
    return info;
}

const TClassInfo& TRadioGroup::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TRadioGroup>("TRadioGroup", &TCustomRadioGroup::StaticClass());
    return info;
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner)
    : TCustomGroupBox(owner), FItems(std::make_unique<TStringList>()) {
    FItems->OnChange.Bind<&TCustomRadioGroup::ItemsChanged>(this);
}

TCustomRadioGroup::~TCustomRadioGroup() {
    // Unbound first, so that no change of the strings calls into a group that is being destroyed.
    FItems->OnChange.Clear();
    Destroying();
}

// The buttons belong to the group, not to the form: they are not stored with it.
void TCustomRadioGroup::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TCustomRadioGroup::SetColumns(int value) {
    // The lower bound matters to ArrangeButtons, which divides by FColumns.
    value = std::clamp(value, 1, 16);
    if (value == FColumns) return;
    FColumns = value;
    ArrangeButtons();
}

void TCustomRadioGroup::SetItemIndex(int value) {
    // The buttons may not match the strings yet, and clamping against them could lose the stored
    // index: with no buttons made, 2 would become -1.
    if (ComponentState().Contains(TComponentStateFlag::csLoading)) {
        FItemIndex = value;
        return;
    }
    value = std::clamp(value, -1, static_cast<int>(FButtons.size()) - 1);
    if (value == FItemIndex) return;
    // ButtonClick ignores whatever the checks below raise, so the group's Click comes once, at the
    // end, when index, checks and tab stops agree.
    FUpdating = true;
    // The old index can lie outside the buttons, since one set while loading is stored without a
    // range test.
    if (FItemIndex >= 0 && FItemIndex < static_cast<int>(FButtons.size()))
        FButtons[static_cast<std::size_t>(FItemIndex)]->SetChecked(false);
    FItemIndex = value;
    if (value >= 0) FButtons[static_cast<std::size_t>(value)]->SetChecked(true);
    FUpdating = false;
    UpdateTabStops();
    Click();
}

void TCustomRadioGroup::StoreText(const std::string& text) {
    TCustomGroupBox::StoreText(text);
    ArrangeButtons();
}

void TCustomRadioGroup::ItemsChanged(TObject*) {
    if (ComponentState().Contains(TComponentStateFlag::csLoading)) return;
    // The selection is a position and does not follow its string. If it falls off the end it moves
    // to the last string: index 4 with 3 strings left becomes 2, and with none left -1. No Click
    // is raised for this.
    if (FItemIndex >= FItems->Count()) FItemIndex = FItems->Count() - 1;
    UpdateButtons();
}

void TCustomRadioGroup::Loaded() {
    TCustomGroupBox::Loaded();
    UpdateButtons();
}

void TCustomRadioGroup::ButtonClick(TObject* sender) {
    if (FUpdating) return;
    const auto it = std::find(FButtons.begin(), FButtons.end(), sender);
    // Only a button that is now checked counts, and the test below drops the one already selected,
    // so choosing it again raises no Click.
    if (it == FButtons.end() || !(*it)->Checked()) return;
    const int index = static_cast<int>(it - FButtons.begin());
    if (index == FItemIndex) return;
    FItemIndex = index;
    UpdateTabStops();
    Click();
}

// Tab reaches the group at its checked button (the first when none is), as in a dialog.
void TCustomRadioGroup::UpdateTabStops() {
    for (std::size_t i = 0; i < FButtons.size(); ++i)
        FButtons[i]->SetTabStop(static_cast<int>(i) == std::max(FItemIndex, 0));
}

// Keeps the buttons it can: the surplus is deleted from the end or the shortfall added there, and
// then every button takes caption and check from its position. FUpdating covers the whole rebuild,
// as setting the checks must not change FItemIndex.
void TCustomRadioGroup::UpdateButtons() {
    FUpdating = true;
    while (static_cast<int>(FButtons.size()) > FItems->Count()) {
        delete FButtons.back();
        FButtons.pop_back();
    }
    while (static_cast<int>(FButtons.size()) < FItems->Count()) {
        auto* button = new TRadioButton(this);
        button->OnClick.Bind<&TCustomRadioGroup::ButtonClick>(this);
        button->SetParent(this);
        FButtons.push_back(button);
    }
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        FButtons[i]->SetCaption(FItems->Strings(static_cast<int>(i)));
        FButtons[i]->SetChecked(static_cast<int>(i) == FItemIndex);
        FButtons[i]->SetEnabled(Enabled());
    }
    FUpdating = false;
    UpdateTabStops();
    ArrangeButtons();
}

void TCustomRadioGroup::AlignControls(TControl* control, TRect& rect) {
    TCustomGroupBox::AlignControls(control, rect);
    ArrangeButtons();
}

// The buttons fill the columns top to bottom, each column as many rows as the first.
void TCustomRadioGroup::ArrangeButtons() {
    // With no buttons, rows would be 0 and the division for the row height would fail.
    if (FButtons.empty()) return;
    TRect area = ClientRect();
    AdjustClientRect(area);
    const int count = static_cast<int>(FButtons.size());
    // Rounded up so that every button gets a place: 7 buttons in 3 columns give (7 + 2) / 3 = 3
    // rows, and the columns hold 3, 3 and 1.
    const int rows = (count + FColumns - 1) / FColumns;
    const int columnWidth = (area.Width() - 8) / FColumns;
    const int rowHeight = std::max(1, (area.Height() - 4) / rows);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows, row = i % rows;
        TRadioButton* button = FButtons[static_cast<std::size_t>(i)];
        // A button is at most 20 pixels high and centred in its row: a row of 30 leaves 5 above
        // it.
        const int height = std::min(rowHeight, 20);
        button->SetBounds(area.Left + 6 + column * columnWidth, area.Top + row * rowHeight + (rowHeight - height) / 2,
                          columnWidth, height);
    }
}
