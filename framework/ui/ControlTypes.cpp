/*
 * Describes the control types of the header at run time, turns Win32 input state into TShiftState
 * sets and keeps the size limits of a control. The name tables and parameter lists feed the
 * TTypeInfo constants and have to follow the header's enums and event signatures. Shift states are
 * built from key data, from mouse flags or from a keyboard table, which KeyboardShiftState fetches
 * from the system first. TSizeConstraints takes single limits through Store and whole sets through
 * Assign, both reporting with OnChange, and Apply clamps a size to them.
 */
#include "framework/ui/ControlTypes.h"

#include "framework/core/Properties.h"
#include "framework/ui/Control.h"

namespace {
// A name's place in its table is its only link to the enum value, since no numbers are given:
// TAlign::alLeft is 3, so "alLeft" stands at index 3. A value inserted or moved in an enum needs
// the same change here, or the names after it no longer fit.
constexpr const char* AlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
constexpr const char* AnchorNames[] = {"akLeft", "akTop", "akRight", "akBottom"};
constexpr const char* ImeModeNames[] = {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha",
                                        "imHira", "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"};
constexpr const char* BorderStyleNames[] = {"bsNone", "bsSingle"};
constexpr const char* DragKindNames[] = {"dkDrag", "dkDock"};
constexpr const char* MouseButtonNames[] = {"mbLeft", "mbRight", "mbMiddle"};
constexpr const char* DragStateNames[] = {"dsDragEnter", "dsDragLeave", "dsDragMove"};
constexpr const char* DragMessageNames[] = {"dmDragEnter", "dmDragLeave",  "dmDragMove",
                                            "dmDragDrop",  "dmDragCancel", "dmFindTarget"};
constexpr const char* BevelEdgeNames[] = {"beLeft", "beTop", "beRight", "beBottom"};
constexpr const char* BevelKindNames[] = {"bkNone", "bkTile", "bkSoft", "bkFlat"};
// Cursors are plain integers, so here each entry carries the value with its name and does not
// depend on its place.
constexpr TIdentMapEntry CursorNames[] = {
    {crDefault, "crDefault"}, {crNone, "crNone"},     {crArrow, "crArrow"},         {crCross, "crCross"},
    {crIBeam, "crIBeam"},     {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"},   {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},   {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},   {crHSplit, "crHSplit"},   {crVSplit, "crVSplit"},     {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"}, {crNo, "crNo"},           {crAppStart, "crAppStart"}, {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"}};
// mrNone is 0 and mrAll is one past mrNo, so with IDNO at 7 it is 8; the others are the system's
// dialog button codes.
constexpr TIdentMapEntry ModalResultNames[] = {{mrNone, "mrNone"},   {mrOk, "mrOk"},   {mrCancel, "mrCancel"},
                                               {mrAbort, "mrAbort"}, {mrRetry, "mrRetry"}, {mrIgnore, "mrIgnore"},
                                               {mrYes, "mrYes"},     {mrNo, "mrNo"},   {mrAll, "mrAll"}};
}  // namespace

namespace TypeInfos {
// A constexpr object at namespace level is normally private to its source file; the extern
// declarations in the header give these external linkage, so a new one needs its declaration there
// to be usable elsewhere.
constexpr TTypeInfo Align = EnumTypeInfo("TAlign", AlignNames);
constexpr TTypeInfo AnchorKind = EnumTypeInfo("TAnchorKind", AnchorNames);
constexpr TTypeInfo Anchors = SetTypeInfo("TAnchors", AnchorKind);
constexpr TTypeInfo ImeMode = EnumTypeInfo("TImeMode", ImeModeNames);
constexpr TTypeInfo BorderStyle = EnumTypeInfo("TBorderStyle", BorderStyleNames);
constexpr TTypeInfo Cursor = IntegerTypeInfo("TCursor", CursorNames);
constexpr TTypeInfo ModalResult = IntegerTypeInfo("TModalResult", ModalResultNames);
constexpr TTypeInfo DragKind = EnumTypeInfo("TDragKind", DragKindNames);
constexpr TTypeInfo MouseButton = EnumTypeInfo("TMouseButton", MouseButtonNames);
constexpr TTypeInfo DragState = EnumTypeInfo("TDragState", DragStateNames);
constexpr TTypeInfo DragMessage = EnumTypeInfo("TDragMessage", DragMessageNames);
constexpr TTypeInfo BevelEdge = EnumTypeInfo("TBevelEdge", BevelEdgeNames);
constexpr TTypeInfo BevelEdges = SetTypeInfo("TBevelEdges", BevelEdge);
constexpr TTypeInfo BevelKind = EnumTypeInfo("TBevelKind", BevelKindNames);
// Each list gives a handler's parameters in call order, and pfVar marks those the event type
// passes by reference: TKeyEvent takes WORD&, so Key is pfVar. A changed signature in the header
// needs the same change in its list.
constexpr TParamInfo KeyEventParams[] = {{0, "Sender", "TObject"}, {pfVar, "Key", "Word"}, {0, "Shift", "TShiftState"}};
constexpr TParamInfo KeyPressEventParams[] = {{0, "Sender", "TObject"}, {pfVar, "Key", "Char"}};
constexpr TParamInfo MouseEventParams[] = {{0, "Sender", "TObject"}, {0, "Button", "TMouseButton"},
                                           {0, "Shift", "TShiftState"}, {0, "X", "Integer"}, {0, "Y", "Integer"}};
constexpr TParamInfo MouseMoveEventParams[] = {
    {0, "Sender", "TObject"}, {0, "Shift", "TShiftState"}, {0, "X", "Integer"}, {0, "Y", "Integer"}};
constexpr TParamInfo MouseWheelEventParams[] = {{0, "Sender", "TObject"},      {0, "Shift", "TShiftState"},
                                                {0, "WheelDelta", "Integer"},  {pfConst, "MousePos", "TPoint"},
                                                {pfVar, "Handled", "Boolean"}};
constexpr TParamInfo ContextPopupEventParams[] = {
    {0, "Sender", "TObject"}, {0, "MousePos", "TPoint"}, {pfVar, "Handled", "Boolean"}};
constexpr TParamInfo MouseWheelUpDownEventParams[] = {
    {0, "Sender", "TObject"}, {0, "Shift", "TShiftState"}, {pfConst, "MousePos", "TPoint"}, {pfVar, "Handled", "Boolean"}};
constexpr TParamInfo CanResizeEventParams[] = {{0, "Sender", "TObject"},
                                               {pfVar, "NewWidth", "Integer"},
                                               {pfVar, "NewHeight", "Integer"},
                                               {pfVar, "Resize", "Boolean"}};
constexpr TParamInfo DragDropEventParams[] = {
    {0, "Sender", "TObject"}, {0, "Source", "TObject"}, {0, "X", "Integer"}, {0, "Y", "Integer"}};
constexpr TParamInfo DragOverEventParams[] = {{0, "Sender", "TObject"}, {0, "Source", "TObject"},
                                              {0, "X", "Integer"},      {0, "Y", "Integer"},
                                              {0, "State", "TDragState"}, {pfVar, "Accept", "Boolean"}};
constexpr TParamInfo StartDragEventParams[] = {{0, "Sender", "TObject"}, {pfVar, "DragObject", "TDragObject"}};
constexpr TParamInfo EndDragEventParams[] = {
    {0, "Sender", "TObject"}, {0, "Target", "TObject"}, {0, "X", "Integer"}, {0, "Y", "Integer"}};
constexpr TTypeInfo MouseWheelUpDownEvent =
    MethodTypeInfo<TMouseWheelUpDownEvent>("TMouseWheelUpDownEvent", MouseWheelUpDownEventParams);
constexpr TTypeInfo CanResizeEvent = MethodTypeInfo<TCanResizeEvent>("TCanResizeEvent", CanResizeEventParams);
constexpr TTypeInfo DragDropEvent = MethodTypeInfo<TDragDropEvent>("TDragDropEvent", DragDropEventParams);
constexpr TTypeInfo DragOverEvent = MethodTypeInfo<TDragOverEvent>("TDragOverEvent", DragOverEventParams);
constexpr TTypeInfo StartDragEvent = MethodTypeInfo<TStartDragEvent>("TStartDragEvent", StartDragEventParams);
// A dock start shares the signature and parameter list of a drag start; only the type name
// differs, so its DragObject is described as a TDragObject too.
constexpr TTypeInfo StartDockEvent = MethodTypeInfo<TStartDragEvent>("TStartDockEvent", StartDragEventParams);
constexpr TTypeInfo EndDragEvent = MethodTypeInfo<TEndDragEvent>("TEndDragEvent", EndDragEventParams);
constexpr TParamInfo DockDropEventParams[] = {
    {0, "Sender", "TObject"}, {0, "Source", "TDragDockObject"}, {0, "X", "Integer"}, {0, "Y", "Integer"}};
constexpr TParamInfo DockOverEventParams[] = {{0, "Sender", "TObject"}, {0, "Source", "TDragDockObject"},
                                              {0, "X", "Integer"},      {0, "Y", "Integer"},
                                              {0, "State", "TDragState"}, {pfVar, "Accept", "Boolean"}};
constexpr TParamInfo UnDockEventParams[] = {{0, "Sender", "TObject"}, {0, "Client", "TControl"},
                                            {0, "NewTarget", "TWinControl"}, {pfVar, "Allow", "Boolean"}};
constexpr TTypeInfo DockDropEvent = MethodTypeInfo<TDockDropEvent>("TDockDropEvent", DockDropEventParams);
constexpr TTypeInfo DockOverEvent = MethodTypeInfo<TDockOverEvent>("TDockOverEvent", DockOverEventParams);
constexpr TTypeInfo UnDockEvent = MethodTypeInfo<TUnDockEvent>("TUnDockEvent", UnDockEventParams);
constexpr TTypeInfo KeyEvent = MethodTypeInfo<TKeyEvent>("TKeyEvent", KeyEventParams);
constexpr TTypeInfo KeyPressEvent = MethodTypeInfo<TKeyPressEvent>("TKeyPressEvent", KeyPressEventParams);
constexpr TTypeInfo MouseEvent = MethodTypeInfo<TMouseEvent>("TMouseEvent", MouseEventParams);
constexpr TTypeInfo MouseMoveEvent = MethodTypeInfo<TMouseMoveEvent>("TMouseMoveEvent", MouseMoveEventParams);
constexpr TTypeInfo MouseWheelEvent = MethodTypeInfo<TMouseWheelEvent>("TMouseWheelEvent", MouseWheelEventParams);
constexpr TTypeInfo ContextPopupEvent =
    MethodTypeInfo<TContextPopupEvent>("TContextPopupEvent", ContextPopupEventParams);
}  // namespace TypeInfos

// Key data holds no Shift or Ctrl, so those come from GetKeyState, whose result is negative while
// the key is down. Alt is read from bit 29 of the data (0x20000000) and so belongs to the message
// itself. Mouse buttons are not reported.
TShiftState KeyDataToShiftState(LPARAM keyData) {
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0) shift.Include(TShiftStateFlag::ssShift);
    if (GetKeyState(VK_CONTROL) < 0) shift.Include(TShiftStateFlag::ssCtrl);
    if (keyData & 0x20000000) shift.Include(TShiftStateFlag::ssAlt);
    return shift;
}

// A mouse message has flag bits for Shift, Ctrl and the buttons but none for Alt, so Alt alone is
// asked of GetKeyState. With keys = MK_SHIFT | MK_LBUTTON, which is 4 + 1 = 5, and Alt up, the
// result is ssShift and ssLeft. ssDouble is not set here.
TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState shift;
    if (keys & MK_SHIFT) shift.Include(TShiftStateFlag::ssShift);
    if (keys & MK_CONTROL) shift.Include(TShiftStateFlag::ssCtrl);
    if (keys & MK_LBUTTON) shift.Include(TShiftStateFlag::ssLeft);
    if (keys & MK_RBUTTON) shift.Include(TShiftStateFlag::ssRight);
    if (keys & MK_MBUTTON) shift.Include(TShiftStateFlag::ssMiddle);
    if (GetKeyState(VK_MENU) < 0) shift.Include(TShiftStateFlag::ssAlt);
    return shift;
}

