#pragma once
#include <memory>

#include "framework/core/BiDiMode.h"
#include "framework/core/Collection.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

class THeaderControl;

// A section shows its text, or whatever the program draws in it.
enum class THeaderSectionStyle { hsText, hsOwnerDraw };
// The steps of the user dragging a section's edge.
enum class TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };
// Sections as raised buttons, or flat.
enum class THeaderStyle { hsButtons, hsFlat };
namespace TypeInfos {
extern const TTypeInfo HeaderSectionStyle, SectionTrackState, HeaderStyle;
}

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
    // The left edge, the widths of the sections before it summed, and the right edge.
    int Left() const;
    int Right() const { return Left() + Width(); }
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode value);
    // Whether the section reads its direction from its header.
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool value);
    // The header's direction changed: a section that follows it takes it.
    void ParentBiDiModeChanged();
    bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
    bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }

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
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
};

class THeaderSections : public TCollection {
    TESS_CLASS(THeaderSections)
public:
    using TCreateArg = THeaderControl*;
    explicit THeaderSections(THeaderControl* header = nullptr);
    TPersistent* GetOwner() const override;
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
    // What custom drawing draws on.
    TCanvas* Canvas() const { return FCanvas.get(); }
    // Reverses the sections for the other reading direction.
    void FlipChildren(bool allLevels) override;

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
    void CMBiDiModeChanged(TMessage& message);
    std::unique_ptr<THeaderSections> FSections;
    std::unique_ptr<TControlCanvas> FCanvas;
    bool FHotTrack = false;
};
