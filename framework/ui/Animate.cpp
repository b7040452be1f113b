/*
 * Plays clips through the system's animation control, taking them from the shell, a file or a
 * module's resources. The source setters close the open clip and clear the competing sources;
 * opening then reads the clip's header for the frame count and size and has the window load the
 * same source. FOpen remembers the wish across windows: CreateWnd opens the clip again in a new
 * one. Play, Seek and Stop raise an error while no clip is open.
 */
#include "framework/ui/Animate.h"

#include <commctrl.h>

#include <fstream>
#include <iterator>

#include "framework/core/Properties.h"
#include "framework/ui/AviHeader.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/UiErrors.h"

namespace {
// Names, resource numbers and TCommonAVI share one order; a value's position is the index into
// each.
constexpr const char* CommonAVINames[] = {"aviNone",     "aviFindFolder",  "aviFindFile",     "aviFindComputer", "aviCopyFiles",
                                          "aviCopyFile", "aviRecycleFile", "aviEmptyRecycle", "aviDeleteFile"};
// The shell's resource numbers of its clips, in the order of TCommonAVI.
constexpr int CommonAVIIds[] = {0, 150, 151, 152, 160, 161, 162, 163, 164};

HINSTANCE ShellModule() {
    // Loaded once and kept: the control may play from it as long as the program runs.
    static const HINSTANCE shell = LoadLibraryA("shell32.dll");
    return shell;
}

// A resource's bytes, which stay loaded with their module.
std::string ResourceBytes(HINSTANCE module, LPCSTR name) {
    // Each step runs only if the one before it succeeded, so a missing resource ends as an empty
    // string.
    HRSRC resource = FindResourceA(module, name, "AVI");
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    // The length is given explicitly because clip data contains zero bytes, at which a plain C
    // string would end.
    return data ? std::string(static_cast<const char*>(data), SizeofResource(module, resource)) : std::string();
}
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo CommonAVI = EnumTypeInfo("TCommonAVI", CommonAVINames);
}

const TClassInfo& TAnimate::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TAnimate::CommonAVI, &TAnimate::SetCommonAVI>("CommonAVI", TypeInfos::CommonAVI, 0),
        Property<&TAnimate::FileName, &TAnimate::SetFileName>("FileName", TypeInfos::String),
        Property<&TAnimate::Open, &TAnimate::SetOpen>("Open", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TAnimate>("TAnimate", &TWinControl::StaticClass(), props);
    return info;
}

TAnimate::TAnimate(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 100, 80); }

void TAnimate::CreateParams(TCreateParams& params) {
    // The control's class has to be registered before CreateSubClass builds on it.
    InitCommonControlClasses(ICC_ANIMATE_CLASS);
    TWinControl::CreateParams(params);
    CreateSubClass(params, ANIMATE_CLASSA);
}

void TAnimate::CreateWnd() {
    TWinControl::CreateWnd();
    // A clip that no longer opens in the new window clears FOpen quietly, where SetOpen would
    // throw.
    if (FOpen && !OpenWindowClip()) FOpen = false;
}

// A new source closes the clip that was open.
void TAnimate::SourceChanged() { SetOpen(false); }

// aviNone leaves a file or resource source in place, while a shell clip clears them.
void TAnimate::SetCommonAVI(TCommonAVI value) {
    SourceChanged();
    FCommonAVI = value;
    if (value != TCommonAVI::aviNone) {
        FFileName.clear();
        FResId = 0;
        FResName.clear();
    }
}

void TAnimate::SetFileName(const std::string& value) {
    SourceChanged();
    FFileName = value;
    FCommonAVI = TCommonAVI::aviNone;
    FResId = 0;
    FResName.clear();
}

// The resource number and name stay, so the same one is then looked up in the new module.
void TAnimate::SetResHandle(HINSTANCE value) {
    SourceChanged();
    FResHandle = value;
}

