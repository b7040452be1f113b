/*
 * Drives the system status bar from a collection of panels or, in simple mode, from one text. The
 * collection and the bar's fields hold the real state; the window gets a copy, sent whole when it
 * is created or resized and piecemeal when a single panel changes. A changed panel notifies its
 * collection, whose Update asks the bar to resend that panel's text or the whole layout. Painting
 * of owner-drawn panels comes back from the system as a message and ends in OnDrawPanel. With no
 * window yet, changes are only stored, and CreateWnd sends them later.
 */
#include "framework/ui/StatusBar.h"

#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/Properties.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/FlipItems.h"
#include "framework/ui/HintAction.h"
#include "framework/ui/CommonControls.h"

namespace {
constexpr const char* StatusPanelBevelNames[] = {"pbNone", "pbLowered", "pbRaised"};
constexpr const char* StatusPanelStyleNames[] = {"psText", "psOwnerDraw"};
}

namespace TypeInfos {
constexpr TTypeInfo StatusPanelBevel = EnumTypeInfo("TStatusPanelBevel", StatusPanelBevelNames);
constexpr TTypeInfo StatusPanelStyle = EnumTypeInfo("TStatusPanelStyle", StatusPanelStyleNames);
constexpr TParamInfo DrawPanelEventParams[] = {
    {0, "StatusBar", "TStatusBar"}, {0, "Panel", "TStatusPanel"}, {0, "Rect", "TRect"}};
constexpr TTypeInfo DrawPanelEvent = MethodTypeInfo<TDrawPanelEvent>("TDrawPanelEvent", DrawPanelEventParams);
}

const TClassInfo& TStatusPanel::StaticClass() {
    // The trailing numbers match the initial field values: Bevel 1 is pbLowered and ParentBiDiMode
    // 1 is true. Width names none.
    static const TPropInfo props[] = {
        Property<&TStatusPanel::Alignment, &TStatusPanel::SetAlignment>("Alignment", TypeInfos::Alignment, 0),
        Property<&TStatusPanel::Bevel, &TStatusPanel::SetBevel>("Bevel", TypeInfos::StatusPanelBevel, 1),
        Property<&TStatusPanel::BiDiMode, &TStatusPanel::SetBiDiMode>("BiDiMode", TypeInfos::BiDiMode, 0),
        Property<&TStatusPanel::ParentBiDiMode, &TStatusPanel::SetParentBiDiMode>("ParentBiDiMode", TypeInfos::Boolean, 1),
        Property<&TStatusPanel::Style, &TStatusPanel::SetStyle>("Style", TypeInfos::StatusPanelStyle, 0),
        Property<&TStatusPanel::Text, &TStatusPanel::SetText>("Text", TypeInfos::String),
        Property<&TStatusPanel::Width, &TStatusPanel::SetWidth>("Width", TypeInfos::Integer),
    };
    static const TClassInfo info = ClassInfoOf<TStatusPanel>("TStatusPanel", &TCollectionItem::StaticClass(), props);
    return info;
}

TStatusPanel::TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}

void TStatusPanel::SetText(const std::string& text) {
    if (text == FText) return;
    FText = text;
    Changed(false);
}

void TStatusPanel::SetWidth(int width) {
    if (width == FWidth) return;
    FWidth = width;
    // A new width moves the edges of the panels after this one, so true is passed here, while
    // setters that affect one panel's look pass false.
    Changed(true);
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
    if (alignment == FAlignment) return;
    FAlignment = alignment;
    Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel bevel) {
    if (bevel == FBevel) return;
    FBevel = bevel;
    Changed(false);
}

void TStatusPanel::SetStyle(TStatusPanelStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    Changed(false);
}

void TStatusPanel::SetBiDiMode(TBiDiMode mode) {
    // Setting a mode explicitly stops the panel from following its bar, even when the mode is the
    // one it already has.
    FParentBiDiMode = false;
    if (mode == FBiDiMode) return;
    FBiDiMode = mode;
    Changed(false);
}

void TStatusPanel::SetParentBiDiMode(bool value) {
    if (value == FParentBiDiMode) return;
    FParentBiDiMode = value;
    // Turning this on adopts the bar's mode at once; turning it off keeps the current mode.
    ParentBiDiModeChanged();
}

void TStatusPanel::ParentBiDiModeChanged() {
    if (!FParentBiDiMode) return;
    // A panel whose collection has no status bar as owner keeps its own mode.
    auto* bar = dynamic_cast<TStatusBar*>(Collection() ? Collection()->GetOwner() : nullptr);
    if (!bar || bar->BiDiMode() == FBiDiMode) return;
    FBiDiMode = bar->BiDiMode();
    Changed(false);
}

