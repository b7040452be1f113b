/*
 * Builds the editor's right-click menu and turns its clicks into calls on the editor. The
 * constructor makes all the items once, in the order they are shown, and binds SetMenu to OnPopup,
 * so that each opening works out the enabled and checked states from the editor again. The two
 * bookmark submenus share one numbering: the tag, the child index and the bookmark number are the
 * same digit. Without an editor the handlers leave everything as it is, except that the box mode
 * item still flips its check.
 */
#include "editor/win32/EditorPopupMenu.h"

#include "editor/EditorScreenStrings.h"
#include "editor/win32/Editor.h"

namespace {

// The captions, in Shift-JIS.
const char* const MarkSetCaption = "\x83}\x81[\x83N\x90\xdd\x92\xe8";                   // mark set
const char* const MarkJumpCaption = "\x83}\x81[\x83N\x83W\x83\x83\x83\x93\x83v";       // mark jump
const char* const UndoCaption = "\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)";                // undo
const char* const RedoCaption = "\x82\xe2\x82\xe8\x92\xbc\x82\xb5(&R)";                // redo
const char* const CutCaption = "\x90\xd8\x82\xe8\x8e\xe6\x82\xe8(&T)";                 // cut
const char* const CopyCaption = "\x83R\x83s\x81[(&C)";                                 // copy
// The second byte of the first character is a backslash, so it is written as \x5c; a bare one
// would begin an escape sequence. Trail bytes such as t can stand as letters because they are no
// hex digits and so end the escape before them.
const char* const PasteCaption = "\x93\x5c\x82\xe8\x95t\x82\xaf(&P)";                  // paste
const char* const BoxPasteCaption = "Box\x93\x5c\x82\xe8\x95t\x82\xaf(&B)";            // box paste
const char* const DeleteCaption = "\x8d\xed\x8f\x9c(&D)";                              // delete
const char* const SelAllCaption = "\x82\xb7\x82\xd7\x82\xc4\x91I\x91\xf0(&A)";         // select all
const char* const SelModeCaption = "Box\x91I\x91\xf0\x83\x82\x81[\x83h(&K)";           // box selection mode

// The bookmark number travels in the item's tag. A null sender, or one that is not a menu item,
// counts as bookmark 0.
TRowMark BookmarkOf(TObject* sender) {
    const auto* item = dynamic_cast<TMenuItem*>(sender);
    return static_cast<TRowMark>(item ? item->Tag() : 0);
}

}  // namespace

const TClassInfo& TEditorPopupMenu::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TEditorPopupMenu>("TEditorPopupMenu", &TPopupMenu::StaticClass());
    return info;
}

// With an owner that is not a TEditor, FEditor stays null until SetEditor is called.
TEditorPopupMenu::TEditorPopupMenu(TComponent* owner) : TPopupMenu(owner), FEditor(dynamic_cast<TEditor*>(owner)) {
    using E = TNotifyEvent;
    FMarkSet = AddMarkMenu(MarkSetCaption, "Shift+Ctrl+", E::Of<&TEditorPopupMenu::SetMarkClick>(this));
    AddItem(Items(), "-", "", {});
    FMarkJump = AddMarkMenu(MarkJumpCaption, "Ctrl+", E::Of<&TEditorPopupMenu::GotoMarkClick>(this));
    // From here on the items start disabled, by AddItem's default, and wait for SetMenu to enable
    // them.
    FUndo = AddItem(Items(), UndoCaption, "Ctrl+Z", E::Of<&TEditorPopupMenu::UndoClick>(this));
    // Redo carries Ctrl+A; select all has no shortcut in this menu.
    FRedo = AddItem(Items(), RedoCaption, "Ctrl+A", E::Of<&TEditorPopupMenu::RedoClick>(this));
    AddItem(Items(), "-", "", {});
    FCut = AddItem(Items(), CutCaption, "Ctrl+X", E::Of<&TEditorPopupMenu::CutClick>(this));
    FCopy = AddItem(Items(), CopyCaption, "Ctrl+C", E::Of<&TEditorPopupMenu::CopyClick>(this));
    FPaste = AddItem(Items(), PasteCaption, "Ctrl+V", E::Of<&TEditorPopupMenu::PasteClick>(this));
    FBoxPaste = AddItem(Items(), BoxPasteCaption, "Ctrl+B", E::Of<&TEditorPopupMenu::BoxPasteClick>(this));
    FDelete = AddItem(Items(), DeleteCaption, "", E::Of<&TEditorPopupMenu::DeleteClick>(this));
    AddItem(Items(), "-", "", {});
    FSelAll = AddItem(Items(), SelAllCaption, "", E::Of<&TEditorPopupMenu::SelAllClick>(this));
    AddItem(Items(), "-", "", {});
    // Enabled from the start, because SetMenu only sets this item's check and never its enabled
    // state.
    FSelMode = AddItem(Items(), SelModeCaption, "Ctrl+K", E::Of<&TEditorPopupMenu::SelModeClick>(this), true);
    // Bound last, when every item that SetMenu uses without a null test exists.
    OnPopup.Bind<&TEditorPopupMenu::SetMenu>(this);
}

