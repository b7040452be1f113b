// The settings command: the settings dialog, after which the status bar and the active page's
// scroll bars follow what it applied.
#include "app/win32/EditForm.h"
#include "app/win32/MainForm.h"
#include "framework/core/Properties.h"

void TForm1::acOptionExecute(TObject* sender) {
    EditForm->ShowModal();
    UpdateStatusBar();
    edtDummyChange(sender);
}

std::span<const TMethodEntry> OptionCommandHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acOptionExecute>("acOptionExecute"),
    };
    return methods;
}
