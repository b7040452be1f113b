#pragma once
#include "framework/ui/WinApi.h"

#include <map>
#include <memory>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/StringList.h"
#include "framework/ui/ControlTypes.h"

class TCustomForm;
class TForm;
class TWinControl;
class TControl;

// The display and the program's forms: sizes, the pixel density, the cursors by number, the
// installed fonts, and which form and control are active.
class TScreen : public TComponent {
    TESS_CLASS(TScreen)
public:
    explicit TScreen(TComponent* owner);
    ~TScreen() override;

    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    int DesktopLeft() const { return GetSystemMetrics(SM_XVIRTUALSCREEN); }
    int DesktopTop() const { return GetSystemMetrics(SM_YVIRTUALSCREEN); }
    int DesktopWidth() const { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
    int DesktopHeight() const { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }
    int PixelsPerInch() const { return FPixelsPerInch; }

    // The cursor of a number: the standard ones are loaded at start-up, the program adds its own
    // (from its resources) under positive numbers. An unknown number gives the default cursor.
    HCURSOR Cursors(TCursor index) const;
    void SetCursors(TCursor index, HCURSOR cursor);
    // A cursor shown over every window while set (crHourGlass during long work); crDefault lets
    // each control show its own.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

    // The installed font families, sorted.
    TStrings* Fonts();
    TFont* HintFont() const { return FHintFont.get(); }
    void SetHintFont(TFont* font) { FHintFont->Assign(font); }
    TFont* IconFont() const { return FIconFont.get(); }
    void SetIconFont(TFont* font) { FIconFont->Assign(font); }
    TFont* MenuFont() const { return FMenuFont.get(); }
    void SetMenuFont(TFont* font) { FMenuFont->Assign(font); }

    int CustomFormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* CustomForms(int index) const { return FForms.at(index); }
    int FormCount() const;
    TForm* Forms(int index) const;
    TCustomForm* ActiveCustomForm() const { return FActiveForm; }
    TForm* ActiveForm() const;
    TWinControl* ActiveControl() const { return FActiveControl; }

    // Forgets a control that goes away.
    void ControlDestroyed(TControl* control);

    TNotifyEvent OnActiveControlChange;
    TNotifyEvent OnActiveFormChange;

private:
    friend class TCustomForm;
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void SetActiveForm(TCustomForm* form);
    void SetActiveControl(TWinControl* control);
    void LoadSystemFonts();

    int FPixelsPerInch = 96;
    std::map<TCursor, HCURSOR> FCursors;
    TCursor FCursor = 0;
    std::unique_ptr<TStringList> FFonts;
    std::unique_ptr<TFont> FHintFont;
    std::unique_ptr<TFont> FIconFont;
    std::unique_ptr<TFont> FMenuFont;
    std::vector<TCustomForm*> FForms;  // the front form first
    TCustomForm* FActiveForm = nullptr;
    TWinControl* FActiveControl = nullptr;
};

extern TScreen* Screen;
