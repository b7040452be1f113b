/*
 * Implements the colour of a token kind, the collection items that own such a colour, and the
 * bounded collection of bracket pairs. A change starts in a colour, which reports it through
 * OnChange; a colour owned by an item passes it to the item's collection, if that collection can
 * notify. Assigning copies values into the existing objects, so owners, pointers and event links
 * stay as they were.
 */
#include "editor/fountains/FountainColor.h"

#include "framework/core/Properties.h"

const TClassInfo& TFountainColor::StaticClass() {
    // TFountain looks these properties up by the texts "BkColor", "Color" and "Style", so a
    // renamed entry must be renamed there too.
    static const TPropInfo props[] = {
        Property<&TFountainColor::BkColor, &TFountainColor::SetBkColor>("BkColor", TypeInfos::Color, clNone),
        Property<&TFountainColor::Color, &TFountainColor::SetColor>("Color", TypeInfos::Color, clNone),
        Property<&TFountainColor::Style, &TFountainColor::SetStyle>("Style", TypeInfos::FontStyles, 0),
    };
    static const TClassInfo info = ClassInfoOf<TFountainColor>("TFountainColor", &TNotifyPersistent::StaticClass(), props);
    return info;
}

void TFountainColor::SetBkColor(TColor value) {
    // Setting the present value again reports nothing, which spares the listeners needless work.
    if (FBkColor == value) return;
    FBkColor = value;
    Changed();
}

void TFountainColor::SetColor(TColor value) {
    if (FColor == value) return;
    FColor = value;
    Changed();
}

void TFountainColor::SetStyle(TFontStyles value) {
    if (FStyle == value) return;
    FStyle = value;
    Changed();
}

// A null source or one of another kind is left to the base class. Unlike the setters, this reports
// even when nothing differs.
void TFountainColor::Assign(const TPersistent* source) {
    const auto* color = dynamic_cast<const TFountainColor*>(source);
    if (!color) {
        TNotifyPersistent::Assign(source);
        return;
    }
    // The fields are written directly, so that three new values make one report instead of three.
    FBkColor = color->FBkColor;
    FColor = color->FColor;
    FStyle = color->FStyle;
    Changed();
}

const TClassInfo& TFountainColorItem::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TFountainColorItem::ItemColor, &TFountainColorItem::SetItemColor>("ItemColor", TypeInfos::FountainColor),
    };
    static const TClassInfo info =
        ClassInfoOf<TFountainColorItem>("TFountainColorItem", &TCollectionItem::StaticClass(), props);
    return info;
}

TFountainColorItem::TFountainColorItem(TCollection* collection) : TCollectionItem(collection) {
    // In a collection of another kind the colour is left without a listener.
    if (auto* notifying = dynamic_cast<TNotifyCollection*>(collection))
        FItemColor->OnChange = TNotifyEvent::Of<&TNotifyCollection::ChangedProc>(notifying);
}

void TFountainColorItem::Assign(const TPersistent* source) {
    if (const auto* item = dynamic_cast<const TFountainColorItem*>(source)) SetItemColor(item->ItemColor());
    else TCollectionItem::Assign(source);
}

const TClassInfo& TFountainBracketItem::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TFountainBracketItem::LeftBracket, &TFountainBracketItem::LeftBracket>("LeftBracket", TypeInfos::String),
        Property<&TFountainBracketItem::RightBracket, &TFountainBracketItem::RightBracket>("RightBracket", TypeInfos::String),
    };
    static const TClassInfo info =
        ClassInfoOf<TFountainBracketItem>("TFountainBracketItem", &TFountainColorItem::StaticClass(), props);
    return info;
}

// The strings are copied before the base call, since that call ends in the colour's change report
// and listeners should then find the whole pair updated. A source that is only a colour item
// changes the colour and leaves the strings.
void TFountainBracketItem::Assign(const TPersistent* source) {
    if (const auto* item = dynamic_cast<const TFountainBracketItem*>(source)) {
        LeftBracket = item->LeftBracket;
        RightBracket = item->RightBracket;
    }
    TFountainColorItem::Assign(source);
}

const TClassInfo& TFountainBracketCollection::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TFountainBracketCollection>("TFountainBracketCollection", &TNotifyCollection::StaticClass());
    return info;
}

// A given itemClass has to descend from TFountainBracketItem, because Add and GetBracketItem cast
// items without a check.
TFountainBracketCollection::TFountainBracketCollection(TPersistent* owner, TClass itemClass)
    : TNotifyCollection(itemClass ? itemClass : &TFountainBracketItem::StaticClass(), owner) {}

TFountainBracketItem* TFountainBracketCollection::Add() {
    // With 13 pairs present a fourteenth is still accepted, at index 13; the next call throws.
    if (Count() >= MaxBrackets)
        throw Exception("TFountainBracketCollection\r\nYou can not add item over " + std::to_string(MaxBrackets));
    return static_cast<TFountainBracketItem*>(TNotifyCollection::Add());
}

void TFountainBracketCollection::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TFountainBracketCollection*>(source);
    if (!other) {
        TNotifyCollection::Assign(source);
        return;
    }
    // Holds the reports back while the pairs are rebuilt. The handler keeps the two calls paired
    // when Add or an item's Assign throws, as otherwise the collection would stay in its updating
    // state.
    BeginUpdate();
    try {
        Clear();
        for (int i = 0; i < other->Count(); ++i) Add()->Assign(other->BracketItems(i));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

TFountainBracketItem* TFountainBracketCollection::GetBracketItem(int index) const {
    return static_cast<TFountainBracketItem*>(Items(index));
}

void TFountainBracketCollection::SetBracketItem(int index, TFountainBracketItem* value) {
    GetBracketItem(index)->Assign(value);
}
