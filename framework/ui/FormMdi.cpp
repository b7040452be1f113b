#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/Screen.h"
#include "framework/ui/UiErrors.h"

namespace {

// The identifiers the MDI client gives its children start here, above any menu command.
constexpr UINT FirstMDIChildId = 0xFF00;

}  // namespace

// The frame's default processing is the system's frame procedure, which needs the client window.
// Its sizing of the client is left out: the form places the client beside its aligned controls.
LRESULT CALLBACK TCustomForm::MDIFrameDefWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* form = dynamic_cast<TCustomForm*>(FindControl(window));
    if (!form || !form->FClientHandle || msg == WM_SIZE) return DefWindowProcA(window, msg, wParam, lParam);
    return DefFrameProcA(window, form->FClientHandle, msg, wParam, lParam);
}

// A child lives in the client window of the main form, which must be an MDI form.
void TCustomForm::SetMDIChildParams(TCreateParams& params) {
    TForm* frame = Application ? Application->MainForm() : nullptr;
    if (!frame || frame->FormStyle() != TFormStyle::fsMDIForm || !frame->ClientHandle())
        throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
    params.ExStyle |= WS_EX_MDICHILD;
    params.WndParent = frame->ClientHandle();
    params.WindowClass.lpfnWndProc = DefMDIChildProcA;
}

void TCustomForm::CreateClientWindow() {
    CLIENTCREATESTRUCT client{};
    client.idFirstChild = FirstMDIChildId;
    const TRect rect = ClientRect();
    FClientHandle = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                    WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL,
                                    rect.Left, rect.Top, rect.Width(), rect.Height(), Handle(), nullptr,
                                    GetModuleHandleA(nullptr), &client);
    if (!FClientHandle) throw Exception("Error creating the MDI client window of '" + Name() + "'");
    Realign();
}

// The children's windows go down with the client window; their forms hear of it first, so each
// can make its window again in a new frame.
void TCustomForm::DestroyMDIChildWindows() {
    if (!FClientHandle) return;
    for (int i = Screen->CustomFormCount() - 1; i >= 0; --i) {
        TCustomForm* form = Screen->CustomForms(i);
        if (form->HandleAllocated() && GetParent(form->Handle()) == FClientHandle) form->DestroyHandle();
    }
}

void TCustomForm::AlignControls(TControl* control, TRect& rect) {
    TScrollingWinControl::AlignControls(control, rect);
    if (FClientHandle)
        SetWindowPos(FClientHandle, nullptr, rect.Left, rect.Top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

TForm* TCustomForm::ActiveMDIChild() const {
    if (!FClientHandle) return nullptr;
    auto active = reinterpret_cast<HWND>(SendMessageA(FClientHandle, WM_MDIGETACTIVE, 0, 0));
    return dynamic_cast<TForm*>(FindControl(active));
}

void TForm::SendToClient(UINT message, WPARAM wParam, LPARAM lParam) {
    if (FormStyle() == TFormStyle::fsMDIForm && ClientHandle()) SendMessageA(ClientHandle(), message, wParam, lParam);
}

void TForm::ArrangeIcons() { SendToClient(WM_MDIICONARRANGE, 0, 0); }

void TForm::Cascade() { SendToClient(WM_MDICASCADE, 0, 0); }

void TForm::Tile() {
    SendToClient(WM_MDITILE, FTileMode == TTileMode::tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, 0);
}

void TForm::Next() { SendToClient(WM_MDINEXT, 0, 0); }

void TForm::Previous() { SendToClient(WM_MDINEXT, 0, 1); }
