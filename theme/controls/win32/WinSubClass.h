#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <string>

#include "framework/core/Component.h"
#include "framework/core/Method.h"
#include "framework/core/TypeInfo.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/Messages.h"

class TBitmap;
class TCanvas;
class TControl;
class TDataSkinObject;
class TFormSkinner;
class TSkinData;
struct TSkinMargins;
class TWinControl;

// Messages every skinned control understands: switching its skin off and on (never passed on),
// and the question whether it is skinned (answered 1).
inline constexpr UINT CN_SkinEnable = 0x3506;
inline constexpr UINT CN_IsSkinned = 0x3523;

// The base of every control skinner: it takes one control's messages over (a framework control's
// WindowProc, or a plain window's procedure through an object instance), paints the control from
// the theme through DrawControl, and gives everything back. The control owns its skinner (the form
// skinner owns that of a plain window), so a control freed takes its skinner with it.
class TSkinControl : public TComponent {
    TESS_CLASS(TSkinControl)
public:
    explicit TSkinControl(TComponent* owner);
    ~TSkinControl() override;

    // Taking over a framework control (the owner) or a plain window.
    virtual void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor);
    virtual void Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm);
    // Gives back what the skinner changed on the control (the procedure goes back when it is freed).
    virtual void Unsubclass();
    // Before the replaced procedure: false when the message is finished here.
    virtual bool BeforeProc(TMessage& message);
    // After the replaced procedure.
    virtual void AfterProc(TMessage& message);
    // Paints the whole window, frame included, through DrawControl; 0 paints on the window's DC.
    virtual void PaintControl(HDC dc);
    virtual void DrawControl(HDC dc, const TRect& r);
    // The theme changed.
    virtual void SkinChange();
    virtual int GetState() { return 1; }

    // A theme component freed before the control switches the skin off for good.
    void Notification(TComponent* component, TOperation operation) override;

    // The message entry of both ways of taking over.
    void NewWndProc(TMessage& message);
    // The replaced procedure.
    void Default(TMessage& message);
    // Repaints at once.
    void Invalidate();
    void MouseLeave();
    void WMPaint(TMessage& message);
    void WMERASEBKGND(TMessage& message);
    LONG_PTR GetWindowLongEx(HWND window, int index) const;

    // Frame painters over theme objects and plain strips (frames numbered from 1).
    void DrawSkinMap(HDC dc, const TRect& r, TDataSkinObject* object, int index, int count);
    void DrawSkinMap1(HDC dc, const TRect& r, TBitmap* strip, int index, int count);
    void DrawSkinMap2(HDC dc, const TRect& r, TBitmap* strip, int index, int count);
    void DrawSkinMap3(TCanvas* canvas, const TRect& r, TBitmap* strip, int index, int count);
    // A picture's frame laid out at R by the margins, its centre stretched, drawn through the
    // transparent colour: what DrawRect2 draws when transparent, cut and masked once per theme.
    void DrawMaskedMap(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index, int count);
    void DrawSkin(const TRect& r, TDataSkinObject* object, int index, int count, int transparent);
    void DrawBMPSkin(TBitmap* target, const TRect& r, TDataSkinObject* object, int index, int count, int transparent);
    void DrawBuf(HDC dc, const TRect& r);

    // Captions.
    void DrawCaption(TCanvas* canvas, const TRect& r, const std::wstring& text, bool enabled, UINT format);
    void DrawImgCaption(TCanvas* canvas, const TRect& r, HIMAGELIST images, int index, const std::wstring& text,
                        int alignment);
    void DrawFocus(HDC dc, const std::wstring& text, const TRect& r, UINT format);
    UINT CheckBiDi(UINT format) const;
    int TextHeight(HDC dc, const std::string& text) const;

    // Backgrounds.
    void FillBG(HDC dc, const TRect& r);
    void FillParentBG(HDC dc, const TRect& r);
    TColor GetParentColor(TColor defaultColor) const;

    // Hooks descendants may fill in; the base does nothing.
    void SetColor() {}
    void RestoreColor() {}
    void SetParentBK(bool) {}
    void doLogMsg(const std::string&, const TMessage&) {}

    // State (names as the theme engine has always used them).
    std::uint8_t FMouseState = 0;  // 1 hot, 2 pressed
    TCanvas* FCanvas = nullptr;
    bool FEnabled = false;
    bool FFocused = false;
    std::wstring FCaption;
    WNDPROC FObjectInstance = nullptr;
    WNDPROC FOldWndProc = nullptr;
    bool FSkinOn = true;
    bool FUnicode = false;
    TSkinData* FSkinData = nullptr;
    HWND FHandle = nullptr;
    TEvent<TMessage&> FOldWindowProc;
    TWinControl* FControl = nullptr;
    RECT FWindowRect{};
    TControl* FGraphicControl = nullptr;
    bool FChangeColor = false;
    TColor FOldColor = clNone;
    bool FInited = false;
    int FStatus = 0;  // 0 made, 1 taken over, 6 released when its window went
    TFormSkinner* FSkinForm = nullptr;
    int FMode = 0;
    bool FAuxFlag = false;

protected:
    TColor FaceColour() const;
    // Keeps the theme component, asking to hear when it is freed.
    void FollowTheme(TSkinData* skinData);
    // Takes a control whose skinner lays its own windows over it rather than replacing its window
    // procedure: the theme followed, the control's window, and a place in the form's list.
    void TakeControl(TWinControl* control, TSkinData* skinData, TFormSkinner* skinForm, TCanvas* canvas);
    // Takes the window's rectangle for a paint: false when the window is gone.
    bool TakeWindowRect(TRect& r);
};

// Routines every skinner shares.
void CopyBMP(TBitmap* source, TBitmap* target);
void FillColor(HDC dc, const TRect& r, TColor colour);

// Published properties by name; an object without the property (or none) gives -1, "" or null,
// never an exception. Wide-string properties (of the type below) carry their text as UTF-8.
namespace TypeInfos {
inline constexpr TTypeInfo WideString = {TTypeKind::tkString, "WideString"};
}
std::int64_t GetIntProperty(const TObject* object, std::string_view name);
std::string GetEnumProperty(const TObject* object, std::string_view name);
std::string GetProperty(const TObject* object, std::string_view name);
std::wstring GetStringProp(const TObject* object, std::string_view name);
TObject* GetObjProp(const TObject* object, std::string_view name, TClass minimum);
void GetObjMethod(const TObject* object, std::string_view name, TMethod& method);
// Writes an enumeration by name, an integer from its decimal text, a string as it is; a property
// of another kind, a missing one or a text that does not fit is left alone.
void SetProperty(TObject* object, std::string_view name, const std::string& value);

// The text with the first occurrence of `oldText` replaced.
std::wstring StringReplaceW(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText);
// The window's text, at most its first 1,000 characters.
std::wstring GetWndText(HWND window);
// A pop-up window, or one whose parent is the desktop (a drop-down list).
bool IsPopupWindow(HWND window);
// An arrow in the canvas's pen around (x, y): kind 0 up, 1 down (chevrons), 2 left, 3 right
// (small triangles); other kinds draw nothing.
void DrawArrow(TCanvas* canvas, int x, int y, int kind);
