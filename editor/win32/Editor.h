#pragma once
#include <memory>
#include <string>

#include "editor/EditorCore.h"
#include "editor/win32/EditorWindowDrawing.h"
#include "editor/win32/EditorWindowView.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/StdControlTypes.h"

class TImageList;
class TPopupMenu;
class TStringList;
class TEditorWrapOption;

// One line of an editor was drawn (the piece ARect of it, selected or not).
using TDrawLineEvent = TEvent<TObject*, std::string, int, int, int, TRect&, bool>;
using TSelectionChangeEvent = TEvent<TObject*, bool>;

// The editing control: a window of the framework's custom-control kind (an ANSI window class, so
// typed double-byte characters arrive as their two bytes) that shows one document of the shared
// text model on a character grid. The caret, scroll and selection rules live in the portable
// TEditorCore; this class is the window: it publishes the properties, turns messages into calls
// of the core and lends the core its window through a TEditorWindowView.
class TEditor : public TCustomControl, public TEditorCore {
    TESS_CLASS(TEditor)
public:
    explicit TEditor(TComponent* owner);
    ~TEditor() override;
    // The length of the editor's text is the core's (the control's own asks the window, which
    // answers with this).
    using TEditorCore::GetTextLen;

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TScrollStyle GetScrollBars() const { return static_cast<TScrollStyle>(ScrollBars()); }
    void SetScrollStyle(TScrollStyle value) { SetScrollBars(static_cast<TEditorScrollStyle>(value)); }

    // The published faces of the core's parts and settings.
    TEditorCaret* GetCaret() const { return Caret(); }
    void SetCaret(TEditorCaret* value);
    TEditorImagebar* GetImagebar() const { return Imagebar(); }
    void SetImagebar(TEditorImagebar* value);
    TEditorLeftbar* GetLeftbar() const { return Leftbar(); }
    void SetLeftbar(TEditorLeftbar* value);
    TEditorMargin* GetMargin() const { return Margin(); }
    void SetMargin(TEditorMargin* value);
    TEditorMarks* GetMarks() const { return Marks(); }
    void SetMarks(TEditorMarks* value);
    TEditorRuler* GetRuler() const { return Ruler(); }
    void SetRuler(TEditorRuler* value);
    TEditorSpeed* GetSpeed() const { return Speed(); }
    void SetSpeed(TEditorSpeed* value);
    TEditorViewInfo* GetView() const { return View(); }
    void SetView(TEditorViewInfo* value);
    TEditorWrapOption* GetWrapOption() const;
    void SetWrapOption(TEditorWrapOption* value);
    TStrings* GetLines() const { return Lines(); }
    void SetLines(TStrings* value);
    TFountain* GetFountain() const { return Fountain(); }
    void SetFountainRef(TFountain* value);
    TImageList* ImageDigits() const { return FImageDigits; }
    void SetImageDigits(TImageList* value);
    TImageList* ImageMarks() const { return FImageMarks; }
    void SetImageMarks(TImageList* value);
    TStringList* GetReserveWordList() const;
    void SetReserveWordList(TStringList* value);
    bool GetReadOnly() const { return ReadOnly(); }
    void SetReadOnlyFlag(bool value) { SetReadOnly(value); }
    bool GetWordWrap() const { return WordWrap(); }
    void SetWordWrapFlag(bool value) { SetWordWrap(value); }
    bool GetWantReturns() const { return WantReturns; }
    void SetWantReturns(bool value) { WantReturns = value; }
    bool GetWantTabs() const { return WantTabs; }
    void SetWantTabs(bool value) { WantTabs = value; }
    TEditorHitStyle GetHitStyle() const { return HitStyle(); }
    void SetHitStyleValue(TEditorHitStyle value) { SetHitStyle(value); }
    int GetUndoListMax() const { return UndoListMax(); }
    void SetUndoListMaxValue(int value) { SetUndoListMax(value); }

    // Published events of the control.
    TNotifyEvent OnCaretMoved;
    TNotifyEvent OnChange;
    TDrawLineEvent OnDrawLine;
    TSelectionChangeEvent OnSelectionChange;
    TNotifyEvent OnSelectionModeChange;
    TNotifyEvent OnTopColChange;
    TNotifyEvent OnTopRowChange;

