#pragma once
#include <memory>
#include <string>

#include "framework/core/Collection.h"
#include "framework/ui/ToolWindow.h"

class TCoolBar;

// How a click on a band's gripper maximises the band.
enum class TCoolBandMaximize { bmNone, bmClick, bmDblClick };
namespace TypeInfos {
extern const TTypeInfo CoolBandMaximize;
}

// One band of a cool bar: a control with its text, held in a row the user can drag.
class TCoolBand : public TCollectionItem {
    TESS_CLASS(TCoolBand)
public:
    explicit TCoolBand(TCollection* collection);
    ~TCoolBand() override;

    void Assign(const TPersistent* source) override;

    TWinControl* Control() const { return FControl; }
    // The control becomes the cool bar's child and the band's.
    void SetControl(TWinControl* value);
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int value);
    // Whether the band starts a row of its own.
    bool Break() const { return FBreak; }
    void SetBreak(bool value);
    // The band's height in its bar; before the bar has a window, its least height.
    int Height() const;
    TCoolBar* CoolBar() const;

    std::string DisplayName() const override { return FText; }

private:
    friend class TCoolBar;
    TWinControl* FControl = nullptr;
    std::string FText;
    int FWidth = 0;
    int FMinHeight = 25;
    bool FBreak = true;
};

class TCoolBands : public TCollection {
    TESS_CLASS(TCoolBands)
public:
    using TCreateArg = TCoolBar*;
    explicit TCoolBands(TCoolBar* coolBar = nullptr);

    TPersistent* GetOwner() const override;
    TCoolBand* Add() { return static_cast<TCoolBand*>(TCollection::Add()); }
    TCoolBand* Items(int index) const { return static_cast<TCoolBand*>(TCollection::Items(index)); }
    // The band holding `control`; null when none does.
    TCoolBand* FindBand(const TControl* control) const;
    TCoolBar* CoolBar() const { return FCoolBar; }

protected:
    void Update(TCollectionItem* item) override;

private:
    TCoolBar* FCoolBar;
};

// The system's rebar: bands holding controls, in rows the user rearranges.
class TCoolBar : public TToolWindow {
    TESS_CLASS(TCoolBar)
public:
    explicit TCoolBar(TComponent* owner);
    ~TCoolBar() override;

    TCoolBands* Bands() const { return FBands.get(); }
    void SetBands(TCoolBands* value) { FBands->Assign(value); }
    // The bands keep their order in either reading direction.
    void FlipChildren(bool allLevels) override;

protected:
    friend class TCoolBands;
    friend class TCoolBand;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Gives the window the bands again, in their order.
    void UpdateBands();

private:
    std::unique_ptr<TCoolBands> FBands;
};
