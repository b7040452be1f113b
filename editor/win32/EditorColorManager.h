#pragma once
#include "editor/CustomColorManager.h"
#include "framework/ui/ControlTypes.h"

class TCheckBox;
class TColorGrid;
class TLabel;
class TPanel;

// Binds a colour grid, a "none" panel with its FG and BG labels and the bold, underline and
// italic boxes (each optional) to the colour being edited: the controls show it, and every pick
// goes through the colour's setters at once. It takes over the controls' mouse-up and click
// events.
class TEditorColorManager : public TCustomColorManager {
    TESS_CLASS(TEditorColorManager)
public:
    TEditorColorManager(TColorGrid* grid, TPanel* panel, TLabel* bgLabel, TLabel* fgLabel, TCheckBox* boldBox,
                        TCheckBox* underlineBox, TCheckBox* italicBox);

    void SetEditorMark(TEditorMark* value) override;
    void SetFountainColor(TFountainColor* value) override;
    void SetState(TColorEditState value) override;
    virtual void ColorGridMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

private:
    void PanelMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CheckBoxClick(TObject* sender);
    void SetBoxes(bool enabled, TFontStyles checked);
    void SetControlsEnabled(bool enabled);
    void SetTextColor(TColor color);

    TColorGrid* FColorGrid;
    TPanel* FPanel;
    TLabel* FBGLabel;
    TLabel* FFGLabel;
    TCheckBox* FBoldBox;
    TCheckBox* FUnderlineBox;
    TCheckBox* FItalicBox;
    // The boxes are being set to show the colour: their clicks change nothing.
    bool FShowing = false;
};
