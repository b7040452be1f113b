// The media-player skinner: the overlay made, kept over the player, and let go.
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/MediaPlayerSkinner.h"

const TClassInfo& TSkinMP::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinMP>("TSkinMP", &TSkinControl::StaticClass());
    return info;
}

TSkinMP::~TSkinMP() { FreePlayer(); }

void TSkinMP::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    TSkinControl::Init(skinForm, skinData, canvas, changeColor);
    if (!FControl || FPlayer) return;
    // The skinner owns the overlay, so a player freed takes it along.
    FPlayer = new TWMediaPlayer(this);
    FPlayer->FreeNotification(this);
    FPlayer->Attach(this, FControl);
    FPlayer->SetVisible(FControl->Visible());
}

void TSkinMP::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case WM_WINDOWPOSCHANGED:
        if (FPlayer) FPlayer->SetPosition(FControl);
        break;
    case CM_VISIBLECHANGED:
        if (FPlayer) FPlayer->SetVisible(FControl->Visible());
        break;
    default: TSkinControl::AfterProc(message); break;
    }
}

void TSkinMP::Unsubclass() {
    TSkinControl::Unsubclass();
    if (FStatus != 6) FreePlayer();
}

void TSkinMP::Notification(TComponent* component, TOperation operation) {
    TSkinControl::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == FPlayer) {
        FPlayer = nullptr;
        return;
    }
    // Without its theme the player shows itself again.
    if (!FSkinData) FreePlayer();
}

void TSkinMP::FreePlayer() {
    TWMediaPlayer* player = FPlayer;
    FPlayer = nullptr;
    delete player;
}
