/*
 * Puts the class records of the basic controls, forms, graphics objects, components and common
 * dialogs into the class registry, then hands over to three further functions for commands,
 * picture formats and controls. Each class goes in as the address of its StaticClass() record.
 */
#include "framework/ui/UiClasses.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/ColorDialog.h"
#include "framework/ui/ControlClasses.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/DataModule.h"
#include "framework/ui/FileDialogs.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/FontDialog.h"
#include "framework/ui/Form.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Icon.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Metafile.h"
#include "framework/ui/Picture.h"
#include "framework/ui/PrintDialogs.h"
#include "framework/ui/Timer.h"

void RegisterUserInterfaceClasses() {
    RegisterClasses({&TControl::StaticClass(), &TWinControl::StaticClass(), &TCustomControl::StaticClass(),
                     &TGraphicControl::StaticClass(), &TCustomForm::StaticClass(), &TForm::StaticClass(),
                     &TBitmap::StaticClass(), &TIcon::StaticClass(), &TMetafile::StaticClass(),
                     &TImageList::StaticClass(), &TTimer::StaticClass(), &TDataModule::StaticClass(),
                     &TFrame::StaticClass()});
    RegisterClasses({&TOpenDialog::StaticClass(), &TSaveDialog::StaticClass(), &TFontDialog::StaticClass(),
                     &TColorDialog::StaticClass(), &TPrintDialog::StaticClass(), &TPrinterSetupDialog::StaticClass(),
                     &TFindDialog::StaticClass(), &TReplaceDialog::StaticClass()});
    // The two lists above cover only part of the work: leaving out one of these calls would leave
    // its classes or formats unregistered by this function.
    RegisterCommandClasses();
    RegisterStandardPictureFormats();
    RegisterControlClasses();
}
