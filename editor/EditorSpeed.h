#pragma once
#include "framework/core/Persistent.h"
#include "framework/core/TypeInfo.h"

// How far the scrolling keys move, and whether colouring from the top computes every row's start
// state at once. Plain fields: nobody is told of a change.
class TEditorSpeed : public TPersistent {
    TESS_CLASS(TEditorSpeed)
public:
    static constexpr int MinRange = 1, MaxRange = 4;

    void Assign(const TPersistent* source) override;

    int CaretVerticalAc = 2;
    int PageVerticalRange = 2;
    int PageVerticalRangeAc = 2;
    bool InitBracketsFull = false;
};

namespace TypeInfos {
inline constexpr TTypeInfo EditorSpeedRange =
    OrdinalTypeInfo(TTypeKind::tkInteger, "TEditorSpeedRange", TOrdType::otUByte, TEditorSpeed::MinRange, TEditorSpeed::MaxRange);
inline constexpr TTypeInfo EditorSpeed = ClassTypeInfo("TEditorSpeed", &TEditorSpeed::StaticClass);
}  // namespace TypeInfos
