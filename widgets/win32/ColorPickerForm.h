#pragma once
#include "framework/ui/WinApi.h"

#include <array>
#include <memory>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PaintBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/Timer.h"
#include "widgets/ColorField.h"

enum class TPaintRequest { prOnPaletteSelected, prOnRadioClicked, prOnColorSwitchChanged, prOnColorRChanged,
                           prOnColorGChanged, prOnColorBChanged, prOnColorListBGRChanged, prOnFadeHChanged,
                           prOnFadeSChanged, prOnFadeBChanged, prOnColorListHSBChanged };

inline constexpr int PaletteSize = 28;
inline constexpr int DialogColorIndex = 28;

// The colour-choosing form: a 256 x 256 field of two axes, a strip of the third, the values in
// hue/saturation/brightness and in red/green/blue, and a scratch palette of 4 rows of 7 cells.
// The field is rendered from a 1 ms timer so that input returns at once.
class TColorPickerForm : public TForm {
    TESS_CLASS(TColorPickerForm)
public:
    explicit TColorPickerForm(TComponent* owner);
    ~TColorPickerForm() override;

    // Shows the form modally with entry 28 as the colour; true on OK.
    bool Execute();
    TBgr Colors(int index) const { return FColors.at(static_cast<std::size_t>(index)); }
    void SetColors(int index, TBgr value) { FColors.at(static_cast<std::size_t>(index)) = value; }
    int SelectedIndex() const { return FSelected; }
    TColorSwitch GetColorSwitch() const;
    void SetColorSwitch(TColorSwitch value);
    bool Idle() const { return FIdle; }
    const TScreenPixelFormat& ScreenFormat() const { return FFormat; }
    // The screen depth the probe reports instead of the real one (0: the real one), for the
    // paths no screen here has.
    static void ForceScreenBits(int bits);

    // Components of the stored description.
    TShape* GetShape = nullptr;
    TRadioGroup* FadeRadioGroup = nullptr;
    TRadioGroup* ColorRadioGroup = nullptr;
    TEdit *UHEd = nullptr, *USEd = nullptr, *UBEd = nullptr;
    TEdit *RedEd = nullptr, *GreenEd = nullptr, *BlueEd = nullptr;
    TPaintBox* GradPaintBox = nullptr;
    TPaintBox* ColorListPaintBox = nullptr;
    TPaintBox* ColCelPaintBox = nullptr;
    TButton* OKBtn = nullptr;
    TButton* CancelBtn = nullptr;
    TTimer* ColListPaintTimer = nullptr;
    TTimer* OKCancelTimer = nullptr;

    // Event handlers the description binds by name.
    void FormCreate(TObject*);
    void FormShow(TObject*);
    void ColorListPaintBoxPaint(TObject* sender);
    void ColorListPaintBoxMouseDown(TObject*, TMouseButton, TShiftState, int x, int y);
    void ColorListPaintBoxMouseMove(TObject*, TShiftState shift, int x, int y);
    void GradPaintBoxPaint(TObject*);
    void GradPaintBoxMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y);
    void GradPaintBoxMouseMove(TObject*, TShiftState shift, int x, int y);
    void ColCelPaintBoxPaint(TObject*);
    void ColCelPaintBoxMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y);
    void ColCelPaintBoxMouseMove(TObject*, TShiftState shift, int x, int y);
    void ColorEdKeyUp(TObject* sender, WORD& key, TShiftState);
    void HSBEdKeyUp(TObject* sender, WORD& key, TShiftState);
    void FadeRadioGroupClick(TObject*);
    void ColorRadioGroupClick(TObject*);
    void OKBtnClick(TObject*);
    void CancelBtnClick(TObject*);
    void ColListPaintTimerTimer(TObject*);
    void OKCancelTimerTimer(TObject*);

    // Repaints after the current colour changed, for the reason given.
    void ContradictPaint(TPaintRequest request);
    void SetBitDepthAndBitLoc();

protected:
    void Loaded() override;

private:
    TBgr Current() const { return FColors[static_cast<std::size_t>(FSelected)]; }
    void SetCurrent(TBgr value) { FColors[static_cast<std::size_t>(FSelected)] = value; }
    TCurrentColor CurrentValues() const;
    void SetBgrEdits(TBgr bgr, TPaintRequest skip);
    void SetHsbEdits(THsb hsb);
    void RenderField();
    void DrawField();
    void FieldPointChosen(int x, int y);
    void StripRowChosen(int y);
    void PaletteCellChosen(TMouseButton button, int x, int y);

    std::array<TBgr, 29> FColors{};
    int FSelected = 0;
    TScreenPixelFormat FFormat;
    std::unique_ptr<TBitmap> FField;
    bool FIdle = true;
};

// Copies raw pixels of the screen's depth to a device context through a device-dependent bitmap.
void PutArrayToDC(HDC dc, int x, int y, int width, int height, int bitsPerPixel, const void* bits);

void RegisterColorPickerClasses();
