#pragma once
#include <array>
#include <memory>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Panel.h"
#include "theme/controls/MediaPlayerCells.h"
#include "theme/controls/win32/WinSubClass.h"

class TWMediaPlayer;

// A media player draws its own row of buttons and cannot be repainted through its messages, so
// its skinner lays a panel of its own exactly over it and keeps it there, as shown or hidden as
// the player.
class TSkinMP : public TSkinControl {
    TESS_CLASS(TSkinMP)
public:
    using TSkinControl::TSkinControl;
    ~TSkinMP() override;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void Unsubclass() override;
    void AfterProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;

    TWMediaPlayer* FPlayer = nullptr;

private:
    void FreePlayer();
};

// The overlay: the player's visible buttons as cells of the theme's push-button strip, each with
// its glyph, and the player's clicks handed on to it: a press always, a release only on the cell
// that was pressed.
class TWMediaPlayer : public TCustomPanel {
    TESS_CLASS(TWMediaPlayer)
public:
    explicit TWMediaPlayer(TComponent* owner);

    void Attach(TSkinMP* skinner, TWinControl* control);
    // Lays the overlay over the player.
    void SetPosition(TWinControl* control);
    // The visible button under a point of the overlay, MPNoButton for none.
    int FindButton(int x, int y) const;
    void DrawButton(TCanvas* canvas, int button, const TRect& r);
    // Recounts the visible buttons.
    void CheckButtons();

    struct TMPButton {
        bool Visible = false, Enabled = false, Colored = false;
        std::array<std::unique_ptr<TBitmap>, MPLookCount> Bitmaps;  // by TMPGlyphLook
    };
    std::array<TMPButton, MPButtonCount> FButtons;
    int FVisibleCount = 0;
    bool FPressed = false;
    int FPressedButton = MPNoButton;
    int FHitButton = MPNoButton;
    int FButtonWidth = 0;
    TWinControl* FMediaControl = nullptr;
    TSkinMP* FSkinner = nullptr;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;

private:
    TSkinData* SkinData() const;
    // The glyphs from the program's resources; a missing one stays empty.
    void LoadBitmaps();
    // The player's published button sets, read as text.
    void ReadButtons();
    void ButtonDown(TMessage& message);
    void ButtonUp(TMessage& message);
};
