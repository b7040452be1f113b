#include "editor/win32/EditorColorManager.h"

#include "editor/EditorMarks.h"
#include "editor/fountains/FountainColor.h"
#include "editor/win32/ColorGrid.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"

namespace {
bool InGrid(int index) { return index >= 0 && index < TColorGrid::CellCount; }
}  // namespace

const TClassInfo& TEditorColorManager::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TEditorColorManager>("TEditorColorManager", &TCustomColorManager::StaticClass());
    return info;
}

TEditorColorManager::TEditorColorManager(TColorGrid* grid, TPanel* panel, TLabel* bgLabel, TLabel* fgLabel,
                                         TCheckBox* boldBox, TCheckBox* underlineBox, TCheckBox* italicBox)
    : FColorGrid(grid), FPanel(panel), FBGLabel(bgLabel), FFGLabel(fgLabel), FBoldBox(boldBox),
      FUnderlineBox(underlineBox), FItalicBox(italicBox) {
    FColorGrid->OnMouseUp = TMouseEvent::Of<&TEditorColorManager::ColorGridMouseUp>(this);
    for (TControl* control : {static_cast<TControl*>(FPanel), static_cast<TControl*>(FBGLabel),
                              static_cast<TControl*>(FFGLabel)})
        control->OnMouseUp = TMouseEvent::Of<&TEditorColorManager::PanelMouseUp>(this);
    for (TCheckBox* box : {FBoldBox, FUnderlineBox, FItalicBox})
        if (box) box->OnClick = TNotifyEvent::Of<&TEditorColorManager::CheckBoxClick>(this);
}

void TEditorColorManager::SetBoxes(bool enabled, TFontStyles checked) {
    FShowing = true;
    const std::pair<TCheckBox*, TFontStyle> boxes[] = {
        {FBoldBox, TFontStyle::fsBold}, {FUnderlineBox, TFontStyle::fsUnderline}, {FItalicBox, TFontStyle::fsItalic}};
    for (const auto& [box, style] : boxes) {
        if (!box) continue;
        box->SetEnabled(enabled);
        box->SetChecked(checked.Contains(style));
    }
    FShowing = false;
}

void TEditorColorManager::SetControlsEnabled(bool enabled) {
    FColorGrid->SetEnabled(enabled);
    FPanel->SetEnabled(enabled);
}

void TEditorColorManager::SetState(TColorEditState value) {
    TCustomColorManager::SetState(value);
    FColorGrid->SetForegroundEnabled(true);
    if (value == TColorEditState::csFountainColor) {
        FColorGrid->SetBackgroundEnabled(true);
        for (TCheckBox* box : {FBoldBox, FUnderlineBox, FItalicBox})
            if (box) box->SetEnabled(true);
        return;
    }
    FColorGrid->SetBackgroundEnabled(false);
    FBGLabel->SetVisible(false);
    SetBoxes(false, {});
}

void TEditorColorManager::SetFountainColor(TFountainColor* value) {
    SetState(TColorEditState::csFountainColor);
    TCustomColorManager::SetFountainColor(value);
    if (!value) {
        FColorGrid->SetBackgroundIndex(NoneIndex);
        FColorGrid->SetForegroundIndex(NoneIndex);
        SetControlsEnabled(false);
        FBGLabel->SetVisible(false);
        FFGLabel->SetVisible(false);
        SetBoxes(false, {});
        return;
    }
    SetControlsEnabled(true);
    FColorGrid->SetBackgroundIndex(ColorIndex(value->BkColor()));
    FColorGrid->SetForegroundIndex(ColorIndex(value->Color()));
    FBGLabel->SetVisible(!InGrid(FColorGrid->BackgroundIndex()));
    FFGLabel->SetVisible(!InGrid(FColorGrid->ForegroundIndex()));
    SetBoxes(true, value->Style());
}

void TEditorColorManager::SetEditorMark(TEditorMark* value) {
    SetState(TColorEditState::csEditorMark);
    TCustomColorManager::SetEditorMark(value);
    if (!value) {
        FColorGrid->SetForegroundIndex(NoneIndex);
        SetControlsEnabled(false);
        FFGLabel->SetVisible(false);
        return;
    }
    SetControlsEnabled(true);
    FColorGrid->SetForegroundIndex(ColorIndex(value->Color()));
    FFGLabel->SetVisible(!InGrid(FColorGrid->ForegroundIndex()));
}

void TEditorColorManager::SetTextColor(TColor color) {
    if (State() == TColorEditState::csEditorMark) {
        if (EditorMark()) EditorMark()->SetColor(color);
    } else if (FountainColor()) {
        FountainColor()->SetColor(color);
    }
}

void TEditorColorManager::ColorGridMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
    if (button == TMouseButton::mbLeft && InGrid(FColorGrid->ForegroundIndex())) {
        SetTextColor(ColorList()[static_cast<std::size_t>(FColorGrid->ForegroundIndex())]);
        FFGLabel->SetVisible(false);
    } else if (button == TMouseButton::mbRight && State() == TColorEditState::csFountainColor && FountainColor() &&
               InGrid(FColorGrid->BackgroundIndex())) {
        FountainColor()->SetBkColor(ColorList()[static_cast<std::size_t>(FColorGrid->BackgroundIndex())]);
        FBGLabel->SetVisible(false);
    }
}

void TEditorColorManager::PanelMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
    if (button == TMouseButton::mbLeft) {
        SetTextColor(clNone);
        FFGLabel->SetVisible(true);
        FColorGrid->SetForegroundIndex(NoneIndex);
    } else if (button == TMouseButton::mbRight && State() == TColorEditState::csFountainColor && FountainColor()) {
        FountainColor()->SetBkColor(clNone);
        FBGLabel->SetVisible(true);
        FColorGrid->SetBackgroundIndex(NoneIndex);
    }
}

void TEditorColorManager::CheckBoxClick(TObject* sender) {
    if (FShowing || State() != TColorEditState::csFountainColor || !FountainColor()) return;
    auto* box = static_cast<TCheckBox*>(sender);
    const TFontStyle style = box == FBoldBox        ? TFontStyle::fsBold
                             : box == FUnderlineBox ? TFontStyle::fsUnderline
                                                    : TFontStyle::fsItalic;
    TFontStyles styles = FountainColor()->Style();
    if (box->Checked())
        styles.Include(style);
    else
        styles.Exclude(style);
    FountainColor()->SetStyle(styles);
}