void TStatusPanel::Assign(const TPersistent* source) {
    if (const auto* panel = dynamic_cast<const TStatusPanel*>(source)) {
        // The fields are copied directly so that one Changed covers them all. Going through
        // SetBiDiMode would also clear FParentBiDiMode. Width is among them, so the whole layout
        // is refreshed.
        FText = panel->FText;
        FWidth = panel->FWidth;
        FAlignment = panel->FAlignment;
        FBevel = panel->FBevel;
        FStyle = panel->FStyle;
        FBiDiMode = panel->FBiDiMode;
        FParentBiDiMode = panel->FParentBiDiMode;
        Changed(true);
        return;
    }
    TCollectionItem::Assign(source);
}

const TClassInfo& TStatusPanels::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStatusPanels>("TStatusPanels", &TCollection::StaticClass());
    return info;
}

TStatusPanels::TStatusPanels(TStatusBar* statusBar)
    : TCollection(&TStatusPanel::StaticClass()), FStatusBar(statusBar) {}

TPersistent* TStatusPanels::GetOwner() const { return FStatusBar; }

void TStatusPanels::Update(TCollectionItem* item) {
    if (!FStatusBar || FStatusBar->Panels() != this) return;  // panels made apart from their bar
    // A null item means that more than one panel may have changed, so edges and texts are all sent
    // again.
    if (item) FStatusBar->UpdatePanelText(item->Index());
    else FStatusBar->UpdatePanels();
}

const TClassInfo& TStatusBar::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TStatusBar::Panels, &TStatusBar::SetPanels>("Panels", TypeInfos::StatusPanels),
        Property<&TStatusBar::AutoHint, &TStatusBar::SetAutoHint>("AutoHint", TypeInfos::Boolean, 0),
        Property<&TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel>("SimplePanel", TypeInfos::Boolean, 0),
        Property<&TStatusBar::SimpleText, &TStatusBar::SetSimpleText>("SimpleText", TypeInfos::String),
        Property<&TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip>("SizeGrip", TypeInfos::Boolean, 1),
        Property<&TStatusBar::OnDrawPanel, &TStatusBar::OnDrawPanel>("OnDrawPanel", TypeInfos::DrawPanelEvent),
    };
    static const TClassInfo info = ClassInfoOf<TStatusBar>("TStatusBar", &TWinControl::StaticClass(), props);
    return info;
}

TStatusBar::TStatusBar(TComponent* owner)
    : TWinControl(owner), FPanels(std::make_unique<TStatusPanels>(this)), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
    FControlStyle = {TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents,
                     TControlStyleFlag::csDoubleClicks, TControlStyleFlag::csOpaque};
    SetColor(clBtnFace);
    SetBounds(0, 0, 0, 19);
    SetAlign(TAlign::alBottom);
}

TStatusBar::~TStatusBar() {
    Destroying();
    // The canvas gives up its handle while the window still exists, and only then is the window
    // destroyed.
    FCanvas->FreeHandle();
    DestroyHandle();
    // reset clears the pointer before it deletes the collection, so an Update raised while the
    // panels go finds that Panels() is no longer this collection and returns.
    FPanels.reset();
}

void TStatusBar::CreateParams(TCreateParams& params) {
    InitCommonControlClasses(ICC_BAR_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, STATUSCLASSNAMEA);
    // The system control would otherwise place and size itself along the parent's edge; these
    // styles leave that to Align and SetBounds.
    params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (FSizeGrip) params.Style |= SBARS_SIZEGRIP;
}

void TStatusBar::CreateWnd() {
    TWinControl::CreateWnd();
    // Parts and texts live in the window and are lost with it, so each new window needs them
    // again, also after SetSizeGrip recreates it.
    UpdatePanels();
}

void TStatusBar::Dispatch(TMessage& message) {
    if (message.Msg == WM_SIZE) {
        WMSize(message);
        return;
    }
    if (message.Msg == CN_DRAWITEM) {
        CNDrawItem(message);
        return;
    }
    if (message.Msg == CM_BIDIMODECHANGED) {
        CMBiDiModeChanged(message);
        return;
    }
    TWinControl::Dispatch(message);
}

void TStatusBar::CMBiDiModeChanged(TMessage& message) {
    // The inherited handling goes first, so the panels read the bar's mode after it has run.
    TWinControl::Dispatch(message);
    for (int i = 0; i < FPanels->Count(); ++i) FPanels->Items(i)->ParentBiDiModeChanged();
}

bool TStatusBar::ExecuteAction(TBasicAction* action) {
    auto* hint = dynamic_cast<THintAction*>(action);
    // Only hint actions are taken, and only with AutoHint on; the rest go to the inherited method.
    // The hint replaces the text of the first panel, or the simple text in simple mode or when
    // there are no panels.
    if (!FAutoHint || !hint) return TWinControl::ExecuteAction(action);
    if (FSimplePanel || FPanels->Count() == 0) SetSimpleText(hint->Hint());
    else FPanels->Items(0)->SetText(hint->Hint());
    return true;
}