// The constructor's items are made by this version even if a derived class overrides it, since
// virtual calls made during construction stop at the class being built.
TMenuItem* TEditorPopupMenu::CreateMenuItem(const std::string& caption, const std::string& shortCut, int tag,
                                            TNotifyEvent onClick) {
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    if (!shortCut.empty()) item->SetShortCut(TextToShortCut(shortCut));
    item->SetTag(tag);
    item->OnClick = onClick;
    return item;
}

TMenuItem* TEditorPopupMenu::AddItem(TMenuItem* parent, const std::string& caption, const std::string& shortCut,
                                     TNotifyEvent onClick, bool enabled) {
    TMenuItem* item = CreateMenuItem(caption, shortCut, 0, onClick);
    // A caption of "-" is a separator; it keeps its own enabled state, so the default of false
    // does not touch it.
    if (caption != "-") item->SetEnabled(enabled);
    parent->Add(item);
    return item;
}

TMenuItem* TEditorPopupMenu::AddMarkMenu(const std::string& caption, const std::string& shortCutPrefix,
                                         TNotifyEvent onClick) {
    TMenuItem* menu = CreateMenuItem(caption, "", 0, {});
    for (int n = 0; n <= 9; ++n) {
        const std::string digit(1, static_cast<char>('0' + n));
        // For n = 3 and the prefix "Ctrl+" this gives caption "3", shortcut "Ctrl+3" and tag 3.
        // The children must stay in digit order, as SetMenu finds them by index.
        menu->Add(CreateMenuItem(digit, shortCutPrefix + digit, n, onClick));
    }
    Items()->Add(menu);
    return menu;
}

void TEditorPopupMenu::SetMarkClick(TObject* sender) {
    if (!FEditor) return;
    const TRowMark mark = BookmarkOf(sender);
    const int row = FEditor->Row();
    // The same bookmark chosen again on its row takes it away.
    if (FEditor->GetListRowMarks(row).Contains(mark)) FEditor->DeleteRowMark(row, mark);
    else FEditor->PutRowMark(row, mark);
}

void TEditorPopupMenu::GotoMarkClick(TObject* sender) {
    if (FEditor) FEditor->GotoRowMark(BookmarkOf(sender));
}

void TEditorPopupMenu::UndoClick(TObject*) {
    if (FEditor) FEditor->Undo();
}

void TEditorPopupMenu::RedoClick(TObject*) {
    if (FEditor) FEditor->Redo();
}

void TEditorPopupMenu::CutClick(TObject*) {
    if (FEditor) FEditor->CutToClipboard();
}

void TEditorPopupMenu::CopyClick(TObject*) {
    if (FEditor) FEditor->CopyToClipboard();
}

void TEditorPopupMenu::PasteClick(TObject*) {
    if (FEditor) FEditor->PasteFromClipboard();
}

void TEditorPopupMenu::BoxPasteClick(TObject*) {
    // The clipboard is asked again at the click, as its content may have changed since the menu
    // opened.
    if (FEditor && FEditor->Clipboard().HasText()) FEditor->SetSelTextBox(FEditor->Clipboard().Text());
}

void TEditorPopupMenu::DeleteClick(TObject*) {
    if (FEditor) FEditor->ClearSelection();
}

void TEditorPopupMenu::SelAllClick(TObject*) {
    if (FEditor) FEditor->SelectAll();
}

void TEditorPopupMenu::SelModeClick(TObject*) {
    // The check is flipped first and then read as the new mode.
    FSelMode->SetChecked(!FSelMode->Checked());
    if (FEditor) FEditor->SetSelectionMode(FSelMode->Checked() ? smBox : smLine);
}

void TEditorPopupMenu::SetMenu(TObject*) {
    if (!FEditor) return;
    const int selLength = FEditor->GetSelLength();
    const bool writable = !FEditor->ReadOnly();
    const bool clipboardText = FEditor->Clipboard().HasText();
    FUndo->SetEnabled(FEditor->CanUndo() && writable);
    FRedo->SetEnabled(FEditor->CanRedo() && writable);
    // Cut and delete change the text, so they need a writable editor as well as a selection; copy
    // needs the selection alone.
    FCut->SetEnabled(selLength >= 1 && writable);
    FDelete->SetEnabled(selLength >= 1 && writable);
    FCopy->SetEnabled(selLength > 0);
    FPaste->SetEnabled(clipboardText && writable);
    FBoxPaste->SetEnabled(clipboardText && writable);
    FSelAll->SetEnabled(FEditor->GetTextLen() > 0);
    FSelMode->SetChecked(FEditor->SelectionMode() == smBox);
    const TRowMarks marks = FEditor->ScreenStrings().ValidRowMarks();
    // Both submenus show which bookmarks are set. The jump items are only checked, not disabled,
    // for bookmarks that are not set.
    for (int n = 0; n <= 9; ++n) {
        const bool set = marks.Contains(static_cast<TRowMark>(n));
        FMarkSet->Items(n)->SetChecked(set);
        FMarkJump->Items(n)->SetChecked(set);
    }
}
