#include "framework/ui/ControlClasses.h"

#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Panel.h"

void RegisterControlClasses() {
    RegisterClasses({&TLabel::StaticClass(), &TEdit::StaticClass(), &TMemo::StaticClass(), &TButton::StaticClass(),
                     &TCheckBox::StaticClass(), &TRadioButton::StaticClass(), &TComboBox::StaticClass(),
                     &TListBox::StaticClass(), &TGroupBox::StaticClass(), &TRadioGroup::StaticClass(),
                     &TPanel::StaticClass()});
}
