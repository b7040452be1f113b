/*
 * Builds the windows that the gallery shows: one form filled with controls in many states, a bare
 * dialog made from a template in memory, and a plain Win32 MDI frame. The Add functions each fill
 * one band of the form through Place, which chooses the owner and moves controls on the form
 * itself below the tool bar. MakeControlsForm runs them in turn and gives the form to its caller.
 * The dialog and the frame bypass the form classes and come back as bare window handles, not yet
 * visible.
 */
#include "theme/gallery/GalleryForms.h"

#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/HeaderControl.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/ListView.h"
#include "framework/ui/Panel.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/ScrollBox.h"
#include "framework/ui/StatusBar.h"
#include "framework/ui/TabControl.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "framework/ui/TreeView.h"

namespace {

// Controls placed on the form itself sit below its tool bar.
constexpr int BelowToolBar = 40;

// The form was made without an owner, so a null Owner() means that the parent is the form itself;
// it then becomes the owner. For a nested parent its own owner, the form, is passed on, so the
// form owns controls at every depth.
template <class T>
T* Place(TWinControl* parent, int left, int top, int width, int height, const char* caption = nullptr) {
    auto* control = new T(parent->Owner() ? parent->Owner() : parent);
    control->SetParent(parent);
    // Alignment is cleared before the bounds are set, so that a class which starts out docked to
    // an edge still keeps the given rectangle.
    control->SetAlign(TAlign::alNone);
    // Only controls directly on the form are shifted: the "Normal" button asks for top 8 and lands
    // at 48, while the "Inside" check box asks for 24 in its group box and stays at 24.
    control->SetBounds(left, parent->Owner() ? top : top + BelowToolBar, width, height);
    if (caption) control->SetCaption(caption);
    return control;
}

void AddButtons(TForm* form) {
    Place<TButton>(form, 8, 8, 90, 25, "Normal");
    Place<TButton>(form, 104, 8, 90, 25, "Default")->SetDefault(true);
    Place<TButton>(form, 200, 8, 90, 25, "Disabled")->SetEnabled(false);
    Place<TBitBtn>(form, 296, 8, 90, 25, "BitBtn");
    Place<TSpeedButton>(form, 392, 8, 25, 25, "S");
    auto* down = Place<TSpeedButton>(form, 420, 8, 25, 25, "D");
    // The group is set before Down because, by the VCL's rule, a speed button in group 0 cannot
    // stay pressed.
    down->SetGroupIndex(1);
    down->SetDown(true);
}

void AddChecks(TForm* form) {
    Place<TCheckBox>(form, 8, 40, 110, 20, "Unchecked");
    Place<TCheckBox>(form, 120, 40, 110, 20, "Checked")->SetChecked(true);
    auto* grayed = Place<TCheckBox>(form, 232, 40, 110, 20, "Grayed");
    grayed->SetAllowGrayed(true);
    grayed->SetState(TCheckBoxState::cbGrayed);
    auto* disabled = Place<TCheckBox>(form, 344, 40, 110, 20, "Disabled");
    disabled->SetChecked(true);
    disabled->SetEnabled(false);
    Place<TRadioButton>(form, 8, 64, 110, 20, "Radio off");
    Place<TRadioButton>(form, 120, 64, 110, 20, "Radio on")->SetChecked(true);
    Place<TRadioButton>(form, 232, 64, 110, 20, "Radio disabled")->SetEnabled(false);
}

void AddTexts(TForm* form) {
    Place<TEdit>(form, 8, 92, 120, 22)->SetText("Edit");
    auto* readOnly = Place<TEdit>(form, 134, 92, 120, 22);
    readOnly->SetText("Read-only");
    readOnly->SetReadOnly(true);
    auto* disabled = Place<TEdit>(form, 260, 92, 120, 22);
    disabled->SetText("Disabled");
    disabled->SetEnabled(false);
    auto* memo = Place<TMemo>(form, 8, 120, 180, 70);
    // Twelve long lines in a window 180 by 70 overflow both ways, so both scroll bars set below
    // have something to scroll.
    for (int i = 1; i <= 12; ++i) memo->Lines()->Add("Line " + std::to_string(i) + " of a memo wider than its window");
    memo->SetScrollBars(TScrollStyle::ssBoth);
    auto* combo = Place<TComboBox>(form, 196, 120, 120, 22);
    combo->Items()->Add("First");
    combo->Items()->Add("Second");
    combo->SetItemIndex(0);
    auto* list = Place<TListBox>(form, 324, 120, 120, 70);
    // Ten items do not fit in 70 pixels, so the list needs its scroll bar. Index 2 counts from 0
    // and selects "Item 3".
    for (int i = 1; i <= 10; ++i) list->Items()->Add("Item " + std::to_string(i));
    list->SetItemIndex(2);
    Place<TLabel>(form, 452, 120, 100, 16, "A label");
}

void AddContainers(TForm* form) {
    auto* group = Place<TGroupBox>(form, 8, 198, 150, 80, "Group box");
    Place<TCheckBox>(group, 10, 24, 120, 20, "Inside");
    auto* radios = Place<TRadioGroup>(form, 166, 198, 120, 80, "Radio group");
    radios->Items()->Add("One");
    radios->Items()->Add("Two");
    radios->SetItemIndex(1);
    auto* panel = Place<TPanel>(form, 294, 198, 120, 80, "Panel");
    panel->SetBevelOuter(TBevelCut::bvRaised);
    auto* box = Place<TScrollBox>(form, 422, 198, 120, 80);
    Place<TButton>(box, 10, 10, 90, 25, "In a box");
    // Lies from 120 to 145 in a box only 80 high, so the box has a range to scroll. Moving this
    // button up into view would take the scroll bar out of the picture.
    Place<TButton>(box, 10, 120, 90, 25, "Below");

    auto* pages = Place<TPageControl>(form, 8, 286, 280, 110);
    for (const char* caption : {"First", "Second", "Third"}) {
        auto* sheet = new TTabSheet(form);
        // A sheet joins through SetPageControl and not through Place, since the page control
        // decides where its pages lie.
        sheet->SetPageControl(pages);
        sheet->SetCaption(caption);
    }
    pages->SetActivePageIndex(0);
    auto* tabs = Place<TTabControl>(form, 296, 286, 246, 110);
    tabs->Tabs()->Add("Tab A");
    tabs->Tabs()->Add("Tab B");
}

void AddRanges(TForm* form) {
    auto* progress = Place<TProgressBar>(form, 8, 404, 200, 18);
    progress->SetPosition(60);
    auto* track = Place<TTrackBar>(form, 216, 400, 160, 30);
    track->SetPosition(3);
    auto* vertical = Place<TTrackBar>(form, 552, 8, 30, 160);
    vertical->SetOrientation(TTrackBarOrientation::trVertical);
    auto* spinEdit = Place<TEdit>(form, 384, 404, 60, 22);
    spinEdit->SetText("5");
    auto* updown = Place<TUpDown>(form, 444, 404, 17, 22);
    updown->SetAssociate(spinEdit);
}

void AddLists(TForm* form) {
    auto* header = Place<THeaderControl>(form, 8, 436, 300, 22);
    // Three sections of 100 fill the header's width of 300 exactly.
    for (const char* text : {"Name", "Size", "Date"}) {
        THeaderSection* section = header->Sections()->Add();
        section->SetText(text);
        section->SetWidth(100);
    }
    auto* view = Place<TListView>(form, 8, 462, 300, 80);
    view->SetViewStyle(TViewStyle::vsReport);
    for (const char* text : {"Name", "Size"}) view->Columns()->Add()->SetCaption(text);
    for (int i = 1; i <= 6; ++i) {
        TListItem* item = view->Items()->Add();
        item->SetCaption("File " + std::to_string(i));
        // The second column holds the size as text: 1024 for "File 1" up to 6144 for "File 6".
        item->SubItems()->Add(std::to_string(i * 1024));
    }
    auto* tree = Place<TTreeView>(form, 316, 436, 226, 106);
    TTreeNode* root = tree->Items()->Add(nullptr, "Root");
    tree->Items()->AddChild(root, "Child one");
    tree->Items()->AddChild(root, "Child two");
    // Expanded only after the children are added, since a node without children has nothing to
    // open.
    root->Expand(false);
}

// These two bars are built without Place, which would clear their alignment and give them fixed
// bounds. The tool bar takes the top strip that BelowToolBar keeps free for it.
void AddBars(TForm* form) {
    auto* tools = new TToolBar(form);
    tools->SetParent(form);
    tools->SetShowCaptions(true);
    for (const char* caption : {"New", "Open", "Save"}) {
        auto* button = new TToolButton(form);
        button->SetParent(tools);
        button->SetCaption(caption);
    }
    auto* status = new TStatusBar(form);
    status->SetParent(form);
    for (const char* text : {"Ready", "Line 1", "SJIS"}) {
        TStatusPanel* panel = status->Panels()->Add();
        panel->SetText(text);
        panel->SetWidth(120);
    }
}

LRESULT CALLBACK MdiFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // One handle serves the whole window class, so the procedure supports one live frame at a
    // time. It is null until WM_CREATE, and earlier messages reach DefFrameProcA with a null
    // client.
    static HWND client = nullptr;
    switch (message) {
    case WM_CREATE: {
        CLIENTCREATESTRUCT create{};
        // MDI children get consecutive ids from here, so the two children become 100 and 101.
        // These ids must not overlap command ids of a menu on the frame.
        create.idFirstChild = 100;
        // Created with zero size because DefFrameProcA stretches the client over the frame when
        // WM_SIZE arrives. As this runs inside the frame's own creation, MakeMdiFrame can look the
        // client up straight afterwards.
        client = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0,
                                 0, window, nullptr, GetModuleHandleA(nullptr), &create);
        return 0;
    }
    case WM_DESTROY: client = nullptr; break;
    default: break;
    }
    // An MDI frame must end here and not in DefWindowProcA: this call sizes the client and handles
    // the commands and keys of the children.
    return DefFrameProcA(window, client, message, wParam, lParam);
}

}  // namespace

