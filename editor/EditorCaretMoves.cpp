// The caret: fitting its column to the row under it, the system caret's shape and place, and the
// input method's composition window.
#include <algorithm>
#include <exception>

#include "editor/EditorCaret.h"
#include "editor/EditorCore.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorScreenStrings.h"

using namespace ColumnAttribute;

namespace {

// One more than the usual last column of 1000; AdjustCol takes the extra column back unless a
// double-byte character ends there.
constexpr int MaxCol = 1001;

// Columns on either side of the row read as caEnd, so the loops that step over tab fill stop at
// the row's edges without a bounds check.
char CellAt(const std::string& attributes, int col) {
    return col >= 0 && col < static_cast<int>(attributes.size()) ? attributes[col] : caEnd;
}

}  // namespace

int TEditorCore::ColToIndex(int row, int col) const {
    const std::string text = ListString(row);
    const std::string attributes = StrToAttributes(text, FList->ColumnRules());
    const int cells = std::clamp(col + 1, 0, static_cast<int>(attributes.size()));
    // Fill cells have no byte of their own. In "a", tab, "b" with tabs of 8, "b" stands in column
    // 8 after 6 fill cells, so its index is 8 - 6 = 2. Columns past the end of the row give the
    // text's length.
    const int fill = static_cast<int>(std::count(attributes.begin(), attributes.begin() + cells, caTabFill));
    return std::clamp(col - fill, 0, static_cast<int>(text.size()));
}

// The opposite direction to ColToIndex: the number of cells that the first bytes of the row take
// up once tabs are expanded.
int TEditorCore::ExpandTabLength(int row, int bytes) const {
    const std::string text = ListString(row);
    bytes = std::clamp(bytes, 0, static_cast<int>(text.size()));
    return static_cast<int>(StrToAttributes(std::string_view(text).substr(0, bytes), FList->ColumnRules()).size());
}

// ---- caret position

void TEditorCore::SetRow(int value) {
    // The row after the text is checked again even when it is the current one, since it may no
    // longer be allowed after the text has changed.
    if (value == FRow && FRow != ListCount()) return;
    const int oldCol = FCol;
    // Comes before FRow changes, because the underline is hidden at the old row and drawn at the
    // new one. The catch block keeps the update count balanced.
    UnderlineBeginUpdate();
    try {
        const int count = ListCount();
        FRow = std::clamp(value, 0, count);
        // The empty row after the text exists only after a final line break.
        if (FRow == count && count > 0 && FList->GetRows(count - 1) == raEof) FRow = count - 1;
        AdjustCol(true, -1);
    } catch (...) {
        UnderlineEndUpdate();
        throw;
    }
    UnderlineEndUpdate();
    MoveRulerMark(oldCol);
}

void TEditorCore::SetCol(int value) {
    value = std::clamp(value, 0, MaxCol);
    // Worked out before FCol is overwritten. With a double-byte character in cells 4 and 5, asking
    // for 5 while coming from 4 goes on to 6, and coming from 6 goes back to 4.
    const bool right = value > FCol;
    const int oldCol = FCol;
    FCol = value;
    AdjustCol(false, right ? 1 : -1);
    MoveRulerMark(oldCol);
}

void TEditorCore::SetRowCol(int row, int col) {
    if (row == FRow && col == FCol) return;
    MoveCaretHeld([&] {
        // The row comes first: it may be limited, and the column has to be fitted to the row
        // actually reached. SetRow can also change the column, which SetCol then replaces.
        SetRow(row);
        const std::string attributes = RowAttributes(FRow);
        // Steps back to the lead cell here, so that SetCol does not push the caret to the right of
        // the character.
        if (CellAt(attributes, col) == caTrail) --col;
        if (!FCaret->InTab)
            while (CellAt(attributes, col) == caTabFill) --col;
        SetCol(col);
    });
}

