/*
 * Wraps the system's rebar control and fills it from a collection of TCoolBand items. The
 * collection holds the lasting state, and the window's bands are made from it. Band setters report
 * through Changed, and TCoolBands::Update has the bar run UpdateBands, which deletes the window's
 * bands and inserts them anew. Without a window that call does nothing, so CreateWnd makes it once
 * the window exists. The bar asks for a free notification from the controls in its bands, so that
 * a destroyed control leaves its band.
 */
#include "framework/ui/CoolBar.h"

#include <commctrl.h>

#include "framework/core/Properties.h"
#include "framework/ui/CommonControls.h"

namespace {
constexpr const char* CoolBandMaximizeNames[] = {"bmNone", "bmClick", "bmDblClick"};
constexpr TTypeInfo BandControlType = ClassTypeInfo("TWinControl", &TWinControl::StaticClass);
constexpr TTypeInfo BandsType = ClassTypeInfo("TCoolBands", &TCoolBands::StaticClass);
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo CoolBandMaximize = EnumTypeInfo("TCoolBandMaximize", CoolBandMaximizeNames);
}

// The defaults repeat the fields' initial values, such as 25 for the least height and a break
// before the band; the two have to change together.
const TClassInfo& TCoolBand::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCoolBand::Break, &TCoolBand::SetBreak>("Break", TypeInfos::Boolean, 1),
        Property<&TCoolBand::Control, &TCoolBand::SetControl>("Control", BandControlType),
        Property<&TCoolBand::MinHeight, &TCoolBand::SetMinHeight>("MinHeight", TypeInfos::Integer, 25),
        Property<&TCoolBand::Text, &TCoolBand::SetText>("Text", TypeInfos::String),
        Property<&TCoolBand::Width, &TCoolBand::SetWidth>("Width", TypeInfos::Integer, 0),
    };
    static const TClassInfo info = ClassInfoOf<TCoolBand>("TCoolBand", &TCollectionItem::StaticClass(), props);
    return info;
}

TCoolBand::TCoolBand(TCollection* collection) : TCollectionItem(collection) {}

// The control stays the bar's child; it only leaves the band.
TCoolBand::~TCoolBand() {
    // Withdraws the request SetControl made when the control entered the band.
    if (FControl && CoolBar()) FControl->RemoveFreeNotification(CoolBar());
}

TCoolBar* TCoolBand::CoolBar() const {
    auto* bands = dynamic_cast<TCoolBands*>(Collection());
    return bands ? bands->CoolBar() : nullptr;
}

void TCoolBand::Assign(const TPersistent* source) {
    auto* band = dynamic_cast<const TCoolBand*>(source);
    if (!band) return TCollectionItem::Assign(source);
    // The control is not copied, since it can sit in only one band. Writing the fields directly
    // leaves one Changed for the whole copy, where the setters would report four times.
    FText = band->FText;
    FWidth = band->FWidth;
    FMinHeight = band->FMinHeight;
    FBreak = band->FBreak;
    Changed(false);
}

void TCoolBand::SetControl(TWinControl* value) {
    if (value == FControl) return;
    TCoolBar* bar = CoolBar();
    // A control sits in one band at most.
    if (value && bar)
        if (TCoolBand* other = bar->Bands()->FindBand(value)) other->FControl = nullptr;
    if (FControl && bar) FControl->RemoveFreeNotification(bar);
    FControl = value;
    if (value && bar) {
        // The bar has to hear of the control's end, because its Notification is what clears
        // FControl then.
        value->FreeNotification(bar);
        value->SetParent(bar);
    }
    Changed(false);
}

void TCoolBand::SetText(const std::string& value) {
    FText = value;
    Changed(false);
}

void TCoolBand::SetWidth(int value) {
    FWidth = value;
    Changed(false);
}

void TCoolBand::SetMinHeight(int value) {
    FMinHeight = value;
    Changed(false);
}

void TCoolBand::SetBreak(bool value) {
    FBreak = value;
    Changed(false);
}