// The caller owns the returned form and must delete it; all controls have the form as their owner.
TForm* MakeControlsForm() {
    auto* form = new TForm(nullptr);
    form->SetName("ControlsForm");
    form->SetCaption("Controls");
    form->SetBounds(40, 40, 600, 660);
    AddBars(form);
    AddButtons(form);
    AddChecks(form);
    AddTexts(form);
    AddContainers(form);
    AddRanges(form);
    AddLists(form);
    return form;
}

HWND MakeTemplateDialog() {
    // Mirrors the layout the system reads: the header, then a menu word, a class word and the
    // title. Zero words mean no menu and the standard dialog class. The item count in the header
    // is 0 and no font style is set, so nothing has to follow the title. Position and size are in
    // dialog units, not pixels.
    struct {
        DLGTEMPLATE Header{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 200, 140, 180, 80};
        WORD Menu = 0, Class = 0;
        wchar_t Title[7] = L"Dialog";
    } dialog;
    // Creates a modeless dialog and returns at once, so the template on the stack need only last
    // for this call. WS_VISIBLE is not in the style, so the caller has to show the window.
    // Answering TRUE to WM_INITDIALOG leaves the first focus to the system.
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &dialog.Header, nullptr,
                                      [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_INITDIALOG; },
                                      0);
}

