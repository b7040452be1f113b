#pragma once
#include "editor/CustomKeyMacro.h"
#include "framework/ui/WinApi.h"
#include "framework/ui/WinControl.h"

// The keyboard-macro recorder on a windowed control. Recording puts RecordingWndProc in front of
// the control's message handling, where the keys the message loop reflects to the focused control
// (CN_KEYDOWN, CN_CHAR) and the input method's characters (WM_IME_CHAR) pass; playback sends the
// records to the control's window with the recorded Shift, Ctrl and Alt states.
class TKeyMacro : public TCustomKeyMacro {
    TESS_CLASS(TKeyMacro)
public:
    explicit TKeyMacro(TComponent* owner);
    ~TKeyMacro() override;

    TWinControl* Control() const { return FControl; }
    // While recording the recording moves to the new control; none cancels it.
    virtual void SetControl(TWinControl* value);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    bool HasControl() const override { return FControl != nullptr; }
    void SetRecordingWndProc() override;
    void RestoreOriginalWndProc() override;
    virtual void RecordingWndProc(TMessage& message);
    void BeginPlayback() override;
    void EndPlayback() override;
    bool PlayRecord(const TKeyMacroData& data) override;
    void ShowInformation(const std::string& text) override;
    void ShowError(const std::string& text) override;

private:
    // Hands the next queued message on; false when it was the quit message.
    bool DispatchOneMessage();

    TWinControl* FControl = nullptr;
    // The control whose handling the recorder stands in front of, and what it put aside there.
    TWinControl* FHooked = nullptr;
    TWndMethod FSavedWndProc;
    BYTE FKeyboardState[256] = {};
    bool FQuitTaken = false;
    WPARAM FQuitCode = 0;
};

namespace TypeInfos {
inline constexpr TTypeInfo KeyMacro = ClassTypeInfo("TKeyMacro", &TKeyMacro::StaticClass);
}  // namespace TypeInfos

// Makes TKeyMacro known to the readers of stored descriptions.
void RegisterKeyMacroClasses();
