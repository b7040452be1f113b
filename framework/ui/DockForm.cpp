/*
 * Fits a floating form around the control docked in it: the client area takes the size of the
 * docking rectangle, then the control is aligned to fill it.
 */
#include "framework/ui/DockForm.h"

const TClassInfo& TCustomDockForm::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomDockForm>("TCustomDockForm", &TCustomForm::StaticClass());
    return info;
}

TCustomDockForm::TCustomDockForm(TComponent* owner) : TCustomForm(owner) {
    SetBorderStyle(TFormBorderStyle::bsSizeToolWin);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetDockSite(true);
}

void TCustomDockForm::DoAddDockClient(TControl* client, const TRect& rect) {
    TCustomForm::DoAddDockClient(client, rect);
    SetClientWidth(rect.Width());
    SetClientHeight(rect.Height());
    client->SetAlign(TAlign::alClient);
}

void TCustomDockForm::DoRemoveDockClient(TControl* client) {
    TCustomForm::DoRemoveDockClient(client);
    client->SetAlign(TAlign::alNone);
    // Checked after the base call, so the form goes with its last client.
    if (DockClientCount() == 0) Release();
}
