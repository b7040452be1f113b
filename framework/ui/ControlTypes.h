#pragma once
#include "framework/ui/WinApi.h"

#include <array>
#include <cstdint>

#include "framework/core/CursorIdents.h"
#include "framework/core/DragMode.h"
#include "framework/core/Method.h"
#include "framework/core/Persistent.h"
#include "framework/core/Set.h"
#include "framework/core/TypeInfo.h"

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    RECT ToRECT() const { return {Left, Top, Right, Bottom}; }
    static TRect From(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
    bool operator==(const TRect&) const = default;
};

inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

enum class TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

// The shift state of a key message's key data, of a mouse message's key flags, and of the
// keyboard now.
TShiftState KeyDataToShiftState(LPARAM keyData);
TShiftState KeysToShiftState(WPARAM keys);
// The state of every key, one byte a virtual key (the high bit set while the key is down), as
// the system's keyboard state holds it.
using TKeyboardState = std::array<BYTE, 256>;
TShiftState KeyboardStateToShiftState(const TKeyboardState& state);
TShiftState KeyboardShiftState();

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
enum class TImeMode { imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese, imSHanguel, imHanguel };
enum class TBorderStyle { bsNone, bsSingle };
// Whether a drag moves data (a drag) or the control (a dock drag); TDragMode says whether a
// press starts one by itself.
enum class TDragKind { dkDrag, dkDock };
// Where a drag stands over a control: it came in, it left, or it moved within.
enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };
// The steps of a drag as a target hears of them.
enum class TDragMessage { dmDragEnter, dmDragLeave, dmDragMove, dmDragDrop, dmDragCancel, dmFindTarget };
// The edges a windowed control's bevel is drawn on, and how.
enum class TBevelEdge { beLeft, beTop, beRight, beBottom };
using TBevelEdges = TSet<TBevelEdge>;
enum class TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT, mrRetry = IDRETRY,
                       mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO, mrAll = mrNo + 1;


// Events of controls: the key events pass the key by reference so a handler can change it or
// set it to 0 to stop the control's own handling.
using TKeyEvent = TEvent<TObject*, WORD&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TMouseWheelEvent = TEvent<TObject*, TShiftState, int, TPoint, bool&>;
using TContextPopupEvent = TEvent<TObject*, TPoint, bool&>;
using TMouseWheelUpDownEvent = TEvent<TObject*, TShiftState, TPoint, bool&>;
// The new width and height may be changed; clearing the flag keeps the old size.
using TCanResizeEvent = TEvent<TObject*, int&, int&, bool&>;

class TDragObject;
// Drag events: Source is what is dragged (the drag object, or the control it started from),
// Target the control it was dropped on (null when it was not).
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;
using TStartDragEvent = TEvent<TObject*, TDragObject*&>;
using TEndDragEvent = TEvent<TObject*, TObject*, int, int>;
class TDragDockObject;
class TControl;
class TWinControl;
// Dock events of a dock site: a dock drag moves over it or is dropped on it, and a docked
// control leaves for another site (NewTarget, null when it floats); clearing Allow keeps it.
using TDockDropEvent = TEvent<TObject*, TDragDockObject*, int, int>;
using TDockOverEvent = TEvent<TObject*, TDragDockObject*, int, int, TDragState, bool&>;
using TUnDockEvent = TEvent<TObject*, TControl*, TWinControl*, bool&>;

namespace TypeInfos {
extern const TTypeInfo Align, AnchorKind, Anchors, ImeMode, BorderStyle, Cursor, ModalResult, DragKind;
extern const TTypeInfo MouseButton, DragState, DragMessage, BevelEdge, BevelEdges, BevelKind;
extern const TTypeInfo KeyEvent, KeyPressEvent, MouseEvent, MouseMoveEvent, MouseWheelEvent, ContextPopupEvent;
extern const TTypeInfo MouseWheelUpDownEvent, CanResizeEvent, DragDropEvent, DragOverEvent, StartDragEvent,
    StartDockEvent, EndDragEvent, DockDropEvent, DockOverEvent, UnDockEvent;
}  // namespace TypeInfos

// The limits of a control's size; 0 means no limit.
class TSizeConstraints : public TPersistent {
    TESS_CLASS(TSizeConstraints)
public:
    // The limits of `control` (null for limits that belong to no control yet).
    explicit TSizeConstraints(TControl* control = nullptr) : FControl(control) {}
    TControl* Control() const { return FControl; }

    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int value) { Store(FMinWidth, value); }
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int value) { Store(FMinHeight, value); }
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int value) { Store(FMaxWidth, value); }
    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int value) { Store(FMaxHeight, value); }

    // The width and height within the limits.
    void Apply(int& width, int& height) const;
    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

private:
    void Store(int& field, int value);

    TControl* FControl = nullptr;
    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};

namespace TypeInfos {
inline constexpr TTypeInfo SizeConstraints = ClassTypeInfo("TSizeConstraints", &TSizeConstraints::StaticClass);
}