HWND MakeMdiFrame() {
    // The classes are registered once per process, on the first call; a repeated registration
    // would fail. The result is kept, so after a failure each later call returns null too.
    static const bool registered = [] {
        WNDCLASSA frame{};
        frame.lpfnWndProc = MdiFrameProcedure;
        frame.hInstance = GetModuleHandleA(nullptr);
        // A system colour used as a class brush is passed as its index plus one, so that index 0
        // is not taken for a null brush.
        frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        frame.lpszClassName = "TessGalleryMdiFrame";
        WNDCLASSA child{};
        child.lpfnWndProc = DefMDIChildProcA;
        child.hInstance = GetModuleHandleA(nullptr);
        child.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        child.lpszClassName = "TessGalleryMdiChild";
        return RegisterClassA(&frame) && RegisterClassA(&child);
    }();
    if (!registered) return nullptr;
    HWND frame = CreateWindowExA(0, "TessGalleryMdiFrame", "MDI frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 300, 60,
                                 480, 360, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND client = FindWindowExA(frame, nullptr, "MDICLIENT", nullptr);
    for (int i = 0; i < 2; ++i) {
        MDICREATESTRUCTA child{};
        child.szClass = "TessGalleryMdiChild";
        child.szTitle = i == 0 ? "Child one" : "Child two";
        child.hOwner = GetModuleHandleA(nullptr);
        child.x = 10 + 30 * i;
        child.y = 10 + 30 * i;
        child.cx = 220;
        child.cy = 150;
        child.style = WS_VISIBLE;
        // Children are made by asking the client, which does the MDI bookkeeping that a direct
        // CreateWindowExA would miss. They cascade: the first at 10,10 and the second at 40,40,
        // partly over it.
        SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child));
    }
    return frame;
}
