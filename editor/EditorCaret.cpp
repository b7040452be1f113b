/*
 * Publishes and copies the caret and mouse cursor options. Most of them are plain fields that the
 * property tables read and write directly, without a notification; Style and TabSpaceCount go
 * through setters that store and announce. A TEditorCaret owns one TEditorCursors object and
 * copies values into it, so two carets never share cursors.
 */
#include "editor/EditorCaret.h"

#include "editor/OptionSetters.h"
#include "framework/core/Properties.h"

namespace {
// The limits are those of the 16-bit signed fields that hold the cursor numbers.
inline constexpr TTypeInfo CursorType = OrdinalTypeInfo(TTypeKind::tkInteger, "TCursor", TOrdType::otSWord, -32768, 32767);
}  // namespace

const TClassInfo& TEditorCursors::StaticClass() {
    using C = TEditorCursors;
    // Naming the field as both getter and setter makes the property system access it directly, so
    // setting one cursor this way calls no Changed.
    static const TPropInfo props[] = {
        Property<&C::DefaultCursor, &C::DefaultCursor>("DefaultCursor", CursorType, crIBeam),
        Property<&C::DragSelCursor, &C::DragSelCursor>("DragSelCursor", CursorType, crDrag),
        Property<&C::DragSelCopyCursor, &C::DragSelCopyCursor>("DragSelCopyCursor", CursorType, crDragSelCopy),
        Property<&C::InSelCursor, &C::InSelCursor>("InSelCursor", CursorType, crDefault),
        Property<&C::LeftMarginCursor, &C::LeftMarginCursor>("LeftMarginCursor", CursorType, crRightArrow),
        Property<&C::TopMarginCursor, &C::TopMarginCursor>("TopMarginCursor", CursorType, crDefault),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorCursors", &TNotifyPersistent::StaticClass(), props);
    return info;
}

void TEditorCursors::Assign(const TPersistent* source) {
    // Null and objects of other classes both end up as a null pointer here and are left to the
    // base class.
    const auto* other = dynamic_cast<const TEditorCursors*>(source);
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    DefaultCursor = other->DefaultCursor;
    DragSelCursor = other->DragSelCursor;
    DragSelCopyCursor = other->DragSelCopyCursor;
    InSelCursor = other->InSelCursor;
    LeftMarginCursor = other->LeftMarginCursor;
    TopMarginCursor = other->TopMarginCursor;
    // The fields announce nothing themselves, so this one call after the last copy reports the
    // whole change.
    Changed();
}

const TClassInfo& TEditorCaret::StaticClass() {
    using C = TEditorCaret;
    const auto& B = TypeInfos::Boolean;
    // Cursors has no default value because it is an object; writing it copies into the owned
    // object through SetCursors. Style and TabSpaceCount name their setters, so values set by
    // property are announced and limited as well. The defaults repeat the header's initializers.
    static const TPropInfo props[] = {
        Property<&C::AutoCursor, &C::AutoCursor>("AutoCursor", B, 1),
        Property<&C::AutoIndent, &C::AutoIndent>("AutoIndent", B, 1),
        Property<&C::BackSpaceUnIndent, &C::BackSpaceUnIndent>("BackSpaceUnIndent", B, 1),
        Property<&C::Cursors, &C::SetCursors>("Cursors", TypeInfos::EditorCursors),
        Property<&C::FreeCaret, &C::FreeCaret>("FreeCaret", B, 1),
        Property<&C::FreeRow, &C::FreeRow>("FreeRow", B, 0),
        Property<&C::InTab, &C::InTab>("InTab", B, 0),
        Property<&C::KeepCaret, &C::KeepCaret>("KeepCaret", B, 0),
        Property<&C::LockScroll, &C::LockScroll>("LockScroll", B, 0),
        Property<&C::NextLine, &C::NextLine>("NextLine", B, 0),
        Property<&C::PrevSpaceIndent, &C::PrevSpaceIndent>("PrevSpaceIndent", B, 0),
        Property<&C::RowSelect, &C::RowSelect>("RowSelect", B, 1),
        Property<&C::SelDragMode, &C::SelDragMode>("SelDragMode", TypeInfos::DragMode, dmAutomatic),
        Property<&C::SelMove, &C::SelMove>("SelMove", B, 1),
        Property<&C::SoftTab, &C::SoftTab>("SoftTab", B, 0),
        Property<&C::Style, &C::SetStyle>("Style", TypeInfos::EditorCaretStyle, csDefault),
        Property<&C::TabIndent, &C::TabIndent>("TabIndent", B, 0),
        Property<&C::TabSpaceCount, &C::SetTabSpaceCount>("TabSpaceCount", TypeInfos::Integer, 8),
        Property<&C::TokenEndStop, &C::TokenEndStop>("TokenEndStop", B, 0),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorCaret", &TNotifyPersistent::StaticClass(), props);
    return info;
}

// The cursor object exists from construction on, because SetCursors and Assign use it without a
// null check.
TEditorCaret::TEditorCaret() : FCursors(std::make_unique<TEditorCursors>()) {}

void TEditorCaret::SetStyle(TEditorCaretStyle value) { StoreOption(*this, FStyle, value); }

void TEditorCaret::SetTabSpaceCount(int value) {
    // Clamping and then dropping the odd unit gives 7 as 6, 1 as 2 and 20 as 8.
    const int even = std::clamp(value, 2, 8) / 2 * 2;
    StoreOption(*this, FTabSpaceCount, even);
}

void TEditorCaret::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TEditorCaret*>(source);
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    // Groups the two notifying setters below, so that style and tab width do not announce
    // themselves separately in the middle of the copy.
    WithinOptionUpdate(*this, [&] {
        AutoCursor = other->AutoCursor;
        AutoIndent = other->AutoIndent;
        BackSpaceUnIndent = other->BackSpaceUnIndent;
        // Copies the values and not the pointer: each caret keeps its own object, and pointers
        // handed out by Cursors() stay valid.
        FCursors->Assign(other->FCursors.get());
        FreeCaret = other->FreeCaret;
        FreeRow = other->FreeRow;
        InTab = other->InTab;
        KeepCaret = other->KeepCaret;
        LockScroll = other->LockScroll;
        NextLine = other->NextLine;
        PrevSpaceIndent = other->PrevSpaceIndent;
        RowSelect = other->RowSelect;
        SelDragMode = other->SelDragMode;
        SelMove = other->SelMove;
        SoftTab = other->SoftTab;
        SetStyle(other->FStyle);
        TabIndent = other->TabIndent;
        // Goes through the setter, unlike the plain switches around it, because a changed tab
        // width has to be announced.
        SetTabSpaceCount(other->FTabSpaceCount);
        TokenEndStop = other->TokenEndStop;
    });
}