int TCoolBand::Height() const {
    TCoolBar* bar = CoolBar();
    if (!bar || !bar->HandleAllocated()) return FMinHeight;
    RECT band{};
    SendMessageA(bar->Handle(), RB_GETRECT, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&band));
    return band.bottom - band.top;
}

const TClassInfo& TCoolBands::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCoolBands>("TCoolBands", &TCollection::StaticClass());
    return info;
}

TCoolBands::TCoolBands(TCoolBar* coolBar) : TCollection(&TCoolBand::StaticClass()), FCoolBar(coolBar) {}

TPersistent* TCoolBands::GetOwner() const { return FCoolBar; }

TCoolBand* TCoolBands::FindBand(const TControl* control) const {
    // Without this test a null would match the first band that has no control.
    if (!control) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Control() == control) return Items(i);
    return nullptr;
}

// The item is ignored: a change to one band gives the window all of them again.
void TCoolBands::Update(TCollectionItem*) {
    if (FCoolBar) FCoolBar->UpdateBands();
}

const TClassInfo& TCoolBar::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCoolBar::Bands, &TCoolBar::SetBands>("Bands", BandsType),
    };
    static const TClassInfo info = ClassInfoOf<TCoolBar>("TCoolBar", &TToolWindow::StaticClass(), props);
    return info;
}

TCoolBar::TCoolBar(TComponent* owner) : TToolWindow(owner), FBands(std::make_unique<TCoolBands>(this)) {
    SetBounds(0, 0, 150, 75);
    SetAlign(TAlign::alTop);
}

// The bands go first: their controls are let go before the bar's children are destroyed.
TCoolBar::~TCoolBar() { FBands.reset(); }

void TCoolBar::CreateParams(TCreateParams& params) {
    // The rebar's window class has to be registered before a window of it is created.
    InitCommonControlClasses(ICC_COOL_CLASSES);
    TToolWindow::CreateParams(params);
    CreateSubClass(params, REBARCLASSNAMEA);
    // CCS_NOPARENTALIGN and CCS_NORESIZE stop the common control from placing and sizing itself,
    // which would work against the bounds and alignment set on the component.
    params.Style |= RBS_VARHEIGHT | RBS_BANDBORDERS | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
}

void TCoolBar::CreateWnd() {
    TToolWindow::CreateWnd();
    UpdateBands();
}

void TCoolBar::FlipChildren(bool) {}

void TCoolBar::Notification(TComponent* component, TOperation operation) {
    TToolWindow::Notification(component, operation);
    // FBands is null while the destructor frees the bands, because reset clears the pointer before
    // it deletes.
    if (operation != TOperation::opRemove || !FBands) return;
    for (int i = 0; i < FBands->Count(); ++i)
        if (FBands->Items(i)->FControl == component) FBands->Items(i)->FControl = nullptr;
    // The pointers are cleared before this call, as UpdateBands asks the control of each band for
    // its handle.
    UpdateBands();
}

void TCoolBar::UpdateBands() {
    if (!HandleAllocated() || ComponentState().Contains(TComponentStateFlag::csDestroying)) return;
    // Deleting band 0 until the count is 0 empties the window, as the remaining bands move down
    // each time.
    HWND window = Handle();
    while (SendMessageA(window, RB_GETBANDCOUNT, 0, 0) > 0) SendMessageA(window, RB_DELETEBAND, 0, 0);
    for (int i = 0; i < FBands->Count(); ++i) {
        TCoolBand* band = FBands->Items(i);
        REBARBANDINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = RBBIM_STYLE | RBBIM_TEXT | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_CHILD;
        info.fStyle = band->Break() ? RBBS_BREAK : 0;
        // lpText takes a writable pointer, so it gets a copy of the text, which lives until the
        // insert below is done.
        std::string text = band->Text();
        info.lpText = text.data();
        info.wID = static_cast<UINT>(band->ID());
        info.hwndChild = band->Control() ? band->Control()->Handle() : nullptr;
        info.cxMinChild = 0;
        info.cyMinChild = static_cast<UINT>(band->MinHeight());
        info.cx = static_cast<UINT>(band->Width());
        // An index of -1 appends, so the bands enter the window in the collection's order.
        SendMessageA(window, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&info));
    }
}