TShiftState KeyboardStateToShiftState(const TKeyboardState& state) {
    TShiftState shift;
    // The low bit of a key's byte is its toggle state, so it has to be masked out: 0x81 counts as
    // down, 0x01 does not.
    auto down = [&](int key) { return (state[key] & 0x80) != 0; };
    if (down(VK_SHIFT)) shift.Include(TShiftStateFlag::ssShift);
    if (down(VK_CONTROL)) shift.Include(TShiftStateFlag::ssCtrl);
    if (down(VK_MENU)) shift.Include(TShiftStateFlag::ssAlt);
    if (down(VK_LBUTTON)) shift.Include(TShiftStateFlag::ssLeft);
    if (down(VK_RBUTTON)) shift.Include(TShiftStateFlag::ssRight);
    if (down(VK_MBUTTON)) shift.Include(TShiftStateFlag::ssMiddle);
    return shift;
}

TShiftState KeyboardShiftState() {
    TKeyboardState state{};
    // The system reports the keys as the calling thread's message queue knows them; if the call
    // fails, the answer is an empty set.
    if (!GetKeyboardState(state.data())) return {};
    return KeyboardStateToShiftState(state);
}

const TClassInfo& TSizeConstraints::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight>("MaxHeight", TypeInfos::Integer, 0),
        Property<&TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth>("MaxWidth", TypeInfos::Integer, 0),
        Property<&TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight>("MinHeight", TypeInfos::Integer, 0),
        Property<&TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth>("MinWidth", TypeInfos::Integer, 0),
    };
    static const TClassInfo info = ClassInfoOf<TSizeConstraints>("TSizeConstraints", &TPersistent::StaticClass(), props);
    return info;
}

