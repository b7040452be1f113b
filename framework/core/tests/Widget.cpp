/*
 * Describes TWidget and TWidgetItem to the streaming system and gives them the behaviour the
 * streaming tests look at. Each StaticClass builds its property table once, on the first call, and
 * links it to the class information of its base. Values that do not fit a published property, the
 * bytes in Data and the strings in Lines, go through DefineProperties instead.
 * RegisterWidgetClasses makes both classes known by name and has to run before a description that
 * names them is read.
 */
#include "Widget.h"

#include "framework/core/Properties.h"
#include "framework/core/Reader.h"
#include "framework/core/Stream.h"
#include "framework/core/Writer.h"

namespace {
constexpr const char* ShadeNames[] = {"shLight", "shMedium", "shDark"};
constexpr TTypeInfo ShadeType = EnumTypeInfo("TShade", ShadeNames);
constexpr TTypeInfo ShadesType = SetTypeInfo("TShades", ShadeType);
constexpr TTypeInfo WidgetType = ClassTypeInfo("TWidget", &TWidget::StaticClass);
constexpr TTypeInfo CollectionType = ClassTypeInfo("TOwnedCollection", &TOwnedCollection::StaticClass);
}  // namespace

const TClassInfo& TWidgetItem::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TWidgetItem::Caption, &TWidgetItem::Caption>("Caption", TypeInfos::String),
        Property<&TWidgetItem::Value, &TWidgetItem::Value>("Value", TypeInfos::Integer, 0),
        Property<&TWidgetItem::Target, &TWidgetItem::Target>("Target", WidgetType),
    };
    static const TClassInfo info = ClassInfoOf<TWidgetItem>("TWidgetItem", &TCollectionItem::StaticClass(), props);
    return info;
}

void TWidgetItem::Assign(const TPersistent* source) {
    // A null source or one of another class gives null here and is left to the base class. From
    // another item only Caption and Value are taken; Target keeps its value.
    auto* item = dynamic_cast<const TWidgetItem*>(source);
    if (!item) return TCollectionItem::Assign(source);
    Caption = item->Caption;
    Value = item->Value;
}

const TClassInfo& TWidget::StaticClass() {
    // The last argument, where there is one, repeats the member's initial value in Widget.h (Width
    // 10, Letter 'a', Shade 1 for shMedium, Enabled 1). Change the two together.
    static const TPropInfo props[] = {
        Property<&TWidget::Width, &TWidget::Width>("Width", TypeInfos::Integer, 10),
        Property<&TWidget::Letter, &TWidget::Letter>("Letter", TypeInfos::Char, 'a'),
        Property<&TWidget::Shade, &TWidget::Shade>("Shade", ShadeType, 1),
        Property<&TWidget::Shades, &TWidget::Shades>("Shades", ShadesType, 0),
        Property<&TWidget::Ratio, &TWidget::Ratio>("Ratio", TypeInfos::Double),
        Property<&TWidget::Scale, &TWidget::Scale>("Scale", TypeInfos::Single),
        Property<&TWidget::Caption, &TWidget::Caption>("Caption", TypeInfos::String),
        Property<&TWidget::Big, &TWidget::Big>("Big", TypeInfos::Int64, 0),
        Property<&TWidget::Enabled, &TWidget::Enabled>("Enabled", TypeInfos::Boolean, 1),
        Property<&TWidget::Color, &TWidget::Color>("Color", TypeInfos::Color, clBtnFace),
        Property<&TWidget::OnClick, &TWidget::OnClick>("OnClick", TypeInfos::NotifyEvent),
        Property<&TWidget::Buddy, &TWidget::SetBuddy>("Buddy", WidgetType),
        Property<&TWidget::Font, &TWidget::SetFont>("Font", TypeInfos::Font),
        Property<&TWidget::Items>("Items", CollectionType),
    };
    static const TMethodEntry methods[] = {PublishedMethod<&TWidget::Clicked>("Clicked")};
    static const TClassInfo info = ClassInfoOf<TWidget>("TWidget", &TComponent::StaticClass(), props, methods);
    return info;
}

TWidget::TWidget(TComponent* owner)
    : TComponent(owner), FItems(std::make_unique<TOwnedCollection>(this, &TWidgetItem::StaticClass())) {}

void TWidget::SetBuddy(TWidget* buddy) {
    Buddy = buddy;
    // Asks the buddy to report its own destruction to this widget, which Notification needs to
    // drop the pointer.
    if (buddy) buddy->FreeNotification(this);
}

void TWidget::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Without this, Buddy would keep pointing at a destroyed widget.
    if (operation == TOperation::opRemove && component == Buddy) Buddy = nullptr;
}

void TWidget::Loaded() {
    TComponent::Loaded();
    ++LoadedCalls;
    // Records whether the reference to another component was already filled in when Loaded ran.
    BuddyResolvedBeforeLoaded = Buddy != nullptr;
}

void TWidget::DefineProperties(TFiler& filer) {
    // Reading sizes Data to the whole stream first, so old content is replaced. The last argument
    // is false for empty Data, which leaves nothing to store.
    filer.DefineBinaryProperty(
        "Data", [this](TStream& s) { Data.resize(static_cast<std::size_t>(s.Size())); s.ReadBuffer(Data.data(), s.Size()); },
        [this](TStream& s) { s.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size())); }, !Data.empty());
    filer.DefineProperty(
        "Lines",
        [this](TReader& r) {
            // Cleared first so that reading replaces the lines instead of adding to them. The list
            // marks read here must mirror those the writer puts out below.
            Lines.clear();
            r.ReadListBegin();
            while (!r.EndOfList()) Lines.push_back(r.ReadString());
            r.ReadListEnd();
        },
        [this](TWriter& w) {
            w.WriteListBegin();
            for (const std::string& line : Lines) w.WriteString(line);
            w.WriteListEnd();
        },
        !Lines.empty());
}

void RegisterWidgetClasses() { RegisterClasses({&TWidget::StaticClass(), &TWidgetItem::StaticClass()}); }
