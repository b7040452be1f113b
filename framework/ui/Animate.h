#pragma once
#include <string>

#include "framework/ui/WinControl.h"

// The clips the system's shell keeps for its own file operations.
enum class TCommonAVI {
    aviNone, aviFindFolder, aviFindFile, aviFindComputer, aviCopyFiles, aviCopyFile, aviRecycleFile,
    aviEmptyRecycle, aviDeleteFile
};
namespace TypeInfos {
extern const TTypeInfo CommonAVI;
}

// The system's animation control playing a silent clip: from a file, a resource of a module (by
// number or name), or one of the shell's common clips. Setting a source closes the clip; Open
// opens it, reading its frame count and size from the clip itself.
class TAnimate : public TWinControl {
    TESS_CLASS(TAnimate)
public:
    explicit TAnimate(TComponent* owner);

    TCommonAVI CommonAVI() const { return FCommonAVI; }
    void SetCommonAVI(TCommonAVI value);
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& value);
    // The module whose resources hold the clip; null for the program's own.
    HINSTANCE ResHandle() const { return FResHandle; }
    void SetResHandle(HINSTANCE value);
    int ResId() const { return FResId; }
    void SetResId(int value);
    const std::string& ResName() const { return FResName; }
    void SetResName(const std::string& value);
    bool Open() const { return FOpen; }
    // Opening a clip that is missing or no clip the control plays raises EInvalidOperation.
    void SetOpen(bool value);
    int FrameCount() const { return FFrameCount; }
    int FrameWidth() const { return FFrameWidth; }
    int FrameHeight() const { return FFrameHeight; }

    // Plays frames `fromFrame` to `toFrame` `count` times (0: until stopped).
    void Play(unsigned short fromFrame, unsigned short toFrame, int count);
    // Stops and shows the first frame.
    void Reset();
    void Seek(short frame);
    void Stop();

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void CheckOpen() const;
    void SourceChanged();
    // The clip's bytes, for its header; empty when the source has none.
    std::string ClipBytes() const;
    bool OpenWindowClip();

    TCommonAVI FCommonAVI = TCommonAVI::aviNone;
    std::string FFileName;
    HINSTANCE FResHandle = nullptr;
    int FResId = 0;
    std::string FResName;
    bool FOpen = false;
    int FFrameCount = 0;
    int FFrameWidth = 0;
    int FFrameHeight = 0;
};
