#pragma once
#include "editor/NotifyPersistent.h"
#include "framework/core/TypeInfo.h"

// Space around the character grid, in pixels, each 0 … 100.
class TEditorMargin : public TNotifyPersistent {
    TESS_CLASS(TEditorMargin)
public:
    void Assign(const TPersistent* source) override;

    // Added to the font's average character width to give the column width.
    int Character() const { return FCharacter; }
    void SetCharacter(int value);
    // Between the bars and the first column.
    int Left() const { return FLeft; }
    void SetLeft(int value);
    // Added to the font's line height to give the row height.
    int Line() const { return FLine; }
    void SetLine(int value);
    // Above the first row.
    int Top() const { return FTop; }
    void SetTop(int value);
    // Added to the row height while the caret row is underlined; set by the editor, not stored.
    int Underline() const { return FUnderline; }
    void SetUnderline(int value);

private:
    int FCharacter = 0;
    int FLeft = 19;
    int FLine = 0;
    int FTop = 2;
    int FUnderline = 0;
};

namespace TypeInfos {
inline constexpr TTypeInfo EditorMargin = ClassTypeInfo("TEditorMargin", &TEditorMargin::StaticClass);
}  // namespace TypeInfos
