#include "widgets/win32/WidgetsStartup.h"

#include "widgets/win32/CutePageControl.h"
#include "widgets/win32/FontNameLists.h"
#include "widgets/win32/Region.h"
#include "widgets/win32/Wizard.h"

void StartWidgets() {
    StartOle();
    RegisterClasses({&TCutePageControl::StaticClass()});
    RegisterRegionClasses();
    RegisterFontNameClasses();
    RegisterWizardClasses();
    BuildSharedFontList();
}

void FinishWidgets() {
    FreeSharedFontList();
    FinishOle();
}
