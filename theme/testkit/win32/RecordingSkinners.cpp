/*
 * Subclasses a window just far enough to answer the skinned question and notice its end, and logs
 * the calls made on the way. While a factory lives, Recorder points at it, and TakeOver and
 * InitSkin append their records there. The static window procedure finds its skinner through a
 * window property.
 */
#include "theme/testkit/win32/RecordingSkinners.h"

#include "theme/data/win32/SkinManage.h"

namespace {
constexpr const char* SkinnerProperty = "TessRecordingSkinner";
TRecordingSkinnerFactory* Recorder = nullptr;
}  // namespace

const TClassInfo& TRecordingFormSkinner::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TRecordingFormSkinner>("TRecordingFormSkinner", &TFormSkinner::StaticClass());
    return info;
}

TRecordingFormSkinner::~TRecordingFormSkinner() { UnSubclass(); }

void TRecordingFormSkinner::TakeOver(TSkinData* skinData) {
    SkinData = skinData;
    // The property has to be in place before the procedure is swapped, because Procedure looks the
    // skinner up through it.
    SetPropA(WindowHandle, SkinnerProperty, this);
    FOriginal = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(WindowHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TRecordingFormSkinner::Procedure)));
    if (Recorder) Recorder->Forms.push_back({WindowHandle, WindowName, skinData, Form != nullptr});
}

void TRecordingFormSkinner::InitTform(TSkinData* skinData, TControl* form) {
    // Set before TakeOver, which derives the record's ForForm from it.
    Form = form;
    Calls.push_back("InitTform");
    TakeOver(skinData);
}

void TRecordingFormSkinner::InitDlg(TSkinData* skinData) {
    Calls.push_back("InitDlg");
    TakeOver(skinData);
}

void TRecordingFormSkinner::UnSubclass() {
    // FOriginal doubles as the mark of a taken window, so the destructor's call does nothing after
    // WM_NCDESTROY has already given the window back.
    if (!FOriginal) return;
    Calls.push_back("UnSubclass");
    if (IsWindow(WindowHandle)) {
        SetWindowLongPtrA(WindowHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FOriginal));
        RemovePropA(WindowHandle, SkinnerProperty);
    }
    FOriginal = nullptr;
}

void TRecordingFormSkinner::AddControlh(HWND control) {
    Calls.push_back("AddControlh");
    TakenIn.push_back(control);
}

LRESULT CALLBACK TRecordingFormSkinner::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<TRecordingFormSkinner*>(GetPropA(window, SkinnerProperty));
    // Copied now because UnSubclass clears FOriginal, and WM_NCDESTROY must still reach the
    // original procedure afterwards.
    WNDPROC original = self ? self->FOriginal : nullptr;
    if (!original) return DefWindowProcA(window, message, wParam, lParam);
    if (message == SkinIsSkinnedMessage) return 1;
    if (message == WM_NCDESTROY) {
        // The window goes: give it back and wait for the manager's sweep.
        self->UnSubclass();
        self->SkinState = 6;
    }
    return CallWindowProcA(original, window, message, wParam, lParam);
}

void TRecordingMenuSkinner::InitSkin(HWND window, TSkinData* skinData, int kind) {
    WindowHandle = window;
    if (Recorder) Recorder->Menus.push_back({window, skinData, kind, FrameworkMenu});
}

TRecordingSkinnerFactory::TRecordingSkinnerFactory() : FPrevious(SkinnerFactory()) {
    SetSkinnerFactory(this);
    Recorder = this;
}

TRecordingSkinnerFactory::~TRecordingSkinnerFactory() {
    SetSkinnerFactory(FPrevious);
    Recorder = nullptr;
}

TFormSkinner* TRecordingSkinnerFactory::CreateFormSkinner(TComponent* owner) { return new TRecordingFormSkinner(owner); }

TMenuSkinner* TRecordingSkinnerFactory::CreateMenuSkinner() { return new TRecordingMenuSkinner(); }

const TSkinnerRecord* TRecordingSkinnerFactory::LastFor(HWND window) const {
    // Searches from the newest record back. The pointer aims into Forms, so it holds only until
    // another record is added.
    for (auto it = Forms.rbegin(); it != Forms.rend(); ++it)
        if (it->Window == window) return &*it;
    return nullptr;
}
