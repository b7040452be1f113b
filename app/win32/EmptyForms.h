#pragma once
#include "framework/ui/Form.h"

class TSkinData;

// The print-settings form: laid out, with no behaviour; printing uses the main window's own
// dialogs.
class TPrintForm : public TForm {
    TESS_CLASS(TPrintForm)
public:
    explicit TPrintForm(TComponent* owner) : TForm(owner) {}
};

// The theme preview: sample controls that show what a chosen theme looks like, themed by a theme
// component of its own while the other windows keep theirs. Its OK button closes it with the OK
// result.
class TSkinForm : public TForm {
    TESS_CLASS(TSkinForm)
public:
    explicit TSkinForm(TComponent* owner) : TForm(owner) {}
    TSkinData* SkinData() const;
};

extern TPrintForm* PrintForm;
extern TSkinForm* SkinForm;
