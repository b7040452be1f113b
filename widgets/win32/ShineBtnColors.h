/*
 * Holds the colours from which the button paints one of its looks, and reports their changes
 * through a single event. The setters go through Change, so OnChange fires when a value really
 * differs; the button hooks that event on each of its sets when it is constructed.
 */
#pragma once
#include "framework/core/GraphicsObjects.h"
#include "framework/core/Method.h"
#include "framework/core/Persistent.h"

// One colour set of the shining button: face, frame lines and the gradient.
class TShineBtnColors : public TPersistent {
    TESS_CLASS(TShineBtnColors)
public:
    TShineBtnColors();
    // Replaces the face colour alone; the other fields keep the initialisers below.
    explicit TShineBtnColors(TColor color);

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { Change(FColor, value); }
    TColor Highlight() const { return FHighlight; }
    void SetHighlight(TColor value) { Change(FHighlight, value); }
    TColor Shadow() const { return FShadow; }
    void SetShadow(TColor value) { Change(FShadow, value); }
    TColor DarkShadow() const { return FDarkShadow; }
    void SetDarkShadow(TColor value) { Change(FDarkShadow, value); }
    TColor GradColor() const { return FGradColor; }
    void SetGradColor(TColor value) { Change(FGradColor, value); }
    bool GradVertical() const { return FGradVertical; }
    void SetGradVertical(bool value) { Change(FGradVertical, value); }
    bool Gradation() const { return FGradation; }
    void SetGradation(bool value) { Change(FGradation, value); }

    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

protected:
    void AssignTo(TPersistent* dest) const override;

private:
    // Setting the present value again is silent and so causes no repaint. The field is stored
    // before OnChange runs, so a handler that reads the set sees the new value.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        OnChange(this);
    }

    TColor FColor = clBtnFace;
    TColor FHighlight = clBtnHighlight;
    TColor FShadow = clBtnShadow;
    TColor FDarkShadow = clWindowFrame;
    TColor FGradColor = clBlue;
    bool FGradVertical = false;
    bool FGradation = false;
};
