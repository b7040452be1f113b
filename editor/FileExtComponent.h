#pragma once
#include <memory>
#include <string>

#include "editor/StoreComponent.h"
#include "framework/core/StringList.h"

// A stored component with a sorted list of file extensions (".txt"), each kept once, found
// without regard to letter case.
class TFileExtComponent : public TStoreComponent {
    TESS_CLASS(TFileExtComponent)
public:
    explicit TFileExtComponent(TComponent* owner);
    ~TFileExtComponent() override;

    TStringList* FileExtList() const { return FFileExtList.get(); }
    // Assigns the lines into the owned list, which stays sorted and drops duplicates.
    virtual void SetFileExtList(TStringList* list);
    virtual bool HasExt(const std::string& ext) const;

protected:
    virtual std::unique_ptr<TStringList> CreateSortedList();
    // Descendants put their default extensions here. A constructor reaches only its own class's
    // overrides, so a descendant that overrides this calls it again from
    // its own constructor; the base constructor runs the base versions.
    virtual void InitFileExtList() {}

private:
    std::unique_ptr<TStringList> FFileExtList;
};
