#pragma once
#include <memory>
#include <string>

#include "framework/core/Alignment.h"
#include "framework/core/BiDiMode.h"
#include "framework/core/Collection.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/WinControl.h"

class TStatusBar;

enum class TStatusPanelBevel { pbNone, pbLowered, pbRaised };
// A panel shows its text, or whatever the bar's OnDrawPanel draws in it.
enum class TStatusPanelStyle { psText, psOwnerDraw };

// One part of a status bar: its text, width and how the text sits in it.
class TStatusPanel : public TCollectionItem {
    TESS_CLASS(TStatusPanel)
public:
    explicit TStatusPanel(TCollection* collection);

    const std::string& Text() const { return FText; }
    void SetText(const std::string& text);
    int Width() const { return FWidth; }
    void SetWidth(int width);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel bevel);
    TStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TStatusPanelStyle style);
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode mode);
    // Whether the panel reads its direction from its bar.
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool value);
    // The bar's direction changed: a panel that follows it takes it.
    void ParentBiDiModeChanged();
    bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
    bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
    void Assign(const TPersistent* source) override;

private:
    void Store(std::string& field, const std::string& value);
    std::string FText;
    int FWidth = 50;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TStatusPanelBevel FBevel = TStatusPanelBevel::pbLowered;
    TStatusPanelStyle FStyle = TStatusPanelStyle::psText;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
};

class TStatusPanels : public TCollection {
    TESS_CLASS(TStatusPanels)
public:
    using TCreateArg = TStatusBar*;
    explicit TStatusPanels(TStatusBar* statusBar);

    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    TStatusPanel* Items(int index) const { return static_cast<TStatusPanel*>(TCollection::Items(index)); }
    TPersistent* GetOwner() const override;

protected:
    void Update(TCollectionItem* item) override;

private:
    TStatusBar* FStatusBar;
};

using TDrawPanelEvent = TEvent<TStatusBar*, TStatusPanel*, TRect>;

// A status line on the system's status-bar control: a row of panels, or, while SimplePanel,
// one text across the whole bar.
class TStatusBar : public TWinControl {
    TESS_CLASS(TStatusBar)
public:
    explicit TStatusBar(TComponent* owner);
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return FPanels.get(); }
    void SetPanels(TStatusPanels* panels) { FPanels->Assign(panels); }
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool value);
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& text);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool value);
    // What OnDrawPanel draws on: the context of the panel being drawn.
    TCanvas* Canvas() const { return FCanvas.get(); }
    // Shows the hints of hint actions, in the simple text or the first panel.
    bool AutoHint() const { return FAutoHint; }
    void SetAutoHint(bool value) { FAutoHint = value; }
    bool ExecuteAction(TBasicAction* action) override;
    // Reverses the panels for the other reading direction.
    void FlipChildren(bool allLevels) override;

    // Draws an owner-drawn panel in its rectangle on Canvas.
    TDrawPanelEvent OnDrawPanel;
    void DrawPanel(TStatusPanel* panel, const TRect& rect);

protected:
    friend class TStatusPanels;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    // The panels' widths and texts handed to the system control again.
    void UpdatePanels();

private:
    void UpdatePanelText(int index);
    void CMBiDiModeChanged(TMessage& message);
    void WMSize(TMessage& message);
    void CNDrawItem(TMessage& message);

    std::unique_ptr<TStatusPanels> FPanels;
    bool FSimplePanel = false;
    std::string FSimpleText;
    bool FSizeGrip = true;
    bool FAutoHint = false;
    std::unique_ptr<TControlCanvas> FCanvas;
};

namespace TypeInfos {
extern const TTypeInfo StatusPanelBevel, StatusPanelStyle, DrawPanelEvent;
inline constexpr TTypeInfo StatusPanels = ClassTypeInfo("TStatusPanels", &TStatusPanels::StaticClass);
}
