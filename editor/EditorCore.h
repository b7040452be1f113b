#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "editor/ColumnAttributes.h"
#include "editor/EditorClient.h"
#include "editor/EditorClipboard.h"
#include "editor/EditorStrInfo.h"
#include "editor/EditorStrings.h"
#include "editor/EditorSurface.h"
#include "editor/EditorView.h"
#include "editor/RowAttributeStringList.h"
#include "editor/TextSearch.h"
#include "editor/fountains/FountainParser.h"
#include "framework/core/Object.h"

class TEditorCaret;
class TEditorImagebar;
class TEditorLeftbar;
class TEditorMargin;
class TEditorMarks;
struct TEditorMarginBitmaps;
class TEditorRuler;
class TEditorScreen;
class TEditorScreenStrings;
class TEditorSpeed;
class TEditorViewInfo;
class TFountain;
class TStream;

enum TEditorSelectionState : std::uint8_t { sstNone, sstInit, sstSelected, sstHitSelected };
enum TEditorSelectionMode : std::uint8_t { smLine, smBox };
enum TEditorHitStyle : std::uint8_t { hsSelect, hsDraw, hsCaret };
enum TEditorSelDragState : std::uint8_t { sdNone, sdInit, sdDragging };
enum TEditorMouseCursorState : std::uint8_t { mcClient, mcLeftMargin, mcTopMargin, mcInSel, mcDragging, mcDraggingCopy };
// Which scroll bars the control has (the framework's scroll style, kept portable).
enum class TEditorScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
// The widest column the view scrolls to, as the scroll ranges use it.
inline constexpr int ScrollColumnLimit = 1000;

// The selection in display rows and cell columns. In box mode StartCol and EndCol are the box's
// left edge and the cell just right of it; in line mode StartCol is the first selected cell of
// StartRow and EndCol the cell just after the last selected cell of EndRow.
struct TSelDrawRect {
    int StartRow = 0, EndRow = 0, StartCol = 0, EndCol = 0;
    bool operator==(const TSelDrawRect&) const = default;
};

// The line selection in bytes: StartIndex is the 0-based index of the first selected byte of
// StartRow, EndIndex that of the last selected byte of EndRow (-1 when none of it is selected).
struct TSelStrRange {
    int StartRow = 0, EndRow = 0, StartIndex = 0, EndIndex = 0;
    bool operator==(const TSelStrRange&) const = default;
};

// Where a selection began.
struct TSelOrigin {
    int Col = 0, Index = 0, Row = 0;
};


// The portable half of the editing control: it owns the option objects and the caret, scroll and
// selection state of one editor on a shared document, and keeps them by the control's rules. It
// reaches its window only through a TEditorView. The Win32 control derives from it (and from the
// framework's custom control); tests drive it natively against a recording view.
//
// Files: EditorCore.cpp (parts, wiring, model client), EditorGeometry.cpp (grid and margin
// metrics, hit points), EditorScrolling.cpp (scroll ranges, pixel scrolling), EditorCaretMoves.cpp
// (caret column rules, system caret, composition window), EditorOffsets.cpp (text offsets),
// EditorSelection.cpp (selection).
class TEditorCore : public TEditorClient, public TEditorLinesHost {
public:
    // `sender` is what the editor's events pass (the control); `view` shows the editor.
    TEditorCore(TObject* sender, TEditorView& view);
    ~TEditorCore() override;
    TEditorCore(const TEditorCore&) = delete;
    TEditorCore& operator=(const TEditorCore&) = delete;

    // ---- parts (the factories run from CreateEditorParts, which the most derived class calls)
    TEditorStrings* Lines() const { return FLines.get(); }
    TEditorViewInfo* View() const { return FView.get(); }
    TEditorCaret* Caret() const { return FCaret.get(); }
    TEditorMarks* Marks() const { return FMarks.get(); }
    TEditorMargin* Margin() const { return FMargin.get(); }
    TEditorImagebar* Imagebar() const { return FImagebar.get(); }
    TEditorLeftbar* Leftbar() const { return FLeftbar.get(); }
    TEditorRuler* Ruler() const { return FRuler.get(); }
    TEditorSpeed* Speed() const { return FSpeed.get(); }
    TFountain* Fountain() const { return FFountain; }
    void SetFountain(TFountain* fountain);
    // The fountain is being freed: it is forgotten without touching it, and the view's own
    // colouring takes over.
    void FountainFreed();
    TFountain* GetActiveFountain() override;
    const TCharSet& Delimiters() const override { return FDelimiters; }
    // Shares another editor's document (text, undo history, bookmarks); nothing for none.
    virtual void ExchangeList(TEditorCore* editor);
    // The change handler of every option object and of the fountain.
    virtual void ViewChanged(TObject* sender);
    // After a stored description was read: wraps and colours the text, clears Modified.
    virtual void Loaded();

