#include "framework/ui/UiClasses.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/Form.h"
#include "framework/ui/Timer.h"

void RegisterUserInterfaceClasses() {
    RegisterClasses({&TControl::StaticClass(), &TWinControl::StaticClass(), &TCustomControl::StaticClass(),
                     &TGraphicControl::StaticClass(), &TCustomForm::StaticClass(), &TForm::StaticClass(),
                     &TBitmap::StaticClass(), &TTimer::StaticClass()});
}