    // Both bases answer these; the window's answer holds.
    using TWinControl::HandleAllocated;
    using TWinControl::Showing;
    using TControl::Height;
    using TControl::Width;
    bool Focused() const override { return TWinControl::Focused(); }
    bool Loading() const override;
    bool Designing() const override { return ComponentState().Contains(TComponentStateFlag::csDesigning); }
    void Loaded() override;

    void DoCaretMoved() override { OnCaretMoved(this); }
    void DoChange() override;
    void DoDrawLine(TEditorRect& rect, int x, int y, const std::string& lineStr, int index, bool selected) override;
    void DoSelectionChange(bool selected) override { OnSelectionChange(this, selected); }
    void DoSelectionModeChange() override { OnSelectionModeChange(this); }
    void DoTopColChange() override { OnTopColChange(this); }
    void DoTopRowChange() override { OnTopRowChange(this); }

    // The editor's own context menu, made for every editor not being designed.
    virtual TPopupMenu* CreatePopupMenu();

    void SendScrollCaret() override;
    TEditorPoint CaretPoint() override;

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandle(const TCreateParams& params) override;
    void CreateHandle() override;
    void Notification(TComponent* component, TOperation operation) override;
    void Paint() override;
    void Dispatch(TMessage& message) override;
    TPersistent* OptionsOwner() override { return this; }

private:
    void WMSetText(TMessage& message);
    void WMGetText(TMessage& message);
    void WMGetTextLength(TMessage& message);
    void WMSetFocus(TMessage& message);
    void WMKillFocus(TMessage& message);
    void WMSize(TMessage& message);
    void WMKeyDown(TMessage& message);
    void WMKeyUp(TMessage& message);
    void WMChar(TMessage& message);
    void WMImeComposition(TMessage& message);
    void WMImeNotify(TMessage& message);
    void WMGetDlgCode(TMessage& message);
    void CMCtl3DChanged(TMessage& message);
    void CMColorChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void EMScrollCaret(TMessage& message);
    // Whether an input message passes while the left button is held or a drag is pending.
    bool PassesWhileHeld(const TMessage& message);

    // ---- the mouse and the scroll bars (EditorMouseMessages.cpp)
    bool DispatchMouseMessage(TMessage& message);
    void ReleaseButtonState() override;
    void WMLButtonDown(TMessage& message);
    void WMLButtonUp(TMessage& message);
    void WMMouseMove(TMessage& message);
    void WMHScroll(TMessage& message);
    void WMVScroll(TMessage& message);

    // ---- the edit control's messages and the clipboard messages (EditorEditMessages.cpp)
    bool DispatchEditMessage(TMessage& message);
    void EMGetSel(TMessage& message);
    void EMSetSel(TMessage& message);
    void EMGetModify(TMessage& message);
    void EMSetModify(TMessage& message);
    void EMGetLineCount(TMessage& message);
    void EMLineIndex(TMessage& message);
    void EMLineLength(TMessage& message);
    void EMGetLine(TMessage& message);
    void EMCanUndo(TMessage& message);
    void EMUndo(TMessage& message);
    void EMLineFromChar(TMessage& message);
    void EMEmptyUndoBuffer(TMessage& message);
    void EMGetFirstVisibleLine(TMessage& message);
    void EMSetReadOnly(TMessage& message);
    void EMPosFromChar(TMessage& message);
    void EMCharFromPos(TMessage& message);
    void WMCut(TMessage& message);
    void WMCopy(TMessage& message);
    void WMClear(TMessage& message);
    void WMPaste(TMessage& message);
    void EMReplaceSel(TMessage& message);

    TEditorWindowView FWindowView{*this};
    TEditorWindowDrawing FWindowDrawing{*this};
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TImageList* FImageDigits = nullptr;
    TImageList* FImageMarks = nullptr;
};

namespace TypeInfos {
inline constexpr TTypeInfo Editor = ClassTypeInfo("TEditor", &TEditor::StaticClass);
inline constexpr const char* EditorHitStyleNames[] = {"hsSelect", "hsDraw", "hsCaret"};
inline constexpr TTypeInfo EditorHitStyle = EnumTypeInfo("TEditorHitStyle", EditorHitStyleNames);
}  // namespace TypeInfos

// Makes TEditor known to the readers of stored descriptions.
void RegisterEditorClasses();
