#pragma once
#include <memory>

#include "framework/core/Collection.h"
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

class THeaderControl;

// One section of a header: its text, width and alignment.
class THeaderSection : public TCollectionItem {
    TESS_CLASS(THeaderSection)
public:
    explicit THeaderSection(TCollection* collection);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool AllowClick() const { return FAllowClick; }
    void SetAllowClick(bool value) { FAllowClick = value; }
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int value) { FMinWidth = value; }
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int value) { FMaxWidth = value; }
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    // The left edge, the widths of the sections before it summed.
    int Left() const;

    std::string DisplayName() const override { return FText; }
    void Assign(const TPersistent* source) override;

private:
    friend class THeaderControl;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FAllowClick = true;
    int FMinWidth = 0;
    int FMaxWidth = 10000;
    std::string FText;
    int FWidth = 50;
};

class THeaderSections : public TOwnedCollection {
    TESS_CLASS(THeaderSections)
public:
    explicit THeaderSections(THeaderControl* header = nullptr);
    THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
    THeaderSection* Items(int index) const { return static_cast<THeaderSection*>(TCollection::Items(index)); }

protected:
    void Update(TCollectionItem* item) override;

private:
    THeaderControl* FHeader;
};

using TSectionNotifyEvent = TEvent<TObject*, THeaderSection*>;

// The system's header control: sections the user clicks and drags wider or narrower.
class THeaderControl : public TWinControl {
    TESS_CLASS(THeaderControl)
public:
    explicit THeaderControl(TComponent* owner);
    ~THeaderControl() override;

    THeaderSections* Sections() const { return FSections.get(); }
    void SetSections(THeaderSections* value) { FSections->Assign(value); }
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value);

    TSectionNotifyEvent OnSectionClick;
    TSectionNotifyEvent OnSectionResize;

protected:
    friend class THeaderSections;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    void UpdateSections();

private:
    void CNNotify(TMessage& message);
    std::unique_ptr<THeaderSections> FSections;
    bool FHotTrack = false;
};
