#include "framework/ui/UiClasses.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/ControlClasses.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/Form.h"
#include "framework/ui/Icon.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Metafile.h"
#include "framework/ui/Picture.h"
#include "framework/ui/Timer.h"

void RegisterUserInterfaceClasses() {
    RegisterClasses({&TControl::StaticClass(), &TWinControl::StaticClass(), &TCustomControl::StaticClass(),
                     &TGraphicControl::StaticClass(), &TCustomForm::StaticClass(), &TForm::StaticClass(),
                     &TBitmap::StaticClass(), &TIcon::StaticClass(), &TMetafile::StaticClass(),
                     &TImageList::StaticClass(), &TTimer::StaticClass()});
    RegisterStandardPictureFormats();
    RegisterControlClasses();
}
