/*
 * Keeps whole theme files inside a form description as named items of a collection that the store
 * component owns. The published properties carry an item's name, while its bytes travel through
 * DefineProperties as a binary property served by ReadData and WriteData. Wherever an item takes
 * new bytes, they are first gathered in a separate stream that then replaces the old one, so a
 * failure on the way leaves the old bytes in place.
 */
#include "theme/data/SkinStore.h"

#include "framework/core/Filer.h"
#include "framework/core/Properties.h"

namespace {
constexpr TTypeInfo SkinCollectionType = ClassTypeInfo("TSkinCollection", &TSkinCollection::StaticClass);
}  // namespace

const TClassInfo& TSkinCollectionItem::StaticClass() {
    // Both tables are static, so the property list lives as long as the class description made
    // from it.
    static const TPropInfo props[] = {
        Property<&TSkinCollectionItem::Name, &TSkinCollectionItem::SetName>("Name", TypeInfos::String),
        Property<&TSkinCollectionItem::SkinData, &TSkinCollectionItem::SetSkinData>("SkinData", TypeInfos::String),
        Property<&TSkinCollectionItem::DataSize>("DataSize", TypeInfos::Integer),
    };
    static const TClassInfo info =
        ClassInfoOf<TSkinCollectionItem>("TSkinCollectionItem", &TCollectionItem::StaticClass(), props);
    return info;
}

TSkinCollectionItem::TSkinCollectionItem(TCollection* collection) : TCollectionItem(collection) {
    // The default name comes from the item's ID, for instance SkinItem3 for ID 3, and is set
    // directly, without the duplicate test of SetName.
    FName = "SkinItem" + std::to_string(ID());
}

TSkinCollectionItem::~TSkinCollectionItem() = default;

void TSkinCollectionItem::SetName(const std::string& name) {
    if (name == FName) return;
    // An item outside a collection has no one to clash with and takes any name. Inside one, the
    // comparison is exact, so names that differ only in case may stand together.
    if (TCollection* items = Collection()) {
        for (int i = 0; i < items->Count(); ++i) {
            auto* other = static_cast<TSkinCollectionItem*>(items->Items(i));
            if (other != this && other->FName == name) throw Exception("The name " + name + " is already used.");
        }
    }
    FName = name;
}

void TSkinCollectionItem::CopyData(TStream& destination) const {
    // The stream is shared with users of DataStream, so its position is put back after the copy,
    // even though this method is const.
    const std::int64_t position = FData->Position();
    FData->SetPosition(0);
    destination.CopyFrom(*FData, FData->Size());
    FData->SetPosition(position);
}

void TSkinCollectionItem::LoadFromFile(const std::string& fileName) {
    auto data = std::make_unique<TMemoryStream>();
    data->LoadFromFile(fileName);
    FData = std::move(data);
}

void TSkinCollectionItem::Assign(const TPersistent* source) {
    auto* item = dynamic_cast<const TSkinCollectionItem*>(source);
    if (!item) return TCollectionItem::Assign(source);
    // The name goes first because it can be refused: a clash throws before the bytes are touched.
    SetName(item->FName);
    auto data = std::make_unique<TMemoryStream>();
    item->CopyData(*data);
    data->SetPosition(0);
    FData = std::move(data);
}

void TSkinCollectionItem::DefineProperties(TFiler& filer) {
    TCollectionItem::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "DataStream", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, true);
}

void TSkinCollectionItem::ReadData(TStream& stream) {
    auto data = std::make_unique<TMemoryStream>();
    // Takes everything from the current position to the end, so the stream must hold nothing after
    // this item's bytes. With nothing left, the item ends up with an empty stream.
    const std::int64_t size = stream.Size() - stream.Position();
    if (size > 0) data->CopyFrom(stream, size);
    data->SetPosition(0);
    FData = std::move(data);
}

void TSkinCollectionItem::WriteData(TStream& stream) const { CopyData(stream); }

const TClassInfo& TSkinCollection::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinCollection>("TSkinCollection", &TOwnedCollection::StaticClass());
    return info;
}

// The item class given here is what the collection creates, which is what makes the casts in Add
// and Items valid.
TSkinCollection::TSkinCollection(TPersistent* owner)
    : TOwnedCollection(owner, &TSkinCollectionItem::StaticClass()) {}

const TClassInfo& TSkinStore::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TSkinStore::Store, &TSkinStore::SetStore>("Store", SkinCollectionType),
    };
    static const TClassInfo info = ClassInfoOf<TSkinStore>("TSkinStore", &TComponent::StaticClass(), props);
    return info;
}

TSkinStore::TSkinStore(TComponent* owner) : TComponent(owner), FStore(std::make_unique<TSkinCollection>(this)) {}

TSkinStore::~TSkinStore() = default;

void TSkinStore::SetStore(TSkinCollection* value) {
    // Only the contents are replaced; the collection object stays, so pointers obtained from Store
    // remain valid.
    if (value) FStore->Assign(value);
}

void RegisterSkinStoreClasses() {
    RegisterClasses({&TSkinStore::StaticClass(), &TSkinCollectionItem::StaticClass()});
}
