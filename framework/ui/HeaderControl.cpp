/*
 * Drives the Windows header control from a collection of sections that holds the lasting state.
 * Changes made in code go outward: the collection's Update calls UpdateSections, which rewrites
 * the native items from the sections. Changes made by the user come back as notifications in
 * CNNotify, which stores the new width in the section and raises the events. Because the window
 * holds only a copy, CreateWnd can fill a new one at any time, and property changes made before a
 * window exists simply wait in the collection.
 */
#include "framework/ui/HeaderControl.h"

#include <algorithm>

#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/Properties.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/FlipItems.h"

namespace {
constexpr TTypeInfo SectionsType = ClassTypeInfo("THeaderSections", &THeaderSections::StaticClass);
constexpr TParamInfo SectionNotifyEventParams[] = {{0, "HeaderControl", "THeaderControl"},
                                                   {0, "Section", "THeaderSection"}};
constexpr TTypeInfo SectionNotifyEvent = MethodTypeInfo<TSectionNotifyEvent>("TSectionNotifyEvent", SectionNotifyEventParams);
// The names stand in the order of the enum values in the header, so a new value needs its name at
// the same position.
constexpr const char* HeaderSectionStyleNames[] = {"hsText", "hsOwnerDraw"};
constexpr const char* SectionTrackStateNames[] = {"tsTrackBegin", "tsTrackMove", "tsTrackEnd"};
constexpr const char* HeaderStyleNames[] = {"hsButtons", "hsFlat"};
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo HeaderSectionStyle = EnumTypeInfo("THeaderSectionStyle", HeaderSectionStyleNames);
constexpr TTypeInfo SectionTrackState = EnumTypeInfo("TSectionTrackState", SectionTrackStateNames);
constexpr TTypeInfo HeaderStyle = EnumTypeInfo("THeaderStyle", HeaderStyleNames);
}  // namespace TypeInfos

const TClassInfo& THeaderSection::StaticClass() {
    // The last number of an entry repeats the initial value of the field in the class, such as
    // 10000 for MaxWidth and 1 for AllowClick, so the two have to change together. Text and Width
    // state none.
    static const TPropInfo props[] = {
        Property<&THeaderSection::Alignment, &THeaderSection::SetAlignment>("Alignment", TypeInfos::Alignment, 0),
        Property<&THeaderSection::AllowClick, &THeaderSection::SetAllowClick>("AllowClick", TypeInfos::Boolean, 1),
        Property<&THeaderSection::BiDiMode, &THeaderSection::SetBiDiMode>("BiDiMode", TypeInfos::BiDiMode, 0),
        Property<&THeaderSection::MaxWidth, &THeaderSection::SetMaxWidth>("MaxWidth", TypeInfos::Integer, 10000),
        Property<&THeaderSection::MinWidth, &THeaderSection::SetMinWidth>("MinWidth", TypeInfos::Integer, 0),
        Property<&THeaderSection::ParentBiDiMode, &THeaderSection::SetParentBiDiMode>("ParentBiDiMode", TypeInfos::Boolean,
                                                                                      1),
        Property<&THeaderSection::Text, &THeaderSection::SetText>("Text", TypeInfos::String),
        Property<&THeaderSection::Width, &THeaderSection::SetWidth>("Width", TypeInfos::Integer),
    };
    static const TClassInfo info = ClassInfoOf<THeaderSection>("THeaderSection", &TCollectionItem::StaticClass(), props);
    return info;
}

THeaderSection::THeaderSection(TCollection* collection) : TCollectionItem(collection) {}

void THeaderSection::SetAlignment(TAlignment value) {
    FAlignment = value;
    Changed(false);
}

void THeaderSection::SetText(const std::string& value) {
    FText = value;
    Changed(false);
}

// The limits are applied at the moment of setting: with the initial 0 to 10000, a width of -5 is
// stored as 0. Changed gets true here, unlike in the other setters, because a new width also moves
// the sections after this one.
void THeaderSection::SetWidth(int value) {
    FWidth = std::clamp(value, FMinWidth, FMaxWidth);
    Changed(true);
}

// Added up anew on each call, so no stored position can go stale. With widths 50, 80 and 60, the
// third section starts at 130 and the first at 0.
int THeaderSection::Left() const {
    int left = 0;
    for (int i = 0; i < Index(); ++i) left += static_cast<THeaderSection*>(Collection()->Items(i))->Width();
    return left;
}

