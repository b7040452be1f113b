/*
 * Records keystrokes into a list, replays them, and saves or loads them as text. FStatus steers it
 * all: a recording or a load ends in msWaiting, the one state from which Execute starts, and
 * playback passes through msRunning and back. SetStatus announces each change through OnChange, so
 * handlers can run in the middle of these methods and alter the state. Clearing leads to msNone.
 */
#include "editor/CustomKeyMacro.h"

#include "editor/KeyMacroText.h"
#include "framework/core/FileStream.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"

const TClassInfo& TCustomKeyMacro::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomKeyMacro::ShowDialog, &TCustomKeyMacro::SetShowDialog>("ShowDialog", TypeInfos::Boolean, 0),
        Property<&TCustomKeyMacro::OnChange, &TCustomKeyMacro::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info =
        ClassInfoOf<TCustomKeyMacro>("TCustomKeyMacro", &TComponent::StaticClass(), props);
    return info;
}

TCustomKeyMacro::TCustomKeyMacro(TComponent* owner) : TComponent(owner) {}

TCustomKeyMacro::~TCustomKeyMacro() = default;

// Destroying comes first: once csDestroying is set, SetStatus no longer calls OnChange, so ending
// a recording or playback here does not reach handlers of a component that is going away.
void TCustomKeyMacro::EndForDestruction() {
    Destroying();
    if (FStatus == TKeyMacroStatus::msRecording) EndRec();
    if (FStatus == TKeyMacroStatus::msRunning) CancelExe();
}

void TCustomKeyMacro::SetStatus(TKeyMacroStatus value) {
    FStatus = value;
    if (!ComponentState().Contains(TComponentStateFlag::csDestroying)) DoChange();
}

void TCustomKeyMacro::DoChange() { OnChange(this); }

void TCustomKeyMacro::BeginRec() {
    // Without a control there is nothing to record from, and starting during a recording or
    // playback would clear the records in use.
    if (!HasControl() || FStatus == TKeyMacroStatus::msRecording || FStatus == TKeyMacroStatus::msRunning) return;
    FMacroData.Clear();
    SetStatus(TKeyMacroStatus::msRecording);
    SetRecordingWndProc();
}

void TCustomKeyMacro::EndRec() {
    if (FStatus != TKeyMacroStatus::msRecording) return;
    SetStatus(TKeyMacroStatus::msWaiting);
    RestoreOriginalWndProc();
}

void TCustomKeyMacro::CancelRec() {
    if (FStatus != TKeyMacroStatus::msRecording) return;
    // EndRec gives the control its window procedure back before the records are dropped. Handlers
    // therefore see msWaiting first and msNone after it.
    EndRec();
    FMacroData.Clear();
    SetStatus(TKeyMacroStatus::msNone);
}

void TCustomKeyMacro::Execute() {
    if (FStatus != TKeyMacroStatus::msWaiting || !HasControl() || FMacroData.Count() == 0) return;
    BeginPlayback();
    try {
        SetStatus(TKeyMacroStatus::msRunning);
        // A handler may load or clear the records while they play: play the ones started with.
        const std::vector<TKeyMacroData> records = FMacroData.All();
        for (const TKeyMacroData& data : records) {
            // A replayed key may have freed the control (a key that closes its page or form).
            if (!HasControl() || !PlayRecord(data)) break;
            // CancelExe, called by a handler or a replayed key, changes only the status; this
            // check notices it after each record. Cancelled during the second of five records, the
            // third is not played.
            if (FStatus != TKeyMacroStatus::msRunning) {
                if (FShowDialog) ShowInformation("Cancel Execute " + Name());
                break;
            }
        }
    } catch (...) {
        // Playback must be closed and the status reset on this path as well, or the macro would
        // stay in msRunning and refuse both Execute and BeginRec.
        EndPlayback();
        SetStatus(TKeyMacroStatus::msWaiting);
        throw;
    }
    EndPlayback();
    SetStatus(TKeyMacroStatus::msWaiting);
}

void TCustomKeyMacro::CancelExe() {
    if (FStatus == TKeyMacroStatus::msRunning) SetStatus(TKeyMacroStatus::msWaiting);
}

void TCustomKeyMacro::Clear() {
    // An active recording or playback is ended first, so that the window procedure is restored and
    // the loop in Execute stops.
    if (FStatus == TKeyMacroStatus::msRecording) EndRec();
    if (FStatus == TKeyMacroStatus::msRunning) CancelExe();
    SetStatus(TKeyMacroStatus::msNone);
    FMacroData.Clear();
}

void TCustomKeyMacro::MacroDataToStream(TStream& stream) {
    const std::string text = KeyMacroText(FMacroData);
    stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

void TCustomKeyMacro::StreamToMacroData(TStream& stream) {
    Clear();
    // Takes what lies between the current position and the end, so a macro may follow other data
    // in a stream but must be the last thing in it.
    std::string text(static_cast<std::size_t>(stream.Size() - stream.Position()), '\0');
    stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    ReadKeyMacroText(text, FMacroData);
}

void TCustomKeyMacro::SaveToStream(TStream& stream) { MacroDataToStream(stream); }

void TCustomKeyMacro::SaveToFile(const std::string& fileName) {
    // The text is complete in memory before the file is written, so a failure while producing it
    // leaves an existing file as it was.
    TMemoryStream stream;
    SaveToStream(stream);
    stream.SaveToFile(fileName);
}

// Records read before the error are thrown away, so a failed load leaves an empty macro. The
// result is always false, for callers to pass on.
bool TCustomKeyMacro::LoadFailed() {
    Clear();
    if (FShowDialog) ShowError("Invalid data loaded." + Name());
    return false;
}

bool TCustomKeyMacro::LoadFromStream(TStream& stream) {
    try {
        StreamToMacroData(stream);
    } catch (const Exception&) {
        return LoadFailed();
    }
    SetStatus(TKeyMacroStatus::msWaiting);
    return true;
}

bool TCustomKeyMacro::LoadFromFile(const std::string& fileName) {
    try {
        TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
        // A text that cannot be read is already handled inside this call and comes back as false;
        // the catch below serves an Exception raised while opening the file.
        return LoadFromStream(stream);
    } catch (const Exception&) {
        return LoadFailed();
    }
}
