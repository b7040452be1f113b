#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/MemoryStream.h"

class TSkinCollection;

// One whole theme file kept in a form description, under a name unique in its collection.
class TSkinCollectionItem : public TCollectionItem {
    TESS_CLASS(TSkinCollectionItem)
public:
    explicit TSkinCollectionItem(TCollection* collection);
    ~TSkinCollectionItem() override;

    const std::string& Name() const { return FName; }
    // Raises Exception "The name <name> is already used." when another item of the collection
    // has exactly that name; the item then keeps its old name.
    void SetName(const std::string& name);
    // The caption of the designer's loading command; writing it changes nothing.
    std::string SkinData() const { return "Load Skin"; }
    void SetSkinData(const std::string&) {}
    std::int32_t DataSize() const { return static_cast<std::int32_t>(FData->Size()); }

    // The theme file's bytes. A reader sets the position itself.
    TMemoryStream& DataStream() const { return *FData; }
    // Appends the whole data to `destination`; the data's own position stays where it was.
    void CopyData(TStream& destination) const;
    void LoadFromFile(const std::string& fileName);

    void Assign(const TPersistent* source) override;
    std::string DisplayName() const override { return FName; }
    void DefineProperties(TFiler& filer) override;

private:
    void ReadData(TStream& stream);
    void WriteData(TStream& stream) const;

    std::string FName;
    std::unique_ptr<TMemoryStream> FData = std::make_unique<TMemoryStream>();
};

// The store's items, owned by the store.
class TSkinCollection : public TOwnedCollection {
    TESS_CLASS(TSkinCollection)
public:
    explicit TSkinCollection(TPersistent* owner);
    TSkinCollectionItem* Add() { return static_cast<TSkinCollectionItem*>(TCollection::Add()); }
    TSkinCollectionItem* Items(int index) const { return static_cast<TSkinCollectionItem*>(TCollection::Items(index)); }
};

// A component keeping any number of theme files in the form description it belongs to.
class TSkinStore : public TComponent {
    TESS_CLASS(TSkinStore)
public:
    explicit TSkinStore(TComponent* owner);
    ~TSkinStore() override;

    TSkinCollection* Store() const { return FStore.get(); }
    // Copies the given collection's items; a missing collection is ignored.
    void SetStore(TSkinCollection* value);

private:
    std::unique_ptr<TSkinCollection> FStore;
};

// Lets stored form descriptions name the store.
void RegisterSkinStoreClasses();
