#include "editor/win32/Editor.h"

#include "editor/EditorScreenStrings.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/EditorPopupMenu.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/StdControlTypes.h"

TEditor::TEditor(TComponent* owner) : TCustomControl(owner), TEditorCore(this, FWindowView) {
    // The text is the document, never the component's name.
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csSetCaption} +
                    TControlStyle{TControlStyleFlag::csOpaque});
    SetBounds(Left(), Top(), 185, 89);
    SetCursor(crIBeam);
    SetTabStop(true);
    CreateEditorParts();
    SetDrawingHost(&FWindowDrawing);
    SetParentColor(false);
    SetColor(clWhite);
    Font()->SetColor(clBlack);
    Font()->SetName("FixedSys");
    if (!Designing()) SetPopupMenu(CreatePopupMenu());
}

TPopupMenu* TEditor::CreatePopupMenu() { return new TEditorPopupMenu(this); }

TEditor::~TEditor() {
    // The window goes first: its last messages still reach a whole editor.
    DestroyHandle();
    DestroyEditorParts();
}

bool TEditor::Loading() const { return ComponentState().Contains(TComponentStateFlag::csLoading); }

void TEditor::Loaded() {
    TCustomControl::Loaded();
    TEditorCore::Loaded();
}

void TEditor::DoChange() {
    const bool edited = ScreenStrings().DrawInfo().NeedUpdate;
    TEditorCore::DoChange();
    if (edited) OnChange(this);
}

void TEditor::DoDrawLine(TEditorRect& rect, int x, int y, const std::string& lineStr, int index, bool selected) {
    TRect piece{rect.Left, rect.Top, rect.Right, rect.Bottom};
    OnDrawLine(this, lineStr, x, y, index, piece, selected);
    rect = {piece.Left, piece.Top, piece.Right, piece.Bottom};
}

void TEditor::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation != TOperation::opRemove || FDestroying) return;
    bool changed = false;
    if (component == Fountain()) {
        FountainFreed();
        changed = true;
    }
    if (component == FImageDigits) {
        FImageDigits = nullptr;
        changed = true;
    }
    if (component == FImageMarks) {
        FImageMarks = nullptr;
        changed = true;
    }
    if (changed) Invalidate();
}

// ---- the window

void TEditor::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    if (FBorderStyle == TBorderStyle::bsSingle) {
        // The system's new-style controls draw a sunken edge for a 3-D single border.
        if (Ctl3D()) params.ExStyle |= WS_EX_CLIENTEDGE;
        else params.Style |= WS_BORDER;
    }
    const TScrollStyle bars = GetScrollBars();
    if (bars == TScrollStyle::ssHorizontal || bars == TScrollStyle::ssBoth) params.Style |= WS_HSCROLL;
    if (bars == TScrollStyle::ssVertical || bars == TScrollStyle::ssBoth) params.Style |= WS_VSCROLL;
    params.WindowClass.style &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
}

void TEditor::CreateWindowHandle(const TCreateParams& params) {
    // The caption enters the document through the editor's own text message.
    TCreateParams untitled = params;
    untitled.Caption.clear();
    TCustomControl::CreateWindowHandle(untitled);
    if (HandleAllocated() && !params.Caption.empty())
        SendMessageA(Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(params.Caption.c_str()));
}

void TEditor::CreateHandle() {
    TCustomControl::CreateHandle();
    InitDrawInfo();
    InitScroll();
    InitMarginBitmaps();
}

void TEditor::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

// ---- messages

bool TEditor::PassesWhileHeld(const TMessage& message) {
    switch (message.Msg) {
        case WM_KEYDOWN:
            if (!SelDragging()) return false;
            if (message.WParam == VK_CONTROL) SetCursorState(mcDraggingCopy);
            if (message.WParam == VK_ESCAPE) CancelSelDrag();
            return true;
        case WM_KEYUP:
            if (!(SelDragging() && message.WParam == VK_CONTROL)) return false;
            SetCursorState(mcDragging);
            return true;
        default:
            // Characters and system keys, double clicks, the other buttons and the wheel.
            if (message.Msg >= WM_CHAR && message.Msg <= 0x0108) return false;
            if (message.Msg >= WM_LBUTTONDBLCLK && message.Msg <= WM_MOUSEWHEEL) return false;
            return true;
    }
}

