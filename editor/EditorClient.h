#pragma once
#include "editor/DbcsStrings.h"

class TFountain;

// What the text model needs of an editor that shows its document. The model talks to its views
// only through this interface, so the window class and the tests plug in the same way.
class TEditorClient {
public:
    virtual ~TEditorClient() = default;

    // Settings of the owner client (the first) that decide how the document is laid out and
    // coloured.
    virtual TFountain* GetActiveFountain() = 0;
    virtual int TabSpaceCount() const = 0;
    virtual const TCharSet& Delimiters() const = 0;
    virtual bool InitBracketsFull() const = 0;
    // Being read from a stored description, or being destroyed: the model defers its work.
    virtual bool Loading() const = 0;
    virtual bool Destroying() const = 0;

    // Geometry, for the bounds of start-state renewal and for repainting.
    virtual int ScreenHeight() const = 0;  // in pixels
    virtual int RowHeight() const = 0;     // in pixels
    virtual int TopRow() const = 0;
    virtual int VisibleRowCount() const = 0;

    // The caret.
    virtual bool Focused() const = 0;
    virtual int Row() const = 0;
    virtual int Col() const = 0;
    virtual void SetRow(int row) = 0;
    virtual void SetCol(int col) = 0;
    virtual void CaretBeginUpdate() = 0;
    virtual void CaretEndUpdate() = 0;

    // Steps the model applies to every client.
    virtual void CleanSelection() = 0;
    // Re-measures, resets scrolling and repaints everything.
    virtual void InitView() = 0;
    // The text changed: the client repaints from the model's redraw record and tells its own
    // listeners.
    virtual void DoChange() = 0;

    // Repainting.
    virtual void InvalidateLine(int row) = 0;
    virtual void InvalidateRow(int startRow, int endRow) = 0;
    virtual void InvalidateTextArea() = 0;
    virtual void InvalidateLeftbar(int startRow, int endRow) = 0;
    virtual bool ImagebarVisible() const = 0;
    virtual void ImagebarScroll(int row, int rows) = 0;
    virtual void LineScroll(int row, int rows) = 0;
    // Row numbers are shown in the left bar, and whether they count display rows (not lines).
    virtual bool LeftbarShowsNumbers() const = 0;
    virtual bool LeftbarNumbersRows() const = 0;
};
