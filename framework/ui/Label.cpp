/*
 * Draws a text label, sizes it to its text and moves the focus to a linked control on its
 * accelerator key. Painting and measuring share DoDrawText, so both use the same font and prefix
 * rules. Changes to text, font, wrapping or prefix handling go through AdjustBounds, which sets
 * new bounds when AutoSize is on. Messages enter at Dispatch, and those the table does not take go
 * on to the base class.
 */
#include "framework/ui/Label.h"

#include <cctype>

#include "framework/core/Properties.h"
#include "framework/ui/GdiObjects.h"

namespace {
constexpr TTypeInfo WinControlRef = ClassTypeInfo("TWinControl", &TWinControl::StaticClass);
}

const TClassInfo& TCustomLabel::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomLabel::Alignment, &TCustomLabel::SetAlignment>("Alignment", TypeInfos::Alignment, 0),
        Property<&TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize>("AutoSize", TypeInfos::Boolean, 1),
        Property<&TCustomLabel::Caption, &TCustomLabel::SetCaption>("Caption", TypeInfos::String),
        Property<&TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl>("FocusControl", WinControlRef),
        Property<&TCustomLabel::Layout, &TCustomLabel::SetLayout>("Layout", TypeInfos::TextLayout, 0),
        Property<&TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar>("ShowAccelChar", TypeInfos::Boolean, 1),
        Property<&TCustomLabel::Transparent, &TCustomLabel::SetTransparent>("Transparent", TypeInfos::Boolean, 0),
        Property<&TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap>("WordWrap", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TCustomLabel>("TCustomLabel", &TGraphicControl::StaticClass(), props);
    return info;
}

const TClassInfo& TLabel::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TLabel>("TLabel", &TCustomLabel::StaticClass());
    return info;
}

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csReplicatable});
    SetBounds(0, 0, 65, 17);
}

// Compares the key, ignoring case, with the character after the first single '&'; later ones are
// not looked at. In "A&&B&c" the pair at 1 and 2 is skipped as a literal '&', and the '&' at 5 - 1
// = 4 makes 'c' the accelerator. The bound i + 1 leaves a trailing '&' without effect and copes
// with an empty caption.
bool IsAccel(unsigned key, const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        const auto c = static_cast<unsigned char>(caption[i]);
        // Double-byte characters are stepped over whole: a trail byte may look like '&'.
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            ++i;
            continue;
        }
        if (c != '&') continue;
        const auto next = static_cast<unsigned char>(caption[i + 1]);
        if (next == '&') {
            ++i;
            continue;
        }
        return std::toupper(next) == std::toupper(static_cast<int>(key & 0xFF));
    }
    return false;
}

void TCustomLabel::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    // Switching it off changes nothing here, as AdjustBounds returns at once.
    AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
    FFocusControl = value;
    // Asks to be told when the control is destroyed, so that Notification can clear the pointer
    // before it dangles.
    if (value) value->FreeNotification(this);
}

void TCustomLabel::SetLayout(TTextLayout value) {
    if (value == FLayout) return;
    FLayout = value;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
    if (value == FShowAccelChar) return;
    FShowAccelChar = value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Loaded() {
    TGraphicControl::Loaded();
    // AdjustBounds does nothing while csLoading is set, so the sizing skipped during loading is
    // made up for here.
    AdjustBounds();
}

void TCustomLabel::DoDrawText(HDC dc, RECT& rect, unsigned flags) {
    std::string text = Caption();
    // When measuring, a space stands in for text that would show nothing, so an empty label keeps
    // the height of one line.
    if ((flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == "&"))) text += ' ';
    // Without accelerators '&' is drawn as an ordinary character.
    if (!FShowAccelChar) flags |= DT_NOPREFIX;
    HFONT font = nullptr;
    HGDIOBJ old = SelectObject(dc, FontHandleOf(*Font(), font));
    SetBkMode(dc, TRANSPARENT);
    if (Enabled()) {
        SetTextColor(dc, ColorRef(Font()->Color()));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, flags);
    } else {
        // Disabled text is embossed as the system draws it.
        RECT shifted = rect;
        // The highlight copy goes one pixel down and right, and the shadow colour is then drawn
        // over it. Measuring reads `rect`, so the shift does not add to the size.
        OffsetRect(&shifted, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &shifted, flags);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, flags);
    }
    // The old font goes back first, as a font still selected into a device context must not be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(font);
}

void TCustomLabel::Paint() {
    HDC dc = Canvas()->Handle();
    RECT rect = ClientRect().ToRECT();
    if (!FTransparent) {
        HBRUSH brush = CreateSolidBrush(ColorRef(Color()));
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
    unsigned flags = DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0u) | AlignmentTextFlags(FAlignment);
    if (FLayout != TTextLayout::tlTop) {
        // DT_CALCRECT overwrites its rectangle, so a copy is measured and `rect` keeps the full
        // width for the alignment. With a height of 50 and text 20 high the offset is 30: the text
        // starts at 30 for tlBottom and at 15 when centred.
        RECT measured = rect;
        DoDrawText(dc, measured, flags | DT_CALCRECT);
        const int offset = rect.bottom - measured.bottom;
        rect.top += FLayout == TTextLayout::tlBottom ? offset : offset / 2;
    }
    DoDrawText(dc, rect, flags);
}

void TCustomLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(TComponentStateFlag::csLoading)) return;
    // Measures on the screen's device context, so the label needs no canvas of its own yet.
    HDC dc = GetDC(nullptr);
    // With wrapping the present width is the limit and the height follows from it; without it both
    // come from the text.
    RECT rect{0, 0, FWordWrap ? Width() : 0, 0};
    DoDrawText(dc, rect, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0u));
    ReleaseDC(nullptr, dc);
    int left = Left();
    // Keeps the aligned edge or the middle in place. At left 10 and width 65, text 45 wide moves a
    // right-aligned label to 30, its right edge still at 75, and a centred one to 20.
    if (FAlignment == TAlignment::taRightJustify) left += Width() - rect.right;
    else if (FAlignment == TAlignment::taCenter) left += (Width() - rect.right) / 2;
    SetBounds(left, Top(), rect.right, rect.bottom);
}

void TCustomLabel::CMTextChanged(TMessage&) {
    // Asked for explicitly, since AdjustBounds may leave the bounds alone; coming first, it covers
    // the old area.
    Invalidate();
    AdjustBounds();
}

void TCustomLabel::CMFontChanged(TMessage& message) {
    // The base class handles the font change before the text is measured. The qualified call
    // avoids running this class's table again.
    TGraphicControl::Dispatch(message);
    AdjustBounds();
}

void TCustomLabel::CMDialogChar(TMessage& message) {
    if (!FFocusControl || !Enabled() || !FShowAccelChar || !IsAccel(static_cast<unsigned>(message.WParam), Caption()))
        return;
    // If the linked control cannot take the focus, Result stays untouched and the key is not
    // marked as handled.
    if (FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        message.Result = 1;
    }
}

void TCustomLabel::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomLabel> table[] = {
        {CM_TEXTCHANGED, &TCustomLabel::CMTextChanged},
        {CM_FONTCHANGED, &TCustomLabel::CMFontChanged},
        {CM_DIALOGCHAR, &TCustomLabel::CMDialogChar},
    };
    // A message found in the table reaches the base class just where its handler passes it on, as
    // CMFontChanged does.
    if (!DispatchTo(this, table, message)) TGraphicControl::Dispatch(message);
}
