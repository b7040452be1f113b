#pragma once
#include <string>

#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"

class TEditor;

// The editor's own right-click menu: bookmarks 0-9, undo and redo, the clipboard, box paste,
// delete, select all and the box selection mode. The states of its items are worked out each
// time it opens.
class TEditorPopupMenu : public TPopupMenu {
    TESS_CLASS(TEditorPopupMenu)
public:
    // An editor as owner is the editor the menu serves.
    explicit TEditorPopupMenu(TComponent* owner);

    TEditor* Editor() const { return FEditor; }
    void SetEditor(TEditor* editor) { FEditor = editor; }

    TMenuItem* MarkSetMenu() const { return FMarkSet; }
    TMenuItem* MarkJumpMenu() const { return FMarkJump; }
    TMenuItem* UndoItem() const { return FUndo; }
    TMenuItem* RedoItem() const { return FRedo; }
    TMenuItem* CutItem() const { return FCut; }
    TMenuItem* CopyItem() const { return FCopy; }
    TMenuItem* PasteItem() const { return FPaste; }
    TMenuItem* BoxPasteItem() const { return FBoxPaste; }
    TMenuItem* DeleteItem() const { return FDelete; }
    TMenuItem* SelAllItem() const { return FSelAll; }
    TMenuItem* SelModeItem() const { return FSelMode; }

    virtual void SetMarkClick(TObject* sender);
    virtual void GotoMarkClick(TObject* sender);
    virtual void UndoClick(TObject* sender);
    virtual void RedoClick(TObject* sender);
    virtual void CutClick(TObject* sender);
    virtual void CopyClick(TObject* sender);
    virtual void PasteClick(TObject* sender);
    virtual void BoxPasteClick(TObject* sender);
    virtual void DeleteClick(TObject* sender);
    virtual void SelAllClick(TObject* sender);
    virtual void SelModeClick(TObject* sender);
    // Runs as the menu opens: enables and checks the items for the editor's state.
    virtual void SetMenu(TObject* sender);

protected:
    // An item with a caption, a shortcut given as its text ("" for none), a tag and a click.
    virtual TMenuItem* CreateMenuItem(const std::string& caption, const std::string& shortCut, int tag,
                                      TNotifyEvent onClick);

private:
    TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, const std::string& shortCut,
                       TNotifyEvent onClick, bool enabled = false);
    TMenuItem* AddMarkMenu(const std::string& caption, const std::string& shortCutPrefix, TNotifyEvent onClick);

    TEditor* FEditor = nullptr;
    TMenuItem* FMarkSet = nullptr;
    TMenuItem* FMarkJump = nullptr;
    TMenuItem* FUndo = nullptr;
    TMenuItem* FRedo = nullptr;
    TMenuItem* FCut = nullptr;
    TMenuItem* FCopy = nullptr;
    TMenuItem* FPaste = nullptr;
    TMenuItem* FBoxPaste = nullptr;
    TMenuItem* FDelete = nullptr;
    TMenuItem* FSelAll = nullptr;
    TMenuItem* FSelMode = nullptr;
};

namespace TypeInfos {
inline constexpr TTypeInfo EditorPopupMenu = ClassTypeInfo("TEditorPopupMenu", &TEditorPopupMenu::StaticClass);
}  // namespace TypeInfos