    // ---- state and settings
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool OverWrite() const { return FOverWrite; }
    void SetOverWrite(bool value);
    TEditorScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TEditorScrollStyle value);
    TEditorHitStyle HitStyle() const { return FHitStyle; }
    void SetHitStyle(TEditorHitStyle value);
    TEditorSelectionMode SelectionMode() const { return FSelectionMode; }
    void SetSelectionMode(TEditorSelectionMode value);
    TEditorMouseCursorState CursorState() const { return FCursorState; }
    void SetCursorState(TEditorMouseCursorState value);
    bool WordWrap() const;
    void SetWordWrap(bool value);
    int UndoListMax() const;
    void SetUndoListMax(int value);
    bool WantReturns = true;
    bool WantTabs = true;

    // ---- row data of the shared list
    TEditorScreenStrings& ScreenStrings() override { return *FList; }
    const TEditorScreenStrings& List() const { return *FList; }
    int ListCount() const;
    // Empty outside the list.
    std::string ListString(int row) const;
    // raEof outside the list.
    TRowAttribute ListRow(int row) const;
    // The row's column attribute string and its length in cells (tabs expanded).
    std::string RowAttributes(int row) const;
    int ExpandedLength(int row) const;
    // The row's text as the grid shows it: each tab widened to spaces up to its tab stop.
    std::string ExpandListStr(int row) const;
    // The row's start state for the colouring parser; these raise the list's index error for a
    // row outside the list.
    int GetListBracket(int row) const;
    int GetListElement(int row) const;
    TRowAttribute GetListPrevRow(int row) const;
    std::uint8_t GetListPrevToken(int row) const;
    int GetListRemain(int row) const;
    std::uint8_t GetListToken(int row) const;
    int GetListWrappedByte(int row) const;
    std::string GetListDataString(int row) const;
    void GetListData(int row, TRowAttributeData& data) const;
    // The row's marks; none outside the list.
    TRowMarks GetListRowMarks(int row) const;
    // Tells the list which marks come and go, stores them and repaints the row's image-bar cell.
    void SetListRowMarks(int row, TRowMarks marks);
    // A bookmark (rm0-rm9) sits on one row and leaves the row that held it; the other marks are
    // only added.
    virtual void PutRowMark(int row, TRowMark mark);
    virtual void DeleteRowMark(int row, TRowMark mark);
    // Brings the caret to the first row with the mark, scrolling it to the middle when unseen.
    virtual void GotoRowMark(TRowMark mark);

    // ---- undo (the shared document's history)
    virtual bool CanUndo();
    virtual bool CanRedo();
    virtual void Undo();
    virtual void Redo();

    // ---- geometry (a window is needed for the metrics)
    virtual void InitDrawInfo();
    void AdjustColCount();
    void InitView() override;
    int ColWidth() const { return FColWidth; }
    int RowHeight() const override { return FRowHeight; }
    int FontHeight() const { return FFontHeight; }
    int VisibleRowCount() const override { return FVisibleRowCount; }
    int VisibleColCount() const { return FVisibleColCount; }
    int LeftMargin() const;
    int TopMargin() const;
    int ImagebarWidth() const { return FImagebarWidth; }
    int LeftbarWidth() const { return FLeftbarWidth; }
    int LeftbarColumn() const { return FLeftbarColumn; }
    int RulerHeight() const { return FRulerHeight; }
    int HorizontalOffset() const { return FHorizontalOffset; }
    virtual void AdjustImagebarWidth();
    // Answers whether the digit count of the line-number bar changed.
    virtual bool AdjustLeftbarColumn();
    virtual void AdjustLeftbarWidth();
    virtual void AdjustRulerHeight();
    // Width of the ruler's bitmaps: whole gauge units across the screen and two more.
    virtual int RulerWidth() const;
    // The line-number bar changed width: the text right of the image bar moves along.
    virtual void UpdateLeftBarWidth(int oldWidth, int newWidth);
    // A client point to a cell; `round` takes the nearer cell boundary. The row is not clamped.
    void PosToRowCol(int x, int y, bool round, int& col, int& row) const;

    // ---- scrolling
    int TopRow() const override { return FTopRow; }
    int TopCol() const { return FTopCol; }
    void SetTopRow(int value);
    void SetTopCol(int value);
    int MaxTopRow() const { return FMaxTopRow; }
    void InitScroll();
    virtual void DoScroll(int dx, int dy, const TEditorRect* scroll, const TEditorRect& clip);
    void LineScroll(int row, int rows) override;
    void ImagebarScroll(int row, int rows) override;
    void PageVScroll(int delta);

    // ---- caret
    int Row() const override { return FRow; }
    int Col() const override { return FCol; }
    void SetRow(int value) override;
    void SetCol(int value) override;
    void SetRowCol(int row, int col);
    void AdjustCol(bool vertical, int direction);
    // The byte index (0-based) of a cell in a row: the column minus the tab fill up to it.
    int ColToIndex(int row, int col) const;
    // The cells the row's first `bytes` bytes take.
    int ExpandTabLength(int row, int bytes) const;
    void CaretBeginUpdate() override;
    void CaretEndUpdate() override;
    virtual void CaretHide();
    virtual void CaretShow();
    virtual bool IsCaretNoClient();
    virtual void MoveCaret();
    virtual void RecreateCaret();
    virtual void ScrollCaret();
    // The pixel position of the caret.
    virtual void SetCaretPosition(TEditorPoint& point);
    void UpdateCaret() override;
    void SetImeComposition();
    // The next (+1) or previous (-1) word stop from (row, col), by the active fountain's tokens;
    // answers whether the position moved.
    virtual bool FindNextWordStart(int& row, int& col, int direction);
    bool CaretShown() const { return FCaretShown; }
    // The window gained or lost the focus: the system caret is made and placed, or removed.
    void FocusGained();
    void FocusLost();
    // The last key-down was an auto-repeat; the key-up (or a typed character) moves the
    // composition window that repeating held back.
    void SetKeyRepeating(bool repeating);
    bool CompositionPending() const { return FCompositionPending; }

    // ---- text offsets
    int GetSelStart();
    void SetSelStart(int value);
    int GetSelLength();
    void SetSelLength(int value);
    std::string GetSelText();
    void SetHitSelLength(int value);
    int HitSelLength() const { return FHitSelLength; }
    // The byte count of the whole text (a CR LF after each row that ends a line).
    int GetTextLen() const;
    // The offset of (row, col) counted from the start of row `from`.
    int GetSelIndex(int from, int row, int col) const;
    // Puts the caret at an offset counted from the start of row `from`.
    void SetSelIndex(int from, int offset);
    void SetSelIndex(int index) override { SetSelIndex(0, index); }
    void SetSelIndexFromRow(int row, int offset) override { SetSelIndex(row, offset); }

    // ---- selection
    TEditorSelectionState SelectionState() const { return FSelectionState; }
    bool Selected() const { return FSelectionState == sstSelected; }
    bool SelectedData() const { return FSelectionState == sstSelected || FSelectionState == sstHitSelected; }
    bool SelectedDraw() const;
    bool HitSelected() const { return FSelectionState == sstHitSelected; }
    bool SelDragging() const { return FSelDragState == sdDragging; }
    TEditorSelDragState SelDragState() const { return FSelDragState; }
    void SetSelDragState(TEditorSelDragState state) { FSelDragState = state; }
    const TSelDrawRect& SelDraw() const { return FSelDraw; }
    const TSelStrRange& SelStr() const { return FSelStr; }
    const TSelOrigin& SelOrigin() const { return FSelOrigin; }
    const TSelDrawRect& SelOld() const { return FSelOld; }
    // True while a selection being dropped is repainted as plain text.
    bool SelectionErasing() const { return FSelectionErasing; }
    void InitSelection();
    void StartSelection();
    void UpdateSelection();
    void SetSelection();
    void CleanSelection() override;
    void DeleteSelection();
    void ClearSelection() { DeleteSelection(); }
    void HitToSelected();
    void StartRowSelection(int row);
    void UpdateRowSelection(int row);
    void EndRowSelection() { FRowSelecting = false; }
    bool IsSelectedArea(int row, int col) const;
    // The selected rows with the selection cut out; each item's data is the 1-based byte
    // position where the cut was.
    void SelDeletedList(TRowAttributeStringList& list) const;
    // The client rectangle of the cells left … right of a row (expanded text `s`).
    TEditorRect BoxSelRect(std::string_view s, int row, int right, int left) const;
    virtual void DrawSelection();
    virtual bool CanSelDrag();

    // ---- clipboard (EditorClipboard.cpp) and dragging the selection (EditorSelDrag.cpp)
    // The clipboard these operations use: the process-wide one unless a test puts its own.
    TEditorClipboard& Clipboard() const;
    virtual void CopyToClipboard();
    virtual void CutToClipboard();
    // Pastes the clipboard's text, as a box when it was put there as one.
    virtual void PasteFromClipboard();
    virtual void SelectAll();
    void InitSelDrag();
    void StartSelDrag();
    void EndSelDrag();
    void CancelSelDrag();
    // Inserts a copy of the selected text at a cell / moves it there, as one edit; refused (the
    // selection only dropped) when the selection cannot be dragged or the cell lies inside it.
    virtual void CopySelection(int row, int col);
    virtual void MoveSelection(int row, int col);

    // ---- mouse (EditorMouse.cpp)
    // A left press at a client point.
    virtual void MousePressed(TEditorPoint point, bool shift);
    // A press inside a draggable selection in automatic drag mode: the window gives up its own
    // button-down state, so that the following moves drive the drag, not a selection.
    virtual void ReleaseButtonState() {}
    // Where the last left press without Shift was.
    TEditorPoint PressPoint() const { return FPressPoint; }
    // The pointer moved; `buttonDown` says whether the window holds the left button down.
    virtual void MouseMoved(TEditorPoint point, bool buttonDown);
    virtual void MouseReleased();
    // A scroll-bar request: `code` is a TEditorScrollCode, `position` the thumb position the
    // message carries (the vertical bar's track position is read from the bar).
    virtual void ScrollRequest(TEditorScrollBar bar, int code, int position);

    // ---- answers to the edit control's messages (EditorEditAnswers.cpp); lines are display rows
    int LineFromChar(int offset);
    int LineIndex(int row);
    int LineLength(int offset);
    // Copies at most `size` bytes of a row, no terminator; answers the count.
    int GetLine(int row, char* buffer, int size) const;
    TEditorPoint PosFromChar(int offset);
    // The character offset and row under a client point; false outside the client area.
    bool CharFromPos(TEditorPoint point, int& offset, int& row);

    // ---- search (EditorSearch.cpp)
    // Finds the pattern from the selection, hit or caret onward (or backward); a match becomes the
    // hit, shown by HitStyle, and is scrolled into view.
    virtual bool Search(const std::string& pattern, TSearchOptions options);
    // Scrolls the caret into view as the edit control's EM_SCROLLCARET does; the window sends
    // itself the message.
    virtual void SendScrollCaret() { ScrollCaret(); }

    // ---- tokens and words at a point (EditorTokens.cpp)
    // The display row and byte index of the character under a client point; a point on the right
    // half of a character names the next one. False (and -1, -1) when no character is there.
    virtual bool ListInfoFromPos(TEditorPoint pos, TEditorStrInfo& info);
    // The token under the point and its kind ("" and 0 when none), cut from the whole logical
    // line by the active fountain's parser when an editor is given, else by a TTokenParser;
    // brackets are recognised only when asked for.
    virtual std::string PosTokenString(TEditorPoint pos, TEditorCore* editor, TTokenKind& kind, bool useBrackets);
    virtual void SelectPosToken(TEditorPoint pos, TEditorCore* editor, bool useBrackets);
    void SelectTokenBracketFromPos(TEditorPoint pos) { SelectPosToken(pos, this, true); }
    void SelectTokenFromPos(TEditorPoint pos) { SelectPosToken(pos, this, false); }
    void SelectWordFromPos(TEditorPoint pos) { SelectPosToken(pos, nullptr, false); }
    TTokenKind TokenBracketFromPos(TEditorPoint pos);
    TTokenKind TokenFromPos(TEditorPoint pos);
    std::string TokenStringBracketFromPos(TEditorPoint pos);
    std::string TokenStringFromPos(TEditorPoint pos);
    std::string WordFromPos(TEditorPoint pos);
    void SelectTokenBracketFromCaret() { SelectTokenBracketFromPos(CaretPoint()); }
    void SelectTokenFromCaret() { SelectTokenFromPos(CaretPoint()); }
    void SelectWordFromCaret() { SelectWordFromPos(CaretPoint()); }
    TTokenKind TokenBracketFromCaret() { return TokenBracketFromPos(CaretPoint()); }
    TTokenKind TokenFromCaret() { return TokenFromPos(CaretPoint()); }
    std::string TokenStringBracketFromCaret() { return TokenStringBracketFromPos(CaretPoint()); }
    std::string TokenStringFromCaret() { return TokenStringFromPos(CaretPoint()); }
    std::string WordFromCaret() { return WordFromPos(CaretPoint()); }
    // Where the system caret stands, in client pixels; the window asks the system.
    virtual TEditorPoint CaretPoint();

    // ---- editing (EditorEditing.cpp, EditorIndents.cpp): each operation is one undo step
    // Types at the caret (insert or, with OverWrite, overwrite) or over the selection.
    virtual void PutStringToLine(const std::string& text);
    // Replaces the selection by the text, or inserts it at the caret; nothing while ReadOnly.
    virtual void SetSelTextBuf(const std::string& text);
    void SetSelText(const std::string& text) { SetSelTextBuf(text); }
    // Pastes the text's lines as a box at the caret or over the selection; nothing while ReadOnly.
    virtual void SetSelTextBox(const std::string& text);
    // Copies at most size - 1 bytes of the selected text and a zero; answers the bytes copied.
    int GetSelTextBuf(char* buffer, int size);
    // Deletes a display row's text with its line break.
    virtual void DeleteRow(int row);
    virtual void SelIndent();
    virtual void SelUnIndent();
    virtual void SelTabIndent();
    virtual void SelTabUnIndent();
    void Clear();

    // ---- tabs, indentation and places in the text (EditorTextPlaces.cpp)
    // Every tab widened to spaces by the tab rule (never past the wrap width with word wrap on).
    std::string ExpandTab(std::string_view text) const;
    int ExpandTabLength(std::string_view text) const;
    int ExpandListLength(int row) const { return ExpandTabLength(ListString(row)); }
    // The cells of the leading white space (a full-width space 2, a tab to its stop); -1 for "".
    int TabbedTopSpace(std::string_view text) const;
    // The indentation of the nearest non-empty logical line above the row's line; 0 for none.
    int PrevTopSpace(int row) const;
    // The logical line holding a display row.
    int RowToLines(int row) const;
    // The byte index within its logical line of the character at a cell; -1 outside the rows.
    int ColToChar(int row, int col) const;
    // The text offset of the character under a client point; -1 for none.
    int CharFromPos(TEditorPoint pos);
    // The logical line and byte index under a client point.
    TEditorStrInfo StrInfoFromPos(TEditorPoint pos);
    // Rows joined, CR LF after each row that ends a line.
    static std::string ListToStr(const TRowAttributeStringList& rows);
    // Every display row as a line of its own, each followed by CR LF.
    void ListToStream(TStream& stream) const;
    void ListToFile(const std::string& fileName) const;

    // ---- keys and characters (EditorKeys.cpp); the window hands over what its messages say
    // A key went down; `repeating` tells an auto-repeat.
    virtual void EditorKeyDown(int key, bool shift, bool ctrl, bool repeating);
    // A typed byte; `next` is the next queued character code, or -1 when the next message is
    // none. Answers whether `next` was taken as the trail byte of a double-byte character.
    virtual bool EditorChar(unsigned char c, bool shift, bool ctrl, int next);
    // The input method's result: typed once; its echoed characters are swallowed by count.
    virtual void ImeResult(const std::string& text);
    int ImeEchoCount() const { return FImeEchoCount; }
    // The input method's candidate list opened or closed: the caret hides meanwhile.
    void CandidateListShown(bool open);

    // ---- underline of the caret row: its nesting (drawn by the painter)
    void UnderlineBeginUpdate() override;
    void UnderlineEndUpdate() override;
    int UnderlineUpdateCount() const { return FUnderlineUpdateCount; }

    // ---- drawing (EditorPaintRows.cpp, EditorPaintMarks.cpp, EditorPaintMargins.cpp,
    // EditorRulerBitmaps.cpp); nothing is drawn without a drawing host
    void SetDrawingHost(TEditorDrawingHost* host) { FDrawingHost = host; }
    TEditorDrawingHost* DrawingHost() const { return FDrawingHost; }
    // Paints a part of the client area (a paint request's clip rectangle).
    virtual void PaintRect(TEditorSurface& surface, const TEditorRect& rect);
    virtual void PaintLine(const TEditorRect& rect, int x0, int y, std::string& s, int row, TFountainParser* parser);
    virtual void PaintLineSelected(const TEditorRect& rect, int x0, int y, std::string& s, int row,
                                   TFountainParser* parser);
    virtual void PaintRectSelected(const TEditorRect& rect, int x0, int y, std::string& s, int row,
                                   TFountainParser* parser);
    // One text output on the grid: at most 1000 cells (1001 for a double-byte character in the
    // last two), a font underline drawn dotted.
    void DrawTextRect(const TEditorRect& rect, int x, bool opaque, std::string_view s, int y,
                      const TEditorTextStyle& style);
    virtual void DrawEof(int x, int y);
    virtual void DrawRetMark(int x, int y);
    virtual void DrawRetMarkSelected(int x, int y);
    virtual void DrawWrapMark(int x, int y);
    virtual void DrawWrapMarkSelected(int x, int y);
    virtual void DrawHideMark(int x, int y);
    virtual void DrawHideMarkSelected(int x, int y);
    virtual void DrawUnderline(int row);
    virtual void HideUnderline(int row);
    // The y of a row's underline, -1 when it lies outside the text area.
    virtual int UnderlinePos(int row) const;
    // Margin bitmaps: made with the window, rebuilt on changes of the bars, colours and font.
    virtual void CreateMarginBitmaps();
    virtual void DestroyMarginBitmaps();
    virtual void InitLeftbarEdge();
    virtual void InitOriginBase();
    virtual void InitRulerBitmaps();
    virtual void InitRulerBases();
    virtual void InitRulerDigitMask();
    virtual void InitRulerDigits();
    virtual void InitRulerEdge();
    virtual void InitRulerGauge();
    virtual void DrawRulerBases();
    virtual void DrawRulerMark(int col);
    virtual void HideRulerMark(int col);
    virtual void PaintRuler();
    virtual void PaintLeftbar(int firstRow, int lastRow);
    void PaintImagebar(int firstRow, int lastRow);
    // Makes the bitmaps of the bars' edges, the ruler and the corner (with the window, on a resize).
    void InitMarginBitmaps();
    // The colour and font style the drawing starts from.
    TColor ControlColor() const;
    TColor FontColor() const;
    // The margin bitmaps (null before they are made).
    const TEditorMarginBitmaps& MarginBitmaps() const { return *FMarginBitmaps; }

    // ---- repainting
    void InvalidateLine(int row) override;
    void InvalidateRow(int startRow, int endRow) override;
    void InvalidateTextArea() override;
    void InvalidateLeftbar(int startRow, int endRow) override;

    // ---- event dispatchers (the control raises its events from them)
    virtual void DoCaretMoved() {}
    void DoChange() override;
    // A row was drawn: the rectangle of the piece drawn, where its text began (x, y), the row's
    // text and index, and whether the piece was selected.
    virtual void DoDrawLine(TEditorRect&, int, int, const std::string&, int, bool) {}
    virtual void DoSelectionChange(bool) {}
    virtual void DoSelectionModeChange() {}
    virtual void DoTopColChange() {}
    virtual void DoTopRowChange() {}

    // ---- model client
    int TabSpaceCount() const override;
    bool InitBracketsFull() const override;
    bool Loading() const override { return false; }
    // Whether the control is being laid out in a form designer.
    virtual bool Designing() const { return false; }
    bool Destroying() const override { return FDestroying; }
    int ScreenHeight() const override;
    bool Focused() const override { return FEditorView.Focused(); }
    bool ImagebarVisible() const override;
    bool LeftbarShowsNumbers() const override;
    bool LeftbarNumbersRows() const override;
    void SetCaretPosition(int row, int col) override { SetRowCol(row, col); }
    void SetLinesUpdating(bool updating) override;
    void SetRedraw(bool redraw) override { FEditorView.SetRedraw(redraw); }

    TEditorView& EditorView() const { return FEditorView; }

