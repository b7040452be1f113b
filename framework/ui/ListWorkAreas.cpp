// A list view's work areas and icon arrangement, and how the window learns of them.
#include <vector>

#include "framework/core/Properties.h"
#include "framework/ui/ListView.h"

// ---- work areas

const TClassInfo& TWorkArea::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TWorkArea>("TWorkArea", &TCollectionItem::StaticClass());
    return info;
}

void TWorkArea::SetRect(const TRect& value) {
    FRect = value;
    Changed(false);
}

const TClassInfo& TWorkAreas::StaticClass() {
    static const TConstructorEntry constructors[] = {ConstructorOf<TWorkAreas, TPersistent*, TClass>()};
    static const TClassInfo info =
        ClassInfoOf<TWorkAreas>("TWorkAreas", &TOwnedCollection::StaticClass(), {}, {}, constructors);
    return info;
}

TWorkAreas::TWorkAreas(TPersistent* owner, TClass itemClass) : TOwnedCollection(owner, itemClass) {}

void TWorkAreas::Update(TCollectionItem*) {
    // An owner that isn't a list view, or no owner, is ignored. Whichever item changed, the view
    // sends its whole set of areas again.
    if (auto* view = dynamic_cast<TCustomListView*>(GetOwner())) view->UpdateWorkAreas();
}

void TCustomListView::UpdateWorkAreas() {
    // Until there is a window the areas just stay in the collection.
    if (!HandleAllocated() || !FWorkAreas) return;
    std::vector<RECT> rects;
    for (int i = 0; i < FWorkAreas->Count(); ++i) {
        const TRect r = FWorkAreas->Items(i)->Rect();
        rects.push_back({r.Left, r.Top, r.Right, r.Bottom});
    }
    // The message replaces all the areas at once. A count of 0 with a null pointer removes them;
    // null is passed explicitly because data() of an empty vector need not be null.
    SendMessageA(Handle(), LVM_SETWORKAREAS, rects.size(), reinterpret_cast<LPARAM>(rects.empty() ? nullptr : rects.data()));
}

// ---- icon options

const TClassInfo& TIconOptions::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TIconOptions::Arrangement, &TIconOptions::SetArrangement>("Arrangement", TypeInfos::IconArrangement, 0),
        Property<&TIconOptions::AutoArrange, &TIconOptions::SetAutoArrange>("AutoArrange", TypeInfos::Boolean, 0),
        Property<&TIconOptions::WrapText, &TIconOptions::SetWrapText>("WrapText", TypeInfos::Boolean, 1),
    };
    static const TClassInfo info = ClassInfoOf<TIconOptions>("TIconOptions", &TPersistent::StaticClass(), props);
    return info;
}

void TIconOptions::SetArrangement(TIconArrangement value) {
    FArrangement = value;
    // Options without an owner just keep the value. With one, even setting the same value again
    // rebuilds the window.
    if (FOwner) FOwner->UpdateIconOptions();
}

void TIconOptions::SetAutoArrange(bool value) {
    FAutoArrange = value;
    if (FOwner) FOwner->UpdateIconOptions();
}

void TIconOptions::SetWrapText(bool value) {
    FWrapText = value;
    if (FOwner) FOwner->UpdateIconOptions();
}

void TIconOptions::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TIconOptions*>(source)) {
        // Copies the fields directly instead of calling the setters, so the window is rebuilt once
        // and not three times.
        FArrangement = other->FArrangement;
        FAutoArrange = other->FAutoArrange;
        FWrapText = other->FWrapText;
        if (FOwner) FOwner->UpdateIconOptions();
        return;
    }
    // A null source or one of another class is left to the base class.
    TPersistent::Assign(source);
}

// Copies the values into the view's own options object; the view doesn't keep the caller's
// pointer.
void TCustomListView::SetIconOptions(TIconOptions* value) { FIconOptions->Assign(value); }

// Costly for the caller: each changed option recreates the whole window, so use Assign to change
// several together.
void TCustomListView::UpdateIconOptions() { RecreateWnd(); }

void TCustomListView::SetHotTrackStyles(TListHotTrackStyles value) {
    // Stored first, since UpdateExtendedStyle takes no argument. Unlike the icon options, this
    // path doesn't call RecreateWnd.
    FHotTrackStyles = value;
    UpdateExtendedStyle();
}
