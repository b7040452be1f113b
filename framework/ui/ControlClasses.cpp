/*
 * Hands the class records of the toolkit's controls, from labels and edits to tree views and the
 * web browser, to the class registry in one call.
 */
#include "framework/ui/ControlClasses.h"

#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DateTimePicker.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FileListBox.h"
#include "framework/ui/Gauge.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/HeaderControl.h"
#include "framework/ui/Image.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/ListView.h"
#include "framework/ui/Notebook.h"
#include "framework/ui/PaintBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/RichEdit.h"
#include "framework/ui/ScrollBox.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/Splitter.h"
#include "framework/ui/TabControl.h"
#include "framework/ui/TreeView.h"
#include "framework/ui/WebBrowser.h"

// The work is done by a plain call and not by static initialisers here, so it has to run before a
// stored description that relies on it is read.
void RegisterControlClasses() {
    // Each entry is the address of the record that a class's StaticClass returns by reference, so
    // the list carries pointers and no control is created. A class added here needs its header
    // included above. Pages have entries of their own beside their containers: TTabSheet as well
    // as TPageControl, TPage as well as TNotebook.
    RegisterClasses({&TLabel::StaticClass(), &TEdit::StaticClass(), &TMemo::StaticClass(), &TButton::StaticClass(),
                     &TCheckBox::StaticClass(), &TRadioButton::StaticClass(), &TComboBox::StaticClass(),
                     &TListBox::StaticClass(), &TGroupBox::StaticClass(), &TRadioGroup::StaticClass(),
                     &TPanel::StaticClass(), &TBevel::StaticClass(), &TSplitter::StaticClass(),
                     &TImage::StaticClass(), &TShape::StaticClass(), &TPaintBox::StaticClass(), &TScrollBox::StaticClass(),
                     &TSpeedButton::StaticClass(), &TBitBtn::StaticClass(), &TPageControl::StaticClass(),
                     &TTabSheet::StaticClass(), &TTabControl::StaticClass(), &TTreeView::StaticClass(),
                     &TListView::StaticClass(), &TUpDown::StaticClass(), &TProgressBar::StaticClass(),
                     &TTrackBar::StaticClass(), &THeaderControl::StaticClass(), &TRichEdit::StaticClass(),
                     &TNotebook::StaticClass(), &TPage::StaticClass(), &TSpinButton::StaticClass(),
                     &TGauge::StaticClass(), &TFileListBox::StaticClass(), &TCppWebBrowser::StaticClass(),
                     &TDateTimePicker::StaticClass()});
}