protected:
    // Runs the factories in the constructor order of the control; the most derived class calls
    // it once from its constructor, since a constructor reaches only its own class's overrides.
    void CreateEditorParts();
    virtual TCharSet CreateDelimiters();
    virtual std::unique_ptr<TEditorCaret> CreateEditorCaret();
    virtual std::unique_ptr<TEditorImagebar> CreateEditorImagebar();
    virtual std::unique_ptr<TEditorLeftbar> CreateEditorLeftbar();
    virtual std::unique_ptr<TEditorMarks> CreateEditorMarks();
    virtual std::unique_ptr<TEditorMargin> CreateEditorMargin();
    virtual std::unique_ptr<TEditorRuler> CreateEditorRuler();
    virtual std::unique_ptr<TEditorSpeed> CreateEditorSpeed();
    virtual std::unique_ptr<TEditorScreen> CreateScreen();
    virtual std::shared_ptr<TEditorScreenStrings> CreateScreenStrings();
    virtual std::unique_ptr<TEditorStrings> CreateStrings();
    virtual std::unique_ptr<TEditorViewInfo> CreateViewInfo();
    // Where the nested option objects stream (the control), or null.
    virtual TPersistent* OptionsOwner() { return nullptr; }
    // Runs at the start of destruction, while every part still exists.
    void DestroyEditorParts();
    // Whether a window exists and the control shows.
    bool HandleAllocated() const { return FEditorView.HandleAllocated(); }
    bool Showing() const { return FEditorView.Showing(); }
    // A row's rectangle across the full width, `height` pixels tall.
    TEditorRect RowRect(int row, int left, int height) const;
    int RowTop(int row) const { return TopMargin() + (row - FTopRow) * FRowHeight; }
    // Width and height of the control.
    int Width() const { return FEditorView.ControlWidth(); }
    int Height() const { return FEditorView.ControlHeight(); }

    TObject* FSender;
    bool FDestroying = false;