// The four setters come through here. A negative value becomes 0 before the comparison, so setting
// -5 on a field that is 0 changes nothing and raises no event. The field is written before
// OnChange, so a handler reads the new limit.
void TSizeConstraints::Store(int& field, int value) {
    if (value < 0) value = 0;
    if (field == value) return;
    field = value;
    OnChange(this);
}

// The upper limit is applied before the lower one, so the lower wins when they conflict: with
// FMaxWidth 100 and FMinWidth 150, a width of 120 becomes 100 and then 150. The tests for > 0
// leave out limits that are not set.
void TSizeConstraints::Apply(int& width, int& height) const {
    if (FMaxWidth > 0 && width > FMaxWidth) width = FMaxWidth;
    if (FMinWidth > 0 && width < FMinWidth) width = FMinWidth;
    if (FMaxHeight > 0 && height > FMaxHeight) height = FMaxHeight;
    if (FMinHeight > 0 && height < FMinHeight) height = FMinHeight;
}

void TSizeConstraints::Assign(const TPersistent* source) {
    // Copying past Store makes OnChange come once, after all four limits are in place, and also
    // when nothing differed. The values need no clamp, as the source's own went through Store.
    // FControl and the OnChange handler are not taken over.
    if (auto* other = dynamic_cast<const TSizeConstraints*>(source)) {
        FMinWidth = other->FMinWidth;
        FMinHeight = other->FMinHeight;
        FMaxWidth = other->FMaxWidth;
        FMaxHeight = other->FMaxHeight;
        OnChange(this);
        return;
    }
    // A null source lands here as well as one of another type, since the cast gives null for both.
    TPersistent::Assign(source);
}
