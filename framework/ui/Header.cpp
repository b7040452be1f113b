/*
 * Draws a row of titled sections and lets the user drag the dividers between them. FWidths runs
 * parallel to FSections and is resized when the strings change, so painting and hit tests can
 * index it by section. FSizing carries a drag through the mouse methods: MouseDown sets it to the
 * section whose right edge was hit, MouseMove changes that section's width, and MouseUp ends the
 * drag by setting it to -1.
 */
#include "framework/ui/Header.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/Frame3D.h"

namespace {
constexpr int DefaultSectionWidth = 75;
constexpr int DividerReach = 3;  // pixels either side of a divider that grab it
constexpr int MinSectionWidth = 0;
}  // namespace

namespace TypeInfos {
constexpr TParamInfo SectionEventParams[] = {{0, "Sender", "TObject"}, {0, "ASection", "Integer"}, {0, "AWidth", "Integer"}};
constexpr TTypeInfo SectionEvent = MethodTypeInfo<TSectionEvent>("TSectionEvent", SectionEventParams);
}  // namespace TypeInfos

const TClassInfo& THeader::StaticClass() {
    static const TPropInfo props[] = {
        Property<&THeader::AllowResize, &THeader::SetAllowResize>("AllowResize", TypeInfos::Boolean, 1),
        Property<&THeader::Sections, &THeader::SetSections>("Sections", TypeInfos::Strings),
        Property<&THeader::OnSized, &THeader::OnSized>("OnSized", TypeInfos::SectionEvent),
        Property<&THeader::OnSizing, &THeader::OnSizing>("OnSizing", TypeInfos::SectionEvent),
    };
    static const TClassInfo info = ClassInfoOf<THeader>("THeader", &TCustomControl::StaticClass(), props);
    return info;
}

THeader::THeader(TComponent* owner) : TCustomControl(owner), FSections(std::make_unique<TStringList>()) {
    FSections->OnChange.Bind<&THeader::SectionsChanged>(this);
    SetBounds(0, 0, 250, 25);
}

THeader::~THeader() { FSections->OnChange.Clear(); }

void THeader::SectionsChanged(TObject*) {
    // Widths belong to positions, not to captions. Sections that remain keep theirs and new places
    // at the end get the default, so a string inserted in the middle takes over the width of the
    // place it lands on.
    FWidths.resize(static_cast<std::size_t>(FSections->Count()), DefaultSectionWidth);
    Invalidate();
}

// The callers index FWidths right after this and rely on Error not returning for a bad index.
void THeader::CheckSection(int index) const {
    if (index < 0 || index >= static_cast<int>(FWidths.size())) FSections->Error("List index out of bounds (%d)", index);
}

int THeader::SectionWidth(int index) const {
    CheckSection(index);
    return FWidths[static_cast<std::size_t>(index)];
}

void THeader::SetSectionWidth(int index, int width) {
    CheckSection(index);
    FWidths[static_cast<std::size_t>(index)] = std::max(width, MinSectionWidth);
    Invalidate();
}

int THeader::SectionLeft(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i) left += FWidths[static_cast<std::size_t>(i)];
    return left;
}

// Returns the section whose right edge lies within reach of x, or -1. The first match wins where
// edges are close: with widths 75 and 4 the edges are 75 and 79, so x = 77 gives section 0 and x =
// 79 gives section 1.
int THeader::DividerAt(int x) const {
    int right = 0;
    for (int i = 0; i < static_cast<int>(FWidths.size()); ++i) {
        right += FWidths[static_cast<std::size_t>(i)];
        if (x >= right - DividerReach && x <= right + DividerReach) return i;
    }
    return -1;
}

void THeader::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(ClientRect());
    int left = 0;
    for (int i = 0; i < FSections->Count(); ++i) {
        const int width = FWidths[static_cast<std::size_t>(i)];
        TRect r{left, 0, left + width, Height()};
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
        canvas->Brush()->SetStyle(TBrushStyle::bsClear);
        RECT text{r.Left + 2, r.Top, r.Right - 2, r.Bottom};
        const std::string caption = FSections->Strings(i);
        // DT_NOPREFIX shows an ampersand as it is, and a caption too wide for its section ends in
        // dots.
        DrawTextA(canvas->Handle(), caption.c_str(), static_cast<int>(caption.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
        left += width;
    }
}

void THeader::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft || !FAllowResize) return;
    FSizing = DividerAt(x);
    if (FSizing >= 0) FSizingLeft = SectionLeft(FSizing);
}

void THeader::MouseMove(TShiftState shift, int x, int y) {
    TCustomControl::MouseMove(shift, x, y);
    if (FSizing < 0) {
        SetCursor(FAllowResize && DividerAt(x) >= 0 ? crHSplit : crDefault);
        return;
    }
    // The left edge noted in MouseDown stays valid, as only this section's width changes: with the
    // edge at 75 and the mouse at 175 the width is 100, and left of the edge it is 0.
    const int width = std::max(x - FSizingLeft, MinSectionWidth);
    FWidths[static_cast<std::size_t>(FSizing)] = width;
    Invalidate();
    OnSizing(this, FSizing, width);
}

void THeader::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseUp(button, shift, x, y);
    if (FSizing < 0) return;
    // The drag is ended before the event, so the state is already reset when the handler runs,
    // even if it raises.
    const int section = FSizing;
    FSizing = -1;
    OnSized(this, section, FWidths[static_cast<std::size_t>(section)]);
}
