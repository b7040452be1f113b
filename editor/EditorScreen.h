#pragma once

class TEditorClient;
class TEditorScreenStrings;

// The redraw record of the last change of a document.
struct TEditorDrawInfo {
    int StartRow = 0;       // first display row of the change
    int DeletedRows = 0;    // rows the change removed
    int InsertedRows = 0;   // rows it put in their place
    int RecoloredRows = 0;  // rows from StartRow whose stored start state changed
    bool NeedUpdate = false;
};

// Turns the model's redraw record into the smallest repaint of one client: the rows that changed
// are repainted, the rows below are scrolled, and a change of more rows than the client shows
// repaints the whole text area at once.
class TEditorScreen {
public:
    explicit TEditorScreen(TEditorClient& client) : FClient(client) {}
    virtual ~TEditorScreen() = default;

    virtual void Update(const TEditorScreenStrings& list);

private:
    TEditorClient& FClient;
};
