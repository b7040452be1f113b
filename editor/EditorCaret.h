#pragma once
#include <cstdint>
#include <memory>

#include "editor/CursorNames.h"
#include "editor/NotifyPersistent.h"
#include "framework/core/DragMode.h"
#include "framework/core/TypeInfo.h"

enum TEditorCaretStyle : std::uint8_t { csDefault, csBrief };

// The editor's mouse cursors. Plain fields: nobody is told when one changes.
class TEditorCursors : public TNotifyPersistent {
    TESS_CLASS(TEditorCursors)
public:
    void Assign(const TPersistent* source) override;

    std::int16_t DefaultCursor = crIBeam;
    std::int16_t DragSelCursor = crDrag;
    std::int16_t DragSelCopyCursor = crDragSelCopy;
    std::int16_t InSelCursor = crDefault;
    std::int16_t LeftMarginCursor = crRightArrow;
    std::int16_t TopMarginCursor = crDefault;
};

// How the caret moves, indents and selects. Only Style and TabSpaceCount notify; the other
// switches are read when the editor next needs them.
class TEditorCaret : public TNotifyPersistent {
    TESS_CLASS(TEditorCaret)
public:
    TEditorCaret();
    void Assign(const TPersistent* source) override;

    TEditorCursors* Cursors() const { return FCursors.get(); }
    void SetCursors(TEditorCursors* value) { FCursors->Assign(value); }
    TEditorCaretStyle Style() const { return FStyle; }
    void SetStyle(TEditorCaretStyle value);
    // 2, 4, 6 or 8: clamped to 2 … 8, then rounded down to even.
    int TabSpaceCount() const { return FTabSpaceCount; }
    void SetTabSpaceCount(int value);

    bool AutoCursor = true;
    bool AutoIndent = true;
    bool BackSpaceUnIndent = true;
    bool FreeCaret = true;
    bool FreeRow = false;
    bool InTab = false;
    bool KeepCaret = false;
    bool LockScroll = false;
    bool NextLine = false;
    bool PrevSpaceIndent = false;
    bool RowSelect = true;
    TDragMode SelDragMode = dmAutomatic;
    bool SelMove = true;
    bool SoftTab = false;
    bool TabIndent = false;
    bool TokenEndStop = false;

private:
    std::unique_ptr<TEditorCursors> FCursors;
    TEditorCaretStyle FStyle = csDefault;
    int FTabSpaceCount = 8;
};

namespace TypeInfos {
inline constexpr const char* EditorCaretStyleNames[] = {"csDefault", "csBrief"};
inline constexpr TTypeInfo EditorCaretStyle = EnumTypeInfo("TEditorCaretStyle", EditorCaretStyleNames);
inline constexpr TTypeInfo EditorCursors = ClassTypeInfo("TEditorCursors", &TEditorCursors::StaticClass);
inline constexpr TTypeInfo EditorCaret = ClassTypeInfo("TEditorCaret", &TEditorCaret::StaticClass);
}  // namespace TypeInfos
