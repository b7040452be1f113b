#pragma once
#include <memory>

#include "editor/NotifyPersistent.h"
#include "framework/core/Color.h"
#include "framework/core/TypeInfo.h"

// One mark the editor can draw: its colour and whether it is shown.
class TEditorMark : public TNotifyPersistent {
    TESS_CLASS(TEditorMark)
public:
    void Assign(const TPersistent* source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

private:
    TColor FColor = clGray;
    bool FVisible = false;
};

// The end-of-text, line-end, wrap, cut-at-the-edge and caret-row underline marks. A change of
// one mark is told once, with the marks object as the sender.
class TEditorMarks : public TNotifyPersistent {
    TESS_CLASS(TEditorMarks)
public:
    TEditorMarks();
    void Assign(const TPersistent* source) override;

    TEditorMark* EofMark() const { return FEofMark.get(); }
    void SetEofMark(TEditorMark* value) { FEofMark->Assign(value); }
    TEditorMark* RetMark() const { return FRetMark.get(); }
    void SetRetMark(TEditorMark* value) { FRetMark->Assign(value); }
    TEditorMark* WrapMark() const { return FWrapMark.get(); }
    void SetWrapMark(TEditorMark* value) { FWrapMark->Assign(value); }
    TEditorMark* HideMark() const { return FHideMark.get(); }
    void SetHideMark(TEditorMark* value) { FHideMark->Assign(value); }
    TEditorMark* Underline() const { return FUnderline.get(); }
    void SetUnderline(TEditorMark* value) { FUnderline->Assign(value); }

private:
    std::unique_ptr<TEditorMark> NewMark();

    std::unique_ptr<TEditorMark> FEofMark = NewMark();
    std::unique_ptr<TEditorMark> FRetMark = NewMark();
    std::unique_ptr<TEditorMark> FWrapMark = NewMark();
    std::unique_ptr<TEditorMark> FHideMark = NewMark();
    std::unique_ptr<TEditorMark> FUnderline = NewMark();
};

namespace TypeInfos {
inline constexpr TTypeInfo EditorMark = ClassTypeInfo("TEditorMark", &TEditorMark::StaticClass);
inline constexpr TTypeInfo EditorMarks = ClassTypeInfo("TEditorMarks", &TEditorMarks::StaticClass);
}  // namespace TypeInfos