void THeaderSection::SetBiDiMode(TBiDiMode value) {
    // A direction set explicitly ends following the header, even when the value equals the current
    // one, so this comes before the early return.
    FParentBiDiMode = false;
    if (value == FBiDiMode) return;
    FBiDiMode = value;
    Changed(false);
}

// Switching this on takes the header's direction at once; switching it off leaves the section with
// the direction it has.
void THeaderSection::SetParentBiDiMode(bool value) {
    if (value == FParentBiDiMode) return;
    FParentBiDiMode = value;
    ParentBiDiModeChanged();
}

void THeaderSection::ParentBiDiModeChanged() {
    if (!FParentBiDiMode) return;
    // A section may have no collection, or one whose owner is not a header; it then keeps its own
    // direction.
    auto* header = dynamic_cast<THeaderControl*>(Collection() ? Collection()->GetOwner() : nullptr);
    if (!header || header->BiDiMode() == FBiDiMode) return;
    FBiDiMode = header->BiDiMode();
    Changed(false);
}

void THeaderSection::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const THeaderSection*>(source)) {
        // The fields are copied directly instead of through the setters, so one Changed covers
        // them all, and SetBiDiMode cannot clear the FParentBiDiMode just copied.
        FBiDiMode = other->FBiDiMode;
        FParentBiDiMode = other->FParentBiDiMode;
        FAlignment = other->FAlignment;
        FAllowClick = other->FAllowClick;
        FMinWidth = other->FMinWidth;
        FMaxWidth = other->FMaxWidth;
        FText = other->FText;
        FWidth = other->FWidth;
        Changed(false);
        return;
    }
    TCollectionItem::Assign(source);
}

const TClassInfo& THeaderSections::StaticClass() {
    static const TClassInfo info = ClassInfoOf<THeaderSections>("THeaderSections", &TCollection::StaticClass());
    return info;
}

THeaderSections::THeaderSections(THeaderControl* header) : TCollection(&THeaderSection::StaticClass()), FHeader(header) {}

TPersistent* THeaderSections::GetOwner() const { return FHeader; }

void THeaderSections::Update(TCollectionItem*) {
    // A collection made without a header, or one that is not the header's own Sections, has no
    // native items to rewrite. The comparison also fails while the header's destructor frees the
    // collection, since reset() clears the pointer before deleting.
    if (FHeader && FHeader->Sections() == this) FHeader->UpdateSections();
}

const TClassInfo& THeaderControl::StaticClass() {
    static const TPropInfo props[] = {
        Property<&THeaderControl::HotTrack, &THeaderControl::SetHotTrack>("HotTrack", TypeInfos::Boolean, 0),
        Property<&THeaderControl::Sections, &THeaderControl::SetSections>("Sections", SectionsType),
        Property<&THeaderControl::OnSectionClick, &THeaderControl::OnSectionClick>("OnSectionClick", SectionNotifyEvent),
        Property<&THeaderControl::OnSectionResize, &THeaderControl::OnSectionResize>("OnSectionResize", SectionNotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<THeaderControl>("THeaderControl", &TWinControl::StaticClass(), props);
    return info;
}

THeaderControl::THeaderControl(TComponent* owner)
    : TWinControl(owner), FSections(std::make_unique<THeaderSections>(this)), FCanvas(std::make_unique<TControlCanvas>()) {
    FCanvas->SetControl(this);
    // The system control tracks the mouse itself while an edge is dragged and reports clicks as
    // notifications, so the framework's capture and click events are switched off.
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents});
    SetAlign(TAlign::alTop);
    SetBounds(0, 0, 250, 17);
}

THeaderControl::~THeaderControl() {
    Destroying();
    // The order matters: the canvas gives up its handle while the window still exists, and the
    // window goes before the sections because CNNotify uses FSections without a null check.
    FCanvas->FreeHandle();
    DestroyHandle();
    FSections.reset();
}

void THeaderControl::CreateParams(TCreateParams& params) {
    // Registers the common control classes, the header's among them, before the window class is
    // named below.
    InitCommonControlClasses(ICC_LISTVIEW_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, WC_HEADERA);
    params.Style |= HDS_BUTTONS | HDS_FULLDRAG;
    if (FHotTrack) params.Style |= HDS_HOTTRACK;
}

