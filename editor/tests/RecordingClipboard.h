#pragma once
#include <string>
#include <vector>

#include "editor/EditorClipboard.h"

// A clipboard stand-in that keeps what was put on it and records each call; it is installed as
// the editors' clipboard while it lives.
class TRecordingClipboard : public TEditorClipboard {
public:
    TRecordingClipboard() : FPrevious(SetEditorClipboard(this)) {}
    ~TRecordingClipboard() override { SetEditorClipboard(FPrevious); }
    TRecordingClipboard(const TRecordingClipboard&) = delete;
    TRecordingClipboard& operator=(const TRecordingClipboard&) = delete;

    std::string Content;
    bool Filled = false, Box = false;
    std::vector<std::string> Calls;

    bool HasText() const override { return Filled; }
    bool HasBox() const override { return Filled && Box; }
    std::string Text() const override { return Content; }
    void SetText(const std::string& text) override { Put("text", text, false); }
    void SetBoxText(const std::string& text) override { Put("box", text, true); }

private:
    void Put(const std::string& kind, const std::string& text, bool box) {
        Calls.push_back(kind + " " + text);
        Content = text;
        Filled = true;
        Box = box;
    }
    TEditorClipboard* FPrevious;
};
