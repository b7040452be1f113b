// The about box, shown beside the main window.
#include "app/win32/AboutBox.h"
#include "app/win32/MainForm.h"
#include "framework/core/Properties.h"

void TForm1::About1Click(TObject*) {
    if (frmAbort) frmAbort->Show();
}

std::span<const TMethodEntry> AboutHandlers() {
    static const TMethodEntry methods[] = {PublishedMethod<&TForm1::About1Click>("About1Click")};
    return methods;
}
