#pragma once
#include "framework/ui/WinApi.h"

#include <map>
#include <memory>

#include "framework/ui/Bitmap.h"
#include "theme/forms/MaskedPicture.h"

class TDataSkinSysButton;
class TDovUrurForm;

// Something in a themed frame that reacts to the mouse. Its rectangle is in window coordinates;
// State is 1 normal, 2 pressed, 3 hot.
class TNCObject {
public:
    explicit TNCObject(TDovUrurForm* owner) : Owner(owner) {}
    virtual ~TNCObject() = default;
    TNCObject(const TNCObject&) = delete;
    TNCObject& operator=(const TNCObject&) = delete;

    virtual void MouseDown();
    virtual void MouseUp();
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void Draw() {}

    TDovUrurForm* Owner;
    RECT Rect{};
    bool Visible = false;
    int State = 1;
    bool Enabled = true;
};

// A caption button drawn from one of the theme's caption-button descriptions.
class TWinSysButton : public TNCObject {
public:
    TWinSysButton(TDovUrurForm* owner, TDataSkinSysButton* description) : TNCObject(owner), Description(description) {}
    void Draw() override;

    // Draws one frame of the button's picture unscaled at (x, y), magenta transparent. Each frame
    // is cut and masked once, when first drawn: hovering redraws a button many times, and every
    // window of the theme draws the same frames (they share the theme's cells).
    void DrawFrame(HDC dc, int x, int y, int frame);

    TDataSkinSysButton* Description;
    bool IconButton = false;  // shows the window's icon

private:
    std::map<int, std::shared_ptr<TMaskedPicture>> FCells;
};