void TEditorCore::Remember(bool vertical, int col) {
    // Only the first column in a run of vertical moves is kept, so later adjustments do not
    // replace the one the run started from.
    if (!vertical || FColRemembered) return;
    FRememberedCol = col;
    FColRemembered = true;
}

void TEditorCore::AdjustCol(bool vertical, int direction) {
    // A horizontal move ends the run. With KeepCaret on and FreeCaret off, going from column 20
    // through a row of 5 cells puts the caret at 5, and the next longer row brings it back to 20.
    if (!vertical) FColRemembered = false;
    else if (FColRemembered) FCol = FRememberedCol;
    const std::string attributes = RowAttributes(FRow);
    const int cells = static_cast<int>(attributes.size());
    const bool buttonDown = FEditorView.LeftButtonDown();
    const TEditorCaret& caret = *FCaret;
    if (!caret.FreeCaret && FCol > cells) {
        if (caret.KeepCaret) Remember(vertical, buttonDown ? cells : FCol);
        // FreeRow lets the caret stay past the row's end on vertical moves, but not while the left
        // button is down.
        if (!(caret.FreeRow && vertical && !buttonDown)) FCol = cells;
        if (!caret.KeepCaret) FColRemembered = false;
    }
    if (CellAt(attributes, FCol) == caTrail) {
        Remember(vertical, FCol);
        FCol += direction;
    }
    if (!caret.InTab && CellAt(attributes, FCol) == caTabFill) {
        Remember(vertical, FCol);
        while (CellAt(attributes, FCol) == caTabFill) FCol += direction;
    }
    if (FList->WordWrap() && FCol >= cells) {
        Remember(vertical, FCol);
        // Past the end of a row that is not wrapped, the caret may go as far as the wrap width:
        // with 80 and a row of 40 cells, column 90 becomes 79, while a full row of 80 cells allows
        // 80.
        const int wrapByte = FList->WrapOption()->WrapByte();
        // The place after a wrapped row's last cell is the next row's start.
        if (ListRow(FRow) == raWrapped) FCol = std::max(0, cells - 1);
        else if (FCol >= wrapByte) FCol = std::max(cells, wrapByte - 1);
        // The new place may again be inside a character or a tab. This goes left whatever the
        // direction, since going right would leave the row again.
        if (CellAt(attributes, FCol) == caTrail) --FCol;
        if (!caret.InTab)
            while (CellAt(attributes, FCol) == caTabFill) --FCol;
    }
    // Column 1001 only right after a double-byte character in cells 999-1000.
    if (FCol > 1000 && CellAt(attributes, 999) != caLead) FCol = 1000;
    if (!CaretUpdateHeld()) UpdateCaret();
}

// ---- the system caret

void TEditorCore::CaretBeginUpdate() {
    // Calls nest, and only the outermost one hides the caret.
    if (++FCaretUpdateCount == 1) CaretHide();
}

void TEditorCore::CaretEndUpdate() {
    if (FCaretUpdateCount > 0) --FCaretUpdateCount;
    if (FCaretUpdateCount == 0) CaretShow();
}

void TEditorCore::CaretHide() {
    if (!FCaretShown) return;
    FEditorView.HideCaret();
    FCaretShown = false;
}

void TEditorCore::CaretShow() {
    // FCaretShown pairs one ShowCaret with one HideCaret, so repeated calls do not pile up in the
    // view.
    if (FCaretUpdateCount != 0 || FCaretShown || !HandleAllocated() || !Focused() || IsCaretNoClient()) return;
    FEditorView.ShowCaret();
    FCaretShown = true;
}

bool TEditorCore::IsCaretNoClient() {
    // One row and one column beyond the visible counts still pass as inside: with top row 0 and 10
    // visible rows, row 10 does.
    return FRow < FTopRow || FRow > FTopRow + FVisibleRowCount || FCol < FTopCol || FCol > FTopCol + FVisibleColCount;
}

