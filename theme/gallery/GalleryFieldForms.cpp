// The gallery's form of fields and tabs: page controls with their tabs on every side, one with
// close boxes and one with more tabs than fit, combo boxes of every style, date-time pickers and
// range controls lying and standing.
#include "framework/ui/ComboBox.h"
#include "framework/ui/DateTimePicker.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/TabControl.h"
#include "theme/gallery/GalleryForms.h"

namespace {

// Makes the form both owner and parent of the new control, so callers keep no pointer to delete.
// Returning the concrete type lets a caller chain a setter that only that class has, such as
// SetPosition on a progress bar.
template <class T>
T* Put(TForm* form, int left, int top, int width, int height) {
    auto* control = new T(form);
    control->SetParent(form);
    control->SetBounds(left, top, width, height);
    return control;
}

// Captions count from 1 but the active index counts from 0: with three pages index 1 is chosen, so
// "Page 2" is in front and there is an inactive tab on both sides of it. A single page falls back
// to index 0.
TPageControl* Pages(TForm* form, int left, int top, TTabOrientation side, int count, int width = 190) {
    auto* pages = Put<TPageControl>(form, left, top, width, 130);
    pages->SetTabPosition(side);
    for (int i = 1; i <= count; ++i) {
        auto* sheet = new TTabSheet(form);
        sheet->SetPageControl(pages);
        sheet->SetCaption("Page " + std::to_string(i));
    }
    pages->SetActivePageIndex(count > 1 ? 1 : 0);
    return pages;
}

// The drop-down styles use the default height of 22, the edit line alone. A csSimple box shows its
// list all the time, so its caller passes 90 to leave room for the three items.
TComboBox* Combo(TForm* form, int left, int top, TComboBoxStyle style, int height = 22) {
    auto* combo = Put<TComboBox>(form, left, top, 150, height);
    combo->SetStyle(style);
    for (const char* item : {"First", "Second", "Third"}) combo->Items()->Add(item);
    combo->SetItemIndex(0);
    return combo;
}

}  // namespace

// The form has no owner, so the caller must delete it; the controls go with it. It comes back
// hidden, and the caller shows it.
TForm* MakeFieldsForm() {
    auto* form = new TForm(nullptr);
    form->SetCaption("Fields and tabs");
    form->SetBounds(40, 30, 800, 600);
    Pages(form, 8, 8, TTabOrientation::tpTop, 3)->SetTag(7777);  // close boxes on its tabs
    Pages(form, 206, 8, TTabOrientation::tpBottom, 3);
    Pages(form, 404, 8, TTabOrientation::tpLeft, 3);
    Pages(form, 602, 8, TTabOrientation::tpRight, 3);
    Pages(form, 8, 146, TTabOrientation::tpTop, 12, 250);  // more tabs than fit: the arrows show

    Combo(form, 270, 150, TComboBoxStyle::csDropDownList);
    Combo(form, 270, 180, TComboBoxStyle::csDropDown);
    Combo(form, 270, 210, TComboBoxStyle::csDropDownList)->SetEnabled(false);
    Combo(form, 430, 150, TComboBoxStyle::csSimple, 90);

    Put<TDateTimePicker>(form, 590, 150, 190, 22);
    Put<TDateTimePicker>(form, 590, 180, 190, 22)->SetDateMode(TDTDateMode::dmUpDown);
    Put<TEdit>(form, 590, 210, 120, 22)->SetText("Edit");

    Put<TProgressBar>(form, 8, 290, 250, 18)->SetPosition(40);
    auto* standing = Put<TProgressBar>(form, 270, 290, 18, 120);
    standing->SetOrientation(TProgressBarOrientation::pbVertical);
    standing->SetPosition(25);
    Put<TTrackBar>(form, 300, 290, 200, 34)->SetPosition(6);
    auto* upright = Put<TTrackBar>(form, 510, 290, 34, 120);
    upright->SetOrientation(TTrackBarOrientation::trVertical);
    Put<TUpDown>(form, 560, 290, 17, 40);
    Put<TUpDown>(form, 590, 290, 40, 17)->SetOrientation(TUDOrientation::udHorizontal);
    return form;
}
