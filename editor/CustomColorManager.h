#pragma once
#include <vector>

#include "framework/core/Color.h"
#include "framework/core/Object.h"

class TEditorMark;
class TFountainColor;

enum class TColorEditState { csFountainColor, csEditorMark };

// What a colour editor edits: a token colour of a fountain or the colour of an editor mark, and
// the colours a user picks from. The base only stores; a descendant binds controls to them.
class TCustomColorManager : public TObject {
    TESS_CLASS(TCustomColorManager)
public:
    // Index of clNone in the colour list, one past the sixteen picked colours.
    static constexpr int NoneIndex = 16;

    TCustomColorManager();
    ~TCustomColorManager() override;

    TColorEditState State() const { return FState; }
    TFountainColor* FountainColor() const { return FFountainColor; }
    TEditorMark* EditorMark() const { return FEditorMark; }
    const std::vector<TColor>& ColorList() const { return FColorList; }
    // The colour's place in the list (NoneIndex for clNone), or -1.
    int ColorIndex(TColor color) const;

    virtual void UpdateColorList();
    virtual void SetEditorMark(TEditorMark* value) { FEditorMark = value; }
    virtual void SetFountainColor(TFountainColor* value) { FFountainColor = value; }
    virtual void SetState(TColorEditState value) { FState = value; }

protected:
    // Receives the framework's colour names in their standard order and keeps the first sixteen.
    virtual void GetColorList(const std::string& name);

private:
    TColorEditState FState = TColorEditState::csFountainColor;
    TFountainColor* FFountainColor = nullptr;
    TEditorMark* FEditorMark = nullptr;
    std::vector<TColor> FColorList;
};