void THeaderControl::CreateWnd() {
    TWinControl::CreateWnd();
    UpdateSections();
}

void THeaderControl::SetHotTrack(bool value) {
    if (value == FHotTrack) return;
    FHotTrack = value;
    // The style is read only in CreateParams, so a new window is needed; CreateWnd then fills it
    // again from the sections.
    RecreateWnd();
}

// Makes the native items match the collection by index: surplus items are deleted, existing ones
// overwritten and the rest inserted. Without a window there is nothing to do, as CreateWnd calls
// this again.
void THeaderControl::UpdateSections() {
    if (!HandleAllocated() || !FSections) return;
    const int count = FSections->Count();
    // Deleting at index count removes the first surplus item each time. With 5 items and 3
    // sections, index 3 is deleted twice.
    while (SendMessageA(Handle(), HDM_GETITEMCOUNT, 0, 0) > count)
        SendMessageA(Handle(), HDM_DELETEITEM, static_cast<WPARAM>(count), 0);
    for (int i = 0; i < count; ++i) {
        THeaderSection* section = FSections->Items(i);
        HDITEMA item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        // The cast is only for the structure's non-const field; the control reads the text when
        // setting or inserting an item.
        item.pszText = const_cast<char*>(section->Text().c_str());
        item.cxy = section->Width();
        item.fmt = HDF_STRING | (section->Alignment() == TAlignment::taCenter         ? HDF_CENTER
                                 : section->Alignment() == TAlignment::taRightJustify ? HDF_RIGHT
                                                                                      : HDF_LEFT);
        // The count is asked afresh because each insertion raises it. With 2 items and 4 sections,
        // 0 and 1 are overwritten, then 2 and 3 are added at the end.
        if (i < SendMessageA(Handle(), HDM_GETITEMCOUNT, 0, 0))
            SendMessageA(Handle(), HDM_SETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        else
            SendMessageA(Handle(), HDM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
}

void THeaderControl::CNNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHEADERA*>(message.LParam);
    // A notification can carry an index that names no section, such as -1, and is then ignored.
    if (header->iItem < 0 || header->iItem >= FSections->Count()) return;
    THeaderSection* section = FSections->Items(header->iItem);
    switch (header->hdr.code) {
        // Both the ANSI and the wide codes are handled; the two structures differ only in the type
        // of their text pointers, which are not read here.
        case HDN_ITEMCLICKA:
        case HDN_ITEMCLICKW:
            if (section->AllowClick()) OnSectionClick(this, section);
            break;
        case HDN_ITEMCHANGINGA:
        case HDN_ITEMCHANGINGW:
            if (header->pitem && (header->pitem->mask & HDI_WIDTH)) {
                // Holds a drag within the section's limits by rewriting the proposed width in
                // place: with limits 20 and 100, a proposed 130 becomes 100. A zero result lets
                // the change go ahead.
                const int width = std::clamp(header->pitem->cxy, section->MinWidth(), section->MaxWidth());
                if (width != header->pitem->cxy) {
                    header->pitem->cxy = width;
                    message.Result = 0;
                }
            }
            break;
        case HDN_ITEMCHANGEDA:
        case HDN_ITEMCHANGEDW:
            // UpdateSections also causes this notification, but with the width the section already
            // stores, so only a different width raises OnSectionResize.
            if (header->pitem && (header->pitem->mask & HDI_WIDTH) && header->pitem->cxy != section->FWidth) {
                // Written to the field, not through SetWidth, whose Changed would start rewriting
                // the items from inside their own notification.
                section->FWidth = header->pitem->cxy;
                OnSectionResize(this, section);
            }
            break;
    }
}

void THeaderControl::CMBiDiModeChanged(TMessage& message) {
    // Calls the inherited Dispatch by name, since the virtual one would lead straight back here.
    TWinControl::Dispatch(message);
    for (int i = 0; i < FSections->Count(); ++i) FSections->Items(i)->ParentBiDiModeChanged();
}

void THeaderControl::FlipChildren(bool) {
    if (!HandleAllocated()) return;
    FlipItems<THeaderSection>(*FSections, ClientWidth());
    // Copies the flipped sections to the native items.
    UpdateSections();
}

void THeaderControl::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<THeaderControl> table[] = {
        {CN_NOTIFY, &THeaderControl::CNNotify},
        {CM_BIDIMODECHANGED, &THeaderControl::CMBiDiModeChanged},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
