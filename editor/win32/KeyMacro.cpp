/*
 * Records the key messages that reach a control and plays them back to its window. Recording swaps
 * the control's WindowProc for a method that stores each key message and then passes it to the
 * saved procedure. Playback runs between BeginPlayback, which saves the keyboard state, and
 * EndPlayback, which restores it; each record is sent under its own modifier states. The hooked
 * control is remembered apart from the chosen one, so the hook can follow a change of control or
 * be dropped when the control is freed.
 */
#include "editor/win32/KeyMacro.h"

#include <cstring>

#include "framework/core/Properties.h"
#include "framework/ui/Messages.h"
#include "framework/ui/MessageDialogs.h"

namespace {
constexpr TTypeInfo WinControlRef = ClassTypeInfo("TWinControl", &TWinControl::StaticClass);

std::uint8_t KeyStateByte(int key) { return static_cast<std::uint8_t>(GetKeyState(key) & 0xFF); }

// Puts the key states back however the replayed message ends.
class TKeyboardStateScope {
public:
    // Starts from the current state and replaces just the three modifier entries, so the other
    // keys read as they are now.
    explicit TKeyboardStateScope(const TKeyMacroData& data) {
        GetKeyboardState(FBefore);
        BYTE state[256];
        std::memcpy(state, FBefore, sizeof state);
        state[VK_SHIFT] = data.Shift;
        state[VK_CONTROL] = data.Ctrl;
        state[VK_MENU] = data.Alt;
        SetKeyboardState(state);
    }
    ~TKeyboardStateScope() { SetKeyboardState(FBefore); }
    TKeyboardStateScope(const TKeyboardStateScope&) = delete;
    TKeyboardStateScope& operator=(const TKeyboardStateScope&) = delete;

private:
    BYTE FBefore[256];
};

}  // namespace

const TClassInfo& TKeyMacro::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TKeyMacro::Control, &TKeyMacro::SetControl>("Control", WinControlRef),
    };
    static const TClassInfo info = ClassInfoOf<TKeyMacro>("TKeyMacro", &TCustomKeyMacro::StaticClass(), props);
    return info;
}

TKeyMacro::TKeyMacro(TComponent* owner) : TCustomKeyMacro(owner) {}

TKeyMacro::~TKeyMacro() {
    // Called here because virtual calls made from the base destructor would no longer reach this
    // class's overrides.
    EndForDestruction();
    if (FControl) FControl->RemoveFreeNotification(this);
}

void TKeyMacro::SetControl(TWinControl* value) {
    if (value == FControl) return;
    // Cancelling comes while FControl still names the old control: RestoreOriginalWndProc puts the
    // handling back only where the hooked control is the current one.
    if (!value) CancelRec();
    const bool moving = Status() == TKeyMacroStatus::msRecording;
    // The hook comes off before FControl changes and goes onto the new control afterwards, since
    // both steps work on FControl.
    if (moving) RestoreOriginalWndProc();
    if (FControl) FControl->RemoveFreeNotification(this);
    FControl = value;
    if (FControl) FControl->FreeNotification(this);
    if (moving) SetRecordingWndProc();
}

// A freed control takes its message handling with it: nothing is put back there.
void TKeyMacro::Notification(TComponent* component, TOperation operation) {
    TCustomKeyMacro::Notification(component, operation);
    if (operation != TOperation::opRemove || component != FControl) return;
    // With FHooked null, a later RestoreOriginalWndProc writes nothing into the freed control.
    if (FHooked == FControl) {
        FHooked = nullptr;
        FSavedWndProc = nullptr;
    }
    FControl = nullptr;
}

void TKeyMacro::SetRecordingWndProc() {
    // A second hook would save RecordingWndProc as the original, and it would then call itself
    // without end.
    if (!FControl || FHooked) return;
    FSavedWndProc = FControl->WindowProc;
    FControl->WindowProc = TWndMethod::Of<&TKeyMacro::RecordingWndProc>(this);
    FHooked = FControl;
}

void TKeyMacro::RestoreOriginalWndProc() {
    if (FHooked && FHooked == FControl) FHooked->WindowProc = FSavedWndProc;
    FHooked = nullptr;
    FSavedWndProc = nullptr;
}

void TKeyMacro::RecordingWndProc(TMessage& message) {
    // The copy stays callable if the hook is taken off while this message is handled, which clears
    // FSavedWndProc.
    const TWndMethod saved = FSavedWndProc;
    if (message.Msg == WM_IME_CHAR || message.Msg == CN_KEYDOWN || message.Msg == CN_CHAR) {
        TKeyMacroData data;
        data.Msg = message.Msg;
        data.CharCode = LOWORD(message.WParam);
        data.KeyData = static_cast<std::int32_t>(message.LParam);
        data.Shift = KeyStateByte(VK_SHIFT);
        data.Ctrl = KeyStateByte(VK_CONTROL);
        data.Alt = KeyStateByte(VK_MENU);
        Record(data);
    }
    saved(message);
}

void TKeyMacro::BeginPlayback() {
    GetKeyboardState(FKeyboardState);
    FQuitTaken = false;
}

// The quit taken off the queue while playing is the program's: it goes back once the keys are.
void TKeyMacro::EndPlayback() {
    SetKeyboardState(FKeyboardState);
    if (FQuitTaken) PostQuitMessage(static_cast<int>(FQuitCode));
    FQuitTaken = false;
}

bool TKeyMacro::DispatchOneMessage() {
    MSG msg;
    // An empty queue counts as success; this never waits for a message.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return true;
    if (msg.message == WM_QUIT) {
        FQuitTaken = true;
        FQuitCode = msg.wParam;
        return false;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return true;
}

// The system gives key data as 32 bits: it goes back as the system would send it.
bool TKeyMacro::PlayRecord(const TKeyMacroData& data) {
    if (!FControl) return false;
    TKeyboardStateScope keys(data);
    HWND window = FControl->Handle();
    const WPARAM wParam = data.CharCode;
    // Going through the unsigned type keeps the upper half of a 64-bit LPARAM zero: a KeyData of
    // -1073741823 is sent as 0xC0000001, not sign-extended.
    const LPARAM lParam = static_cast<LPARAM>(static_cast<std::uint32_t>(data.KeyData));
    if (data.Msg == WM_IME_CHAR) {
        SendMessageA(window, WM_IME_CHAR, wParam, lParam);
        // The characters the input-method character made reach the control before the next record.
        return DispatchOneMessage();
    }
    if (data.Msg == CN_KEYDOWN || data.Msg == CN_CHAR) {
        // The control sees the reflected message first, as it would from the message loop. A
        // result of 0 means it did not take the key, so the plain message follows: CN_KEYDOWN -
        // CN_BASE is WM_KEYDOWN.
        if (SendMessageA(window, data.Msg, wParam, lParam) == 0) SendMessageA(window, data.Msg - CN_BASE, wParam, lParam);
    }
    return true;
}

void TKeyMacro::ShowInformation(const std::string& text) {
    MessageDlg(text, TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

void TKeyMacro::ShowError(const std::string& text) {
    MessageDlg(text, TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

void RegisterKeyMacroClasses() { RegisterClasses({&TKeyMacro::StaticClass()}); }
