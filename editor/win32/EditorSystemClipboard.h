#pragma once
#include "editor/EditorClipboard.h"

// The system clipboard: text under CF_TEXT, a box also under the registered "TEditor Box Type",
// whose data is a copy of the text (other editors look only for its presence).
class TEditorSystemClipboard : public TEditorClipboard {
public:
    bool HasText() const override;
    bool HasBox() const override;
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetBoxText(const std::string& text) override;
};