void TEditor::WndProc(TMessage& message) {
    const bool held = ControlState().Contains(TControlStateFlag::csLButtonDown) || SelDragState() != sdNone;
    if (held && !FDestroying && !PassesWhileHeld(message)) return;
    TCustomControl::WndProc(message);
}

void TEditor::DefaultHandler(TMessage& message) {
    TCustomControl::DefaultHandler(message);
    if (!HandleAllocated() || ComponentState().Contains(TComponentStateFlag::csDesigning) || Focused()) return;
    switch (message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: SetFocus(); break;
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            if (message.WParam == HTCLIENT) SetFocus();
            break;
        default: break;
    }
}

void TEditor::Dispatch(TMessage& message) {
    static const TMessageEntry<TEditor> table[] = {
        {WM_SETTEXT, &TEditor::WMSetText},         {WM_GETTEXT, &TEditor::WMGetText},
        {WM_GETTEXTLENGTH, &TEditor::WMGetTextLength}, {WM_SETFOCUS, &TEditor::WMSetFocus},
        {WM_KILLFOCUS, &TEditor::WMKillFocus},     {WM_SIZE, &TEditor::WMSize},
        {WM_KEYDOWN, &TEditor::WMKeyDown},         {WM_KEYUP, &TEditor::WMKeyUp},
        {CM_CTL3DCHANGED, &TEditor::CMCtl3DChanged}, {EM_SCROLLCARET, &TEditor::EMScrollCaret},
        {WM_CHAR, &TEditor::WMChar},               {WM_IME_COMPOSITION, &TEditor::WMImeComposition},
        {WM_IME_NOTIFY, &TEditor::WMImeNotify},    {WM_GETDLGCODE, &TEditor::WMGetDlgCode},
        {CM_COLORCHANGED, &TEditor::CMColorChanged}, {CM_FONTCHANGED, &TEditor::CMFontChanged},
    };
    if (FDestroying) {
        TCustomControl::Dispatch(message);
        return;
    }
    if (!DispatchTo(this, table, message) && !DispatchMouseMessage(message) && !DispatchEditMessage(message))
        TCustomControl::Dispatch(message);
}

void TEditor::WMSetFocus(TMessage& message) {
    TCustomControl::Dispatch(message);
    FocusGained();
}

void TEditor::WMKillFocus(TMessage& message) {
    FocusLost();
    TCustomControl::Dispatch(message);
}

void TEditor::WMSize(TMessage& message) {
    TCustomControl::Dispatch(message);
    InitView();
}

void TEditor::SendScrollCaret() {
    if (HandleAllocated()) SendMessageA(Handle(), EM_SCROLLCARET, 0, 0);
}

TEditorPoint TEditor::CaretPoint() {
    POINT point{};
    if (Focused() && GetCaretPos(&point)) return {point.x, point.y};
    return TEditorCore::CaretPoint();
}

void TEditor::EMScrollCaret(TMessage& message) {
    // A caret out of sight comes to a third of the view from its top or left edge.
    if (Row() < TopRow() || Row() >= TopRow() + VisibleRowCount()) SetTopRow(Row() - VisibleRowCount() / 3);
    if (Col() < TopCol() || Col() >= TopCol() + VisibleColCount()) SetTopCol(Col() - VisibleColCount() / 3);
    message.Result = 0;
}

void TEditor::CMCtl3DChanged(TMessage& message) {
    if (FBorderStyle == TBorderStyle::bsSingle) RecreateWnd();
    TCustomControl::Dispatch(message);
}
