#pragma once
#include <string>

#include "editor/KeyMacroData.h"
#include "framework/core/Component.h"
#include "framework/core/Method.h"
#include "framework/core/Stream.h"

enum class TKeyMacroStatus { msNone, msRecording, msWaiting, msRunning };

// A keyboard-macro recorder without its window: the status and its moves, the records, and the
// macro files. How keys are caught from a control, replayed into it and how messages reach the
// user is the platform side's (TKeyMacro); the operations below call it through the protected
// virtual members.
class TCustomKeyMacro : public TComponent {
    TESS_CLASS(TCustomKeyMacro)
public:
    explicit TCustomKeyMacro(TComponent* owner);
    ~TCustomKeyMacro() override;

    TKeyMacroStatus Status() const { return FStatus; }
    bool ShowDialog() const { return FShowDialog; }
    void SetShowDialog(bool value) { FShowDialog = value; }
    const TKeyMacroDataList& MacroData() const { return FMacroData; }
    TNotifyEvent OnChange;

    // Each does nothing when the status does not allow it.
    virtual void BeginRec();
    virtual void EndRec();
    virtual void CancelRec();
    virtual void Execute();
    virtual void CancelExe();
    virtual void Clear();

    // Writing raises the file or stream error; an existing file is replaced only by a complete
    // new one.
    virtual void SaveToFile(const std::string& fileName);
    virtual void SaveToStream(TStream& stream);
    // False when the file cannot be read or holds a line that is not a record: then nothing is
    // recorded, the status is msNone and, with ShowDialog, the user is told.
    virtual bool LoadFromFile(const std::string& fileName);
    virtual bool LoadFromStream(TStream& stream);

protected:
    virtual void SetStatus(TKeyMacroStatus value);
    virtual void DoChange();
    virtual void MacroDataToStream(TStream& stream);
    // Raises on a read error or on a line that is not a record.
    virtual void StreamToMacroData(TStream& stream);

    // The platform side. A control to record from and play into is set.
    virtual bool HasControl() const = 0;
    virtual void SetRecordingWndProc() = 0;
    virtual void RestoreOriginalWndProc() = 0;
    // Around a whole playback: the keyboard state is saved before and put back after.
    virtual void BeginPlayback() = 0;
    virtual void EndPlayback() = 0;
    // Replays one record; false stops the playback without a word (the program is quitting).
    virtual bool PlayRecord(const TKeyMacroData& data) = 0;
    virtual void ShowInformation(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;

    // A message the control received while recording.
    void Record(const TKeyMacroData& data) { FMacroData.Add(data); }
    // The destructor of the platform side calls this first, while its own operations still run.
    void EndForDestruction();

private:
    bool LoadFailed();

    TKeyMacroDataList FMacroData;
    TKeyMacroStatus FStatus = TKeyMacroStatus::msNone;
    bool FShowDialog = false;
};
