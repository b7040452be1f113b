/*
 * Brings the widgets up in one fixed sequence and takes down the font list and OLE in the opposite
 * order.
 */
#include "widgets/win32/WidgetsStartup.h"

#include "widgets/win32/ColorPickerDialog.h"
#include "widgets/win32/ColorPickerForm.h"
#include "widgets/win32/CutePageControl.h"
#include "widgets/win32/FontNameLists.h"
#include "widgets/win32/Region.h"
#include "widgets/win32/ShineSpeedButton.h"
#include "widgets/win32/Wizard.h"

void StartWidgets() {
    StartOle();
    RegisterClasses({&TCutePageControl::StaticClass()});
    RegisterRegionClasses();
    RegisterFontNameClasses();
    RegisterWizardClasses();
    RegisterShineSpeedButtonClasses();
    RegisterClasses({&TColorPickerDialog::StaticClass()});
    RegisterColorPickerClasses();
    BuildSharedFontList();
}

void FinishWidgets() {
    // Built last, so freed first, while OLE is still up.
    FreeSharedFontList();
    FinishOle();
}