private:
    // A TObject that carries the option objects' and the fountain's change calls to the core.
    class TChangeLink;
    TNotifyEvent ChangeHandler();
    // The byte contribution of a row to text offsets; `finding` counts 1 for a raEof row.
    int RowContribution(int row, bool finding) const;
    // Finds the row that holds `offset` counted from the start of row `from` and the offset left
    // within it; the row is the row count when the rows run out.
    void RowOfOffset(int from, int offset, int& row, int& rest) const;
    void PlaceCaretAtOffset(int row, int rest);
    int CaretIndex() const { return ColToIndex(FRow, FCol); }
    void HoldCaretUpdate() { ++FCaretUpdateHeld; }
    void ReleaseCaretUpdate() { --FCaretUpdateHeld; }
    // Runs a caret move with the caret's updates held back, so that the caret is placed once at
    // the end, also when the move fails.
    template <class Move>
    void MoveCaretHeld(Move&& move) {
        HoldCaretUpdate();
        try {
            move();
        } catch (...) {
            ReleaseCaretUpdate();
            UpdateCaret();
            throw;
        }
        ReleaseCaretUpdate();
        UpdateCaret();
    }
    // Puts the caret on a row at the cell after the row's first `bytes` bytes, within the row.
    void SetRowAtBytes(int row, int bytes);
    bool CaretUpdateHeld() const { return FCaretUpdateHeld > 0; }
    void Remember(bool vertical, int col);
    // The selected span of a row as cells [left, right); right is INT_MAX up to the edge.
    bool LineSpanOf(const TSelDrawRect& rect, int row, int& left, int& right) const;
    void DrawSelectionLine();
    void DrawSelectionBox();
    int BoxLeftIndex(std::string_view a, int col) const;
    int BoxRightIndex(std::string_view a, int col) const;
    std::string BoxSpan(int row) const;
    // Sets the anchor at a cell without a selection being shown yet.
    void AnchorAt(int row, int col);
    int LastRowAdjusted(int row) const;
    int CountLines() const;
    // A row's text as the search sees it: a row that ends a line is followed by CR LF.
    std::string SearchRowText(int row) const;
    void ShowSearchHit(int firstRow, const TSearchInfo& hit);
    // The token under a point: its logical line's first row, its offset from that row and length.
    struct TPosToken {
        int FirstRow = 0, Start = 0, Length = 0;
        TTokenKind Kind = 0;
        std::string Text;
    };
    bool FindPosToken(TEditorPoint pos, TEditorCore* editor, bool useBrackets, TPosToken& token);

    // ---- editing helpers
    // The byte index of a cell, not limited to the row's length (beyond it, one byte per cell).
    int CellToIndex(int row, int col) const;
    // The row edits measure the caret from: the later of the line's first row and the row above.
    int BaseRow(int row) const;
    // The row's text with its CR LF when it ends a line.
    std::string RowWithBreak(int row) const;
    // The cells a tab advances at cell n.
    int TabStep(int n) const;
    // The selection's cut rows with `text` inserted into the first at its cut position, joined.
    std::string CutRowsWith(const std::string& text);
    // The one UpdateList call of an edit: drops any selection, replaces rows first .. last
    // (beyond the text: appends) and puts the caret at the offset from `base`; `brackets` also
    // holds the underline.
    void ReplaceRows(int first, int last, const std::string& text, int base, int offset, bool brackets);
    // Runs an edit with the caret (and with `underline` the underline) hidden, closing the
    // brackets also when the edit fails.
    template <class Work>
    void InCaretUpdate(bool underline, Work&& work) {
        CaretBeginUpdate();
        if (underline) UnderlineBeginUpdate();
        try {
            work();
        } catch (...) {
            if (underline) UnderlineEndUpdate();
            CaretEndUpdate();
            throw;
        }
        if (underline) UnderlineEndUpdate();
        CaretEndUpdate();
    }
    // Types over the selection or at the caret; `overwrite` overwrites cells.
    void TypeText(const std::string& text, bool overwrite);
    void DeleteKey();
    void BackSpaceKey();
    void ReturnKey(bool shift);
    // Enter: the row breaks at the caret (or where the selection was cut out) and the new line
    // is indented by the rules of AutoIndent.
    void SplitRow();
    std::string Indentation(int row, int col, const std::string& line) const;
    void TabKey();
    void NavigationKey(int key, bool ctrl, bool repeating);
    void UnIndentBackSpace();
    // The rows an indent works on, and whether a row holds a whole logical line.
    bool IndentRows(int& first, int& last) const;
    bool WholeLine(int row) const;
    enum class TIndent : std::uint8_t { Space, SpaceUn, Tab, TabUn };
    void IndentSelection(TIndent kind);
    // Rebuilds a row by the indent, answering whether it takes part (line and box mode).
    bool IndentLineRow(TIndent kind, int row, std::string& text) const;
    bool IndentBoxRow(TIndent kind, int row, std::string& text) const;
    // Where a column of a row lands after a line-mode indent rebuilt the row.
    int IndentedCol(TIndent kind, const std::string& old, const std::string& rebuilt, int col, int bytes) const;
    int FImeEchoCount = 0;
    bool FCandidateOpen = false;

    TEditorView& FEditorView;
    std::unique_ptr<TChangeLink> FChangeLink;
    // drawing: the host, the surface of the drawing under way, the margin bitmaps
    TEditorDrawingHost* FDrawingHost = nullptr;
    TEditorSurface* FSurface = nullptr;
    std::unique_ptr<TEditorMarginBitmaps> FMarginBitmaps;
    struct TPaintColors;
    TPaintColors PaintColors() const;
    void PaintRow(const TEditorRect& rect, int x0, int y, std::string& s, int row, TFountainParser* parser,
                  bool selected);
    void DrawEndMark(int row, const std::string& s, int x0, int y, const TEditorRect& rect, bool selected);
    enum class TEditorMarkShape : std::uint8_t { LineBreak, Wrap, Hide };
    void DrawMark(int x, int y, TEditorMarkShape shape, TColor color);
    // Runs a drawing on the paint request's surface, or on a surface of the client area.
    template <class Draw>
    void DrawOnClient(Draw&& draw);
    void DrawDigits(TEditorSurface& target, const TEditorBitmap& digits, int x, int value);
    // The logical line a row belongs to: the line ends above it.
    int LineIndexOfRow(int row) const;
    // The caret left column `oldCol`: the ruler's mark follows.
    void MoveRulerMark(int oldCol);
    // Copies the ruler cell of a column from one of the bases (the mark's or the plain one).
    void CopyRulerCell(int col, const TEditorBitmap* base);
    // An option object changed: the bitmaps drawn from it are made again.
    void RebuildMarginBitmaps(TObject* sender);
    TCharSet FDelimiters;
    std::shared_ptr<TEditorScreenStrings> FList;
    std::unique_ptr<TEditorStrings> FLines;
    std::unique_ptr<TEditorScreen> FScreen;
    std::unique_ptr<TEditorViewInfo> FView;
    std::unique_ptr<TEditorCaret> FCaret;
    std::unique_ptr<TEditorMarks> FMarks;
    std::unique_ptr<TEditorMargin> FMargin;
    std::unique_ptr<TEditorImagebar> FImagebar;
    std::unique_ptr<TEditorLeftbar> FLeftbar;
    std::unique_ptr<TEditorRuler> FRuler;
    std::unique_ptr<TEditorSpeed> FSpeed;
    TFountain* FFountain = nullptr;

    bool FModified = false;
    bool FReadOnly = false;
    bool FOverWrite = false;
    TEditorScrollStyle FScrollBars = TEditorScrollStyle::ssNone;
    TEditorHitStyle FHitStyle = hsSelect;
    TEditorSelectionMode FSelectionMode = smLine;
    TEditorMouseCursorState FCursorState = mcClient;

    // metrics
    int FFontHeight = 0;
    int FColWidth = 1;
    int FRowHeight = 1;
    int FVisibleRowCount = 1;
    int FVisibleColCount = 0;
    int FImagebarWidth = 0;
    int FLeftbarWidth = 0;
    int FLeftbarColumn = 0;
    int FRulerHeight = 0;
    int FHorizontalOffset = 0;
    int FMaxTopRow = 0;

    // caret and scrolling
    int FRow = 0, FCol = 0, FTopRow = 0, FTopCol = 0;
    int FCaretUpdateCount = 0;
    bool FCaretShown = false;
    int FRememberedCol = 0;
    bool FColRemembered = false;
    int FCaretUpdateHeld = 0;
    bool FKeyRepeating = false;
    bool FCompositionPending = false;
    int FUnderlineUpdateCount = 0;
    bool FItalicDrawing = false;

    // selection
    TEditorSelectionState FSelectionState = sstNone;
    TEditorSelDragState FSelDragState = sdNone;
    TSelDrawRect FSelDraw, FSelOld;
    TSelStrRange FSelStr;
    TSelOrigin FSelOrigin;
    int FHitSelLength = 0;
    bool FHitSelecting = false;
    bool FSelectionErasing = false;
    bool FRowSelecting = false;
    int FRowSelAnchor = 0, FRowSelEnd = 0;
    bool FRowSelFromLast = false;

    // mouse and dragging
    TEditorPoint FPressPoint;
    // The cell under a client point; above the text the row is one higher, so that dragging
    // there scrolls upwards.
    void CellUnderPointer(TEditorPoint point, bool round, int& row, int& col) const;
    bool PastDragThreshold(TEditorPoint point) const;
    // A copy or move to the cell is refused: the selection is dropped.
    bool DropRefused(int row, int col);
    // Replaces the rows by the text as one edit and puts the caret `target` bytes after the
    // start of row `base`.
    void InsertAt(int firstRow, int lastRow, const std::string& text, int base, int target);
    void HoverAt(TEditorPoint point);
};
