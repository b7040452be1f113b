/*
 * Holds a component's file extensions in one owned list and publishes it as a property. The
 * constructor builds the list and then has it filled with defaults. Reads, assignments and lookups
 * all go to that same list object, which is not replaced later.
 */
#include "editor/FileExtComponent.h"

#include "framework/core/Properties.h"

namespace {
constexpr TTypeInfo StringListType = ClassTypeInfo("TStringList", &TStringList::StaticClass);
}

const TClassInfo& TFileExtComponent::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TFileExtComponent::FileExtList, &TFileExtComponent::SetFileExtList>("FileExtList", StringListType),
    };
    static const TClassInfo info =
        ClassInfoOf<TFileExtComponent>("TFileExtComponent", &TStoreComponent::StaticClass(), props);
    return info;
}

TFileExtComponent::TFileExtComponent(TComponent* owner) : TStoreComponent(owner) {
    FFileExtList = CreateSortedList();
    InitFileExtList();
}

TFileExtComponent::~TFileExtComponent() = default;

std::unique_ptr<TStringList> TFileExtComponent::CreateSortedList() {
    auto list = std::make_unique<TStringList>();
    // Both settings are in place before the first extension arrives, so the defaults are sorted
    // too.
    list->SetDuplicates(dupIgnore);
    list->SetSorted(true);
    return list;
}

void TFileExtComponent::SetFileExtList(TStringList* list) { FFileExtList->Assign(list); }

bool TFileExtComponent::HasExt(const std::string& ext) const {
    int index;
    return FFileExtList->Find(ext, index);
}
