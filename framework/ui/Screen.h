#pragma once
#include "framework/ui/WinApi.h"

#include <map>
#include <memory>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/StringList.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/Monitor.h"

class TCustomForm;
class TDataModule;
class TForm;
class TWinControl;
class TControl;

// The display and the program's forms: sizes, the monitors, the pixel density, the cursors by
// number, the installed fonts and input methods, the program's forms and data modules, and which
// form and control are active.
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

    // The displays of the desktop, counted again whenever the list is asked for (displays come
    // and go while the program runs); a monitor object lasts as long as its display does.
    int MonitorCount();
    TMonitor* Monitors(int index);
    // The monitor that holds the larger part of a window (the nearest one for a window outside
    // every display).
    TMonitor* MonitorOfWindow(HWND window);

    // The installed font families, sorted.
    TStrings* Fonts();
    // Reads the system's hint, icon and menu fonts again and forgets the font list (after the
    // user changed the fonts or installed one).
    void ResetFonts();
    // The input methods among the installed keyboard layouts, by their descriptions; the default
    // one is the layout active when the program started, if that is an input method.
    TStrings* Imes();
    const std::string& DefaultIme();
    HKL DefaultKbLayout();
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

    int DataModuleCount() const { return static_cast<int>(FDataModules.size()); }
    TDataModule* DataModules(int index) const { return FDataModules.at(index); }

    // Forms aligned to the screen (a form whose Align is not alNone) share the work area as
    // controls share their parent's client area. While disabled (the calls nest) nothing moves;
    // the last enable aligns them again. A top-level form whose alignment, bounds or visibility
    // changes asks for this by itself.
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    void Realign();

    // Forgets a control that goes away.
    void ControlDestroyed(TControl* control);

    TNotifyEvent OnActiveControlChange;
    TNotifyEvent OnActiveFormChange;

private:
    friend class TCustomForm;
    friend class TDataModule;
    void AddForm(TCustomForm* form);
    void AddDataModule(TDataModule* module) { FDataModules.push_back(module); }
    void RemoveDataModule(TDataModule* module);
    void EnumerateMonitors();
    void ReadImes();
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
    std::vector<std::unique_ptr<TMonitor>> FMonitors;
    std::vector<TDataModule*> FDataModules;
    std::unique_ptr<TStringList> FImes;
    std::string FDefaultIme;
    HKL FDefaultKbLayout = nullptr;
    int FAlignLevel = 0;
    bool FRealigning = false;  // placing a form asks for another realign
};

extern TScreen* Screen;