void TEditorCore::RecreateCaret() {
    if (!HandleAllocated() || !Focused()) return;
    int width = FColWidth - FMargin->Character();
    if (CellAt(RowAttributes(FRow), FCol) == caLead) width *= 2;
    int height = FFontHeight;
    if (!FOverWrite) {
        if (FCaret->Style() == csBrief) height = 2;
        else width = 2;
    }
    CaretHide();
    FEditorView.DestroyCaret();
    FEditorView.CreateCaret(width, height);
    FCaretShown = false;
}

void TEditorCore::SetCaretPosition(TEditorPoint& point) {
    point.X = LeftMargin() + (FCol - FTopCol) * FColWidth;
    point.Y = TopMargin() + (FRow - FTopRow) * FRowHeight;
    // The short caret sits under the character.
    if (FCaret->Style() == csBrief && !FOverWrite) point.Y += FFontHeight - 2;
}

void TEditorCore::MoveCaret() {
    if (!HandleAllocated()) return;
    if (Focused()) {
        TEditorPoint point;
        SetCaretPosition(point);
        FEditorView.SetCaretPos(point.X, point.Y);
        // While a key repeats, the composition window is left where it is; SetKeyRepeating(false)
        // makes up for it once.
        if (FKeyRepeating) FCompositionPending = true;
        else SetImeComposition();
    }
    // Runs without the focus too, but not before the window handle exists.
    DoCaretMoved();
}

void TEditorCore::SetImeComposition() {
    if (!HandleAllocated() || !Focused()) return;
    FEditorView.SetCompositionWindow(LeftMargin() + (FCol - FTopCol) * FColWidth, RowTop(FRow));
    FCompositionPending = false;
}

void TEditorCore::SetKeyRepeating(bool repeating) {
    FKeyRepeating = repeating;
    if (!repeating && FCompositionPending) SetImeComposition();
}

void TEditorCore::ScrollCaret() {
    // With 20 visible rows, moving to row 25 from a view at row 0 makes row 6 the top, so the
    // caret's row is the last one shown.
    if (FRow < FTopRow) SetTopRow(FRow);
    else if (FRow > FTopRow + FVisibleRowCount - 1) SetTopRow(FRow - FVisibleRowCount + 1);
    // Sideways the view moves by at least a quarter of the visible columns.
    const int quarter = FVisibleColCount / 4;
    // With 80 visible columns the quarter is 20: from top column 40, a caret at 39 moves the view
    // to 20, and from top column 0 a caret at 80 moves it to 20 as well.
    if (FCol < FTopCol) SetTopCol(std::max(0, std::min(FCol, FTopCol - quarter)));
    else if (FCol > FTopCol + FVisibleColCount - 1)
        SetTopCol(std::min(std::max(FCol - FVisibleColCount + 1, FTopCol + quarter), ScrollColumnLimit - FVisibleColCount / 2));
}

void TEditorCore::UpdateCaret() {
    if (!HandleAllocated()) return;
    // The order matters: scrolling settles the top row and column from which MoveCaret computes
    // the pixel position, and CaretShow comes last because it tests whether the caret lies in the
    // view.
    RecreateCaret();
    ScrollCaret();
    MoveCaret();
    CaretShow();
}

void TEditorCore::FocusGained() { UpdateCaret(); }

void TEditorCore::FocusLost() {
    // Hiding first clears FCaretShown, so the caret created on the next focus can be shown.
    CaretHide();
    FEditorView.DestroyCaret();
}

// ---- underline of the caret row

void TEditorCore::UnderlineBeginUpdate() {
    // Hides the line at the current FRow, so this has to be called before the row changes. With a
    // selection nothing is hidden or drawn.
    if (++FUnderlineUpdateCount == 1 && FMarks->Underline()->Visible() && !SelectedData()) HideUnderline(FRow);
}

void TEditorCore::UnderlineEndUpdate() {
    // A surplus call is ignored and does not take the count below 0.
    if (FUnderlineUpdateCount == 0) return;
    if (--FUnderlineUpdateCount == 0 && FMarks->Underline()->Visible() && !SelectedData()) DrawUnderline(FRow);
}