void TStatusBar::FlipChildren(bool) {
    if (!HandleAllocated() || FSimplePanel) return;
    FlipItems<TStatusPanel>(*FPanels, ClientWidth());
    UpdatePanels();
}

void TStatusBar::WMSize(TMessage& message) {
    TWinControl::Dispatch(message);
    UpdatePanels();
}

// The system asks for an owner-drawn panel.
void TStatusBar::CNDrawItem(TMessage& message) {
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    const int index = static_cast<int>(draw->itemID);
    // The index comes from the system and is checked because the panel may no longer exist. The
    // message is answered as handled either way.
    if (index >= 0 && index < FPanels->Count()) {
        // A context the canvas holds for a script's drawing goes first; the panel's is the system's.
        FCanvas->PaintOn(draw->hDC, [&] { DrawPanel(FPanels->Items(index), TRect::From(draw->rcItem)); });
    }
    message.Result = 1;
}

void TStatusBar::DrawPanel(TStatusPanel* panel, const TRect& rect) {
    if (OnDrawPanel) OnDrawPanel(this, panel, rect);
}

void TStatusBar::SetSimplePanel(bool value) {
    if (value == FSimplePanel) return;
    FSimplePanel = value;
    UpdatePanels();
}

void TStatusBar::SetSimpleText(const std::string& text) {
    if (text == FSimpleText) return;
    FSimpleText = text;
    // Without a window the text is only stored; UpdatePanels sends it in simple mode once there is
    // one.
    if (HandleAllocated()) SendMessageA(Handle(), SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(FSimpleText.c_str()));
}

void TStatusBar::SetSizeGrip(bool value) {
    if (value == FSizeGrip) return;
    FSizeGrip = value;
    RecreateWnd();
}

// Each panel ends at the sum of the widths so far; the last one runs to the bar's right edge.
void TStatusBar::UpdatePanels() {
    if (!HandleAllocated()) return;
    HWND window = Handle();
    SendMessageA(window, SB_SIMPLE, FSimplePanel, 0);
    if (FSimplePanel) {
        SendMessageA(window, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(FSimpleText.c_str()));
        return;
    }
    // Part indexes stop at 254 because 255 is SB_SIMPLEID, the number that addresses the simple
    // text.
    const int count = std::min(FPanels->Count(), 255);
    // There is at least one edge, so a bar without panels gets a single part across its full
    // width, whose text is cleared below.
    std::vector<int> edges(static_cast<std::size_t>(std::max(count, 1)), -1);
    int right = 0;
    for (int i = 0; i < count; ++i) {
        right += FPanels->Items(i)->Width();
        // An edge of -1 reaches to the right border. Widths 50, 80 and 40 give the edges 50, 130
        // and -1, so the last panel's own width has no effect here.
        edges[i] = i == count - 1 ? -1 : right;
    }
    SendMessageA(window, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    if (count == 0) SendMessageA(window, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(""));
    // Texts follow SB_SETPARTS because a text can only go to a part that exists.
    for (int i = 0; i < count; ++i) UpdatePanelText(i);
}

void TStatusBar::UpdatePanelText(int index) {
    // In simple mode the panel texts are held back; UpdatePanels sends them when that mode ends.
    // The limit of 254 matches the count of parts made there.
    if (!HandleAllocated() || FSimplePanel || index < 0 || index >= FPanels->Count() || index > 254) return;
    const TStatusPanel* panel = FPanels->Items(index);
    // A tab before the text centres it, two put it on the right.
    std::string text = panel->Text();
    if (panel->Alignment() == TAlignment::taCenter) text = "\t" + text;
    else if (panel->Alignment() == TAlignment::taRightJustify) text = "\t\t" + text;
    // The low byte holds the part index and the bits above it the drawing style. Panel 2 with
    // pbRaised gives 2 | 0x0200 = 0x0202. pbLowered adds no bit, since a sunken border is the
    // control's default.
    WPARAM kind = static_cast<WPARAM>(index);
    if (panel->Style() == TStatusPanelStyle::psOwnerDraw) kind |= SBT_OWNERDRAW;
    if (panel->Bevel() == TStatusPanelBevel::pbNone) kind |= SBT_NOBORDERS;
    else if (panel->Bevel() == TStatusPanelBevel::pbRaised) kind |= SBT_POPOUT;
    SendMessageA(Handle(), SB_SETTEXTA, kind, reinterpret_cast<LPARAM>(text.c_str()));
}
