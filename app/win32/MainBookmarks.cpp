// The bookmarks of the active page (the popup menu of the tabs) and the recent-file items of the
// file menu.
#include <utility>

#include "app/win32/MainForm.h"
#include "app/win32/MainTexts.h"
#include "editor/EditorScreenStrings.h"
#include "editor/win32/Editor.h"
#include "framework/core/FileNames.h"
#include "framework/core/Properties.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/MessageDialogs.h"
#include "widgets/win32/CutePageControl.h"

namespace {

// Gives null when no component has the name or it is no menu item; callers skip such items.
TMenuItem* MenuItemNamed(TForm1& form, const std::string& name) {
    return dynamic_cast<TMenuItem*>(form.FindComponent(name));
}

}  // namespace

// The mark goes on the caret's row. The number is cast straight to TRowMark, so that enumeration
// must number its bookmarks 0 to 9, as PMenu1Popup also assumes.
void TForm1::SetBookmark(int mark) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor) return;
    if (editor->CanFocus()) editor->SetFocus();
    editor->PutRowMark(editor->Row(), static_cast<TRowMark>(mark));
}

void TForm1::GoToBookmark(int mark) {
    if (TEditor* editor = ActiveInfo().Editor) editor->GotoRowMark(static_cast<TRowMark>(mark));
}

// Recomputes all the ticks at each popup, since the marks belong to the active page's editor. If
// only mark 3 is set, mnSetSiori3 and mnGoSiori3 are ticked and the rest unticked; with no editor
// the empty set unticks all twenty.
void TForm1::PMenu1Popup(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    const TRowMarks marks = editor ? editor->List().ValidRowMarks() : TRowMarks();
    for (int mark = 0; mark < 10; ++mark) {
        const bool present = marks.Contains(static_cast<TRowMark>(mark));
        if (TMenuItem* item = MenuItemNamed(*this, "mnSetSiori" + std::to_string(mark))) item->SetChecked(present);
        if (TMenuItem* item = MenuItemNamed(*this, "mnGoSiori" + std::to_string(mark))) item->SetChecked(present);
    }
}

// The list is changed first because the refresh builds the captions from it.
void TForm1::AddRecentFile(const std::string& path) {
    RecentFiles.Add(path);
    RefreshRecentFileItems();
}

// Items of empty entries keep what they show.
void TForm1::RefreshRecentFileItems() {
    // Entries count from 0 but the menu items from 1: entry 0 is shown by mnReOpen1.
    for (int i = 0; i < TRecentFiles::Count; ++i) {
        if (RecentFiles[i].empty()) continue;
        TMenuItem* item = MenuItemNamed(*this, "mnReOpen" + std::to_string(i + 1));
        if (!item) continue;
        // The caption is also the only place edtDummyClick gets the path from, so
        // RecentFileCaption and RecentFileOfCaption must stay inverses of each other.
        item->SetCaption(RecentFileCaption(i, RecentFiles[i]));
        item->OnClick.Bind<&TForm1::edtDummyClick>(this);
        item->SetVisible(true);
    }
}

void TForm1::edtDummyClick(TObject* sender) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    const std::string path = RecentFileOfCaption(item->Caption());
    // A missing file only brings a warning; its entry stays in the list and the active page is
    // untouched.
    if (!FileExists(path)) {
        MessageDlg(RecentFileMissing, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return;
    }
    // Unlike opening through the dialog, an unmodified page with text is replaced; only
    // unsaved text gets a page of its own.
    TEditor* editor = ActiveInfo().Editor;
    // An unmodified page of 500 lines is reused, and so is a modified one with no lines; a
    // modified page with one line or more makes a new page. If that page is refused, nothing is
    // loaded.
    if (PageCount == 0 || !editor || (editor->Modified() && editor->Lines()->Count() > 0)) {
        if (!NewPage()) return;
    }
    // Fetched only after NewPage, which may have changed the active page.
    EDITOR_INFO& info = ActiveInfo();
    // Never asks for the code: a read setting of 1 detects it, any other value reads the bytes
    // unconverted. On failure the page keeps its former path and title, and PageLoaded then works
    // from those.
    LoadFileIntoPage(info, path, CodeSettings.ReadCharCode == 1, CodeSettings.ReadLineCode == 1, false);
    PageLoaded(info);
    edtDummyChange(sender);
}

std::span<const TMethodEntry> BookmarkAndRecentHandlers() {
    // Static because the returned span only points at the table; a plain local array would be gone
    // on return. Each bookmark number appears twice, as template argument and in the name, and the
    // compiler does not check that they agree.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::PMenu1Popup>("PMenu1Popup"),
        PublishedMethod<&TForm1::File1Click>("File1Click"),
        PublishedMethod<&TForm1::edtDummyClick>("edtDummyClick"),
        PublishedMethod<&TForm1::mnSetSioriClick<0>>("mnSetSiori0Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<1>>("mnSetSiori1Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<2>>("mnSetSiori2Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<3>>("mnSetSiori3Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<4>>("mnSetSiori4Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<5>>("mnSetSiori5Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<6>>("mnSetSiori6Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<7>>("mnSetSiori7Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<8>>("mnSetSiori8Click"),
        PublishedMethod<&TForm1::mnSetSioriClick<9>>("mnSetSiori9Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<0>>("mnGoSiori0Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<1>>("mnGoSiori1Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<2>>("mnGoSiori2Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<3>>("mnGoSiori3Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<4>>("mnGoSiori4Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<5>>("mnGoSiori5Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<6>>("mnGoSiori6Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<7>>("mnGoSiori7Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<8>>("mnGoSiori8Click"),
        PublishedMethod<&TForm1::mnGoSioriClick<9>>("mnGoSiori9Click"),
    };
    return methods;
}
