#include "framework/ui/Label.h"

#include <cctype>

#include "framework/core/Properties.h"
#include "framework/ui/GdiObjects.h"

namespace {
constexpr TTypeInfo WinControlRef = ClassTypeInfo("TWinControl", &TWinControl::StaticClass);
}

const TClassInfo& TLabel::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TLabel::Alignment, &TLabel::SetAlignment>("Alignment", TypeInfos::Alignment, 0),
        Property<&TLabel::AutoSize, &TLabel::SetAutoSize>("AutoSize", TypeInfos::Boolean, 1),
        Property<&TLabel::Caption, &TLabel::SetCaption>("Caption", TypeInfos::String),
        Property<&TLabel::FocusControl, &TLabel::SetFocusControl>("FocusControl", WinControlRef),
        Property<&TLabel::Layout, &TLabel::SetLayout>("Layout", TypeInfos::TextLayout, 0),
        Property<&TLabel::ShowAccelChar, &TLabel::SetShowAccelChar>("ShowAccelChar", TypeInfos::Boolean, 1),
        Property<&TLabel::Transparent, &TLabel::SetTransparent>("Transparent", TypeInfos::Boolean, 0),
        Property<&TLabel::WordWrap, &TLabel::SetWordWrap>("WordWrap", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TLabel>("TLabel", &TGraphicControl::StaticClass(), props);
    return info;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csReplicatable});
    SetBounds(0, 0, 65, 17);
}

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

void TLabel::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    Invalidate();
}

void TLabel::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* value) {
    FFocusControl = value;
    if (value) value->FreeNotification(this);
}

void TLabel::SetLayout(TTextLayout value) {
    if (value == FLayout) return;
    FLayout = value;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool value) {
    if (value == FShowAccelChar) return;
    FShowAccelChar = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    Invalidate();
}

void TLabel::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::DoDrawText(HDC dc, RECT& rect, unsigned flags) {
    std::string text = Caption();
    if ((flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == "&"))) text += ' ';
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
        OffsetRect(&shifted, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &shifted, flags);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, flags);
    }
    SelectObject(dc, old);
    DeleteObject(font);
}

void TLabel::Paint() {
    HDC dc = Canvas()->Handle();
    RECT rect = ClientRect().ToRECT();
    if (!FTransparent) {
        HBRUSH brush = CreateSolidBrush(ColorRef(Color()));
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
    unsigned flags = DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0u) | AlignmentTextFlags(FAlignment);
    if (FLayout != TTextLayout::tlTop) {
        RECT measured = rect;
        DoDrawText(dc, measured, flags | DT_CALCRECT);
        const int offset = rect.bottom - measured.bottom;
        rect.top += FLayout == TTextLayout::tlBottom ? offset : offset / 2;
    }
    DoDrawText(dc, rect, flags);
}

void TLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(TComponentStateFlag::csLoading)) return;
    HDC dc = GetDC(nullptr);
    RECT rect{0, 0, FWordWrap ? Width() : 0, 0};
    DoDrawText(dc, rect, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0u));
    ReleaseDC(nullptr, dc);
    int left = Left();
    if (FAlignment == TAlignment::taRightJustify) left += Width() - rect.right;
    else if (FAlignment == TAlignment::taCenter) left += (Width() - rect.right) / 2;
    SetBounds(left, Top(), rect.right, rect.bottom);
}

void TLabel::CMTextChanged(TMessage&) {
    Invalidate();
    AdjustBounds();
}

void TLabel::CMFontChanged(TMessage& message) {
    TGraphicControl::Dispatch(message);
    AdjustBounds();
}

void TLabel::CMDialogChar(TMessage& message) {
    if (!FFocusControl || !Enabled() || !FShowAccelChar || !IsAccel(static_cast<unsigned>(message.WParam), Caption()))
        return;
    if (FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        message.Result = 1;
    }
}

void TLabel::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TLabel> table[] = {
        {CM_TEXTCHANGED, &TLabel::CMTextChanged},
        {CM_FONTCHANGED, &TLabel::CMFontChanged},
        {CM_DIALOGCHAR, &TLabel::CMDialogChar},
    };
    if (!DispatchTo(this, table, message)) TGraphicControl::Dispatch(message);
}