void TAnimate::SetResId(int value) {
    SourceChanged();
    FResId = value;
    FResName.clear();
    FFileName.clear();
    FCommonAVI = TCommonAVI::aviNone;
}

void TAnimate::SetResName(const std::string& value) {
    SourceChanged();
    FResName = value;
    FResId = 0;
    FFileName.clear();
    FCommonAVI = TCommonAVI::aviNone;
}

// The sources are tried in a fixed order: shell clip, file, resource number, resource name.
// OpenWindowClip follows the same order, and the two must stay alike, or the frame data would
// describe another clip than the one playing.
std::string TAnimate::ClipBytes() const {
    if (FCommonAVI != TCommonAVI::aviNone)
        return ResourceBytes(ShellModule(), MAKEINTRESOURCEA(CommonAVIIds[static_cast<int>(FCommonAVI)]));
    if (!FFileName.empty()) {
        std::ifstream file(FFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    HINSTANCE module = FResHandle ? FResHandle : GetModuleHandleA(nullptr);
    if (FResId) return ResourceBytes(module, MAKEINTRESOURCEA(FResId));
    if (!FResName.empty()) return ResourceBytes(module, FResName.c_str());
    return {};
}

// Reads the clip's frames and hands the clip to the window; false when either fails.
bool TAnimate::OpenWindowClip() {
    TAviFrames frames;
    // The header is read before the window is touched, so an unreadable clip fails without a
    // message to the control.
    if (!ReadAviFrames(ClipBytes(), frames)) return false;
    WPARAM module = 0;
    LPARAM name = 0;
    if (FCommonAVI != TCommonAVI::aviNone) {
        module = reinterpret_cast<WPARAM>(ShellModule());
        name = reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(CommonAVIIds[static_cast<int>(FCommonAVI)]));
    } else if (!FFileName.empty()) {
        name = reinterpret_cast<LPARAM>(FFileName.c_str());
    } else {
        module = reinterpret_cast<WPARAM>(FResHandle ? FResHandle : GetModuleHandleA(nullptr));
        name = FResId ? reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(FResId)) : reinterpret_cast<LPARAM>(FResName.c_str());
    }
    if (!SendMessageA(Handle(), ACM_OPENA, module, name)) return false;
    // The frame data is stored after both steps succeed; a failed opening leaves the fields as
    // they were.
    FFrameCount = frames.Count;
    FFrameWidth = frames.Width;
    FFrameHeight = frames.Height;
    return true;
}

void TAnimate::SetOpen(bool value) {
    if (value == FOpen) return;
    if (value) {
        // The throw comes before FOpen is set, so a failed opening leaves the clip closed.
        if (!OpenWindowClip()) throw EInvalidOperation("The clip cannot be opened");
    } else {
        // An open message without a name unloads the clip. Without a window there is nothing to
        // unload, and none is created for it.
        if (HandleAllocated()) SendMessageA(Handle(), ACM_OPENA, 0, 0);
        FFrameCount = FFrameWidth = FFrameHeight = 0;
    }
    FOpen = value;
}

void TAnimate::CheckOpen() const {
    if (!FOpen) throw EInvalidOperation("No clip is open");
}

void TAnimate::Play(unsigned short fromFrame, unsigned short toFrame, int count) {
    CheckOpen();
    // The control repeats without end for -1, which stands in for a count of 0 or less. The first
    // frame goes in the low word, the last in the high word.
    SendMessageA(Handle(), ACM_PLAY, static_cast<WPARAM>(count > 0 ? count : -1), MAKELPARAM(fromFrame, toFrame));
}

void TAnimate::Reset() {
    Stop();
    Seek(0);
}

void TAnimate::Seek(short frame) {
    CheckOpen();
    // Playing from a frame to that same frame once leaves it showing: Seek(5) plays 5 to 5.
    SendMessageA(Handle(), ACM_PLAY, 1, MAKELPARAM(frame, frame));
}

void TAnimate::Stop() {
    CheckOpen();
    SendMessageA(Handle(), ACM_STOP, 0, 0);
}
