/*
 * Builds the parts of an editor around a document that several editors can share, connects their
 * change events, and turns changes in settings or text into recalculation and repainting.
 * CreateEditorParts has to run before most other calls, because the constructor leaves the parts
 * empty. From then on a changed part or fountain arrives in ViewChanged and changed text arrives
 * in DoChange. Both renew the derived state first and need a window handle for the scrolling and
 * layout work. The row accessors accept rows outside the document, and the repaint methods clip to
 * the rows on screen.
 */
#include "editor/EditorCore.h"

#include <algorithm>

#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorDrawing.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorScreen.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorSpeed.h"
#include "editor/EditorViewInfo.h"
#include "editor/fountains/Fountain.h"

// Events bind to TObjects; the core is not one, so its change handler is reached through this.
class TEditorCore::TChangeLink : public TObject {
public:
    explicit TChangeLink(TEditorCore& core) : FCore(core) {}
    void Changed(TObject* sender) { FCore.ViewChanged(sender); }

private:
    TEditorCore& FCore;
};

// Makes just the change link. It has to exist before CreateEditorParts, whose factories bind their
// handlers to it.
TEditorCore::TEditorCore(TObject* sender, TEditorView& view)
    : FSender(sender), FEditorView(view), FChangeLink(std::make_unique<TChangeLink>(*this)) {}

TEditorCore::~TEditorCore() { DestroyEditorParts(); }

// Builds a new value on each call, bound to the same link object. SetFountain relies on this when
// it removes with one value what it added with another.
TNotifyEvent TEditorCore::ChangeHandler() { return TNotifyEvent::Of<&TChangeLink::Changed>(FChangeLink.get()); }

// The list comes first and registers this core as a client, so the model can ask for settings
// before the later parts exist; TabSpaceCount and its neighbours test for null for that reason.
void TEditorCore::CreateEditorParts() {
    FDelimiters = CreateDelimiters();
    FList = CreateScreenStrings();
    FList->Reference(this);
    FLines = CreateStrings();
    FScreen = CreateScreen();
    FView = CreateViewInfo();
    FCaret = CreateEditorCaret();
    FMarks = CreateEditorMarks();
    FMargin = CreateEditorMargin();
    FImagebar = CreateEditorImagebar();
    FLeftbar = CreateEditorLeftbar();
    FRuler = CreateEditorRuler();
    FSpeed = CreateEditorSpeed();
    CreateMarginBitmaps();
}

void TEditorCore::DestroyEditorParts() {
    // The list doubles as the sign that the parts exist, so a second call, such as the
    // destructor's after an explicit one, does nothing.
    if (!FList) return;
    // Set before SetFountain, which then still takes the handler off the fountain but skips the
    // bracket work and the repaint.
    FDestroying = true;
    SetFountain(nullptr);
    DestroyMarginBitmaps();
    FScreen.reset();
    FView.reset();
    // Another editor may hold the same list after ExchangeList, so this core signs off as a client
    // before dropping its share; the reset alone would not end the registration.
    FList->Release(this);
    FList.reset();
    FLines.reset();
    FCaret.reset();
    FMarks.reset();
    FMargin.reset();
    FImagebar.reset();
    FLeftbar.reset();
    FRuler.reset();
    FSpeed.reset();
}

// ---- factories

TCharSet TEditorCore::CreateDelimiters() { return DefaultDelimiters(); }

std::shared_ptr<TEditorScreenStrings> TEditorCore::CreateScreenStrings() {
    return std::make_shared<TEditorScreenStrings>();
}

std::unique_ptr<TEditorStrings> TEditorCore::CreateStrings() { return std::make_unique<TEditorStrings>(*this); }

std::unique_ptr<TEditorScreen> TEditorCore::CreateScreen() { return std::make_unique<TEditorScreen>(*this); }

namespace {

template <class T>
std::unique_ptr<T> Notifying(std::unique_ptr<T> object, const TNotifyEvent& handler) {
    // Attached after construction, so nothing the constructor sets is reported to a core that is
    // still being put together.
    object->OnChange = handler;
    return object;
}

}  // namespace

std::unique_ptr<TEditorViewInfo> TEditorCore::CreateViewInfo() {
    return Notifying(std::make_unique<TEditorViewInfo>(OptionsOwner()), ChangeHandler());
}
std::unique_ptr<TEditorCaret> TEditorCore::CreateEditorCaret() {
    return Notifying(std::make_unique<TEditorCaret>(), ChangeHandler());
}
std::unique_ptr<TEditorMarks> TEditorCore::CreateEditorMarks() {
    return Notifying(std::make_unique<TEditorMarks>(), ChangeHandler());
}
std::unique_ptr<TEditorMargin> TEditorCore::CreateEditorMargin() {
    return Notifying(std::make_unique<TEditorMargin>(), ChangeHandler());
}
std::unique_ptr<TEditorImagebar> TEditorCore::CreateEditorImagebar() {
    return Notifying(std::make_unique<TEditorImagebar>(), ChangeHandler());
}
std::unique_ptr<TEditorLeftbar> TEditorCore::CreateEditorLeftbar() {
    return Notifying(std::make_unique<TEditorLeftbar>(), ChangeHandler());
}
std::unique_ptr<TEditorRuler> TEditorCore::CreateEditorRuler() {
    return Notifying(std::make_unique<TEditorRuler>(), ChangeHandler());
}
std::unique_ptr<TEditorSpeed> TEditorCore::CreateEditorSpeed() { return std::make_unique<TEditorSpeed>(); }

// ---- wiring

void TEditorCore::SetFountain(TFountain* fountain) {
    // Setting the same fountain again must not add the handler a second time.
    if (fountain == FFountain) return;
    if (FFountain) FFountain->NotifyEventList()->Remove(ChangeHandler());
    if (fountain) fountain->NotifyEventList()->Add(ChangeHandler());
    FFountain = fountain;
    if (FDestroying) return;
    FList->InitBrackets();
    FEditorView.InvalidateAll();
}

// Unlike SetFountain, this leaves the fountain's notify list alone and just forgets the pointer.
// The view's own fountain then takes over through GetActiveFountain, hence the new brackets and
// repaint.
void TEditorCore::FountainFreed() {
    FFountain = nullptr;
    if (FDestroying) return;
    FList->InitBrackets();
    FEditorView.InvalidateAll();
}

TFountain* TEditorCore::GetActiveFountain() { return FFountain ? FFountain : FView->EditorFountain(); }

// Afterwards both editors hold the same document, including its undo history. The selection is
// cleared while the old list is still in place, since its positions refer to that text. A caret
// row equal to the row count is kept: with 10 rows, row 10 stays and row 12 becomes row 10, column
// 0.
void TEditorCore::ExchangeList(TEditorCore* editor) {
    if (!editor || editor->FList == FList) return;
    CleanSelection();
    FList->Release(this);
    FList = editor->FList;
    FList->Reference(this);
    if (!HandleAllocated()) return;
    InitDrawInfo();
    InitScroll();
    InitOriginBase();
    // The caret may stand beyond the rows of the document taken over.
    if (FRow > ListCount()) SetRowCol(ListCount(), 0);
    FEditorView.InvalidateAll();
}

// Bracket data belongs to the model and is renewed even without a window; the steps after the
// handle check need one. Drawing measures are renewed before scrolling, which builds on them.
void TEditorCore::ViewChanged(TObject* sender) {
    if (sender == FMarks.get()) {
        // Set directly: the margin does not report it.
        const TNotifyEvent handler = FMargin->OnChange;
        FMargin->OnChange.Clear();
        FMargin->SetUnderline(FMarks->Underline()->Visible() ? 1 : 0);
        FMargin->OnChange = handler;
    }
    else if (sender == FView.get() || dynamic_cast<TFountain*>(sender))
        FList->InitBrackets();
    if (!HandleAllocated()) return;
    InitDrawInfo();
    InitScroll();
    RebuildMarginBitmaps(sender);
    FEditorView.InvalidateAll();
    if (sender == FCaret.get()) {
        // Any change the caret settings report empties the undo history, which is also that of
        // other editors sharing the list.
        FList->UndoObj()->Clear();
        UpdateCaret();
    } else {
        ScrollCaret();
        MoveCaret();
    }
}

void TEditorCore::Loaded() {
    if (FList->WordWrap()) FList->WrapLines();
    FList->InitBrackets();
    // Cleared last, so that changes noted while loading do not leave the text marked as edited.
    FModified = false;
}

// ---- settings

void TEditorCore::SetReadOnly(bool value) {
    // A request made during a selection drag is dropped, not postponed.
    if (SelDragging()) return;
    FReadOnly = value;
    if (value && Selected()) FEditorView.SetCursor(FCaret->Cursors()->DefaultCursor);
}

void TEditorCore::SetOverWrite(bool value) {
    if (value == FOverWrite) return;
    FOverWrite = value;
    UpdateCaret();
}

void TEditorCore::SetScrollBars(TEditorScrollStyle value) {
    if (value == FScrollBars) return;
    // Stored even without a window; showing the bars and measuring again need the handle.
    FScrollBars = value;
    if (!HandleAllocated()) return;
    const bool horizontal = value == TEditorScrollStyle::ssHorizontal || value == TEditorScrollStyle::ssBoth;
    const bool vertical = value == TEditorScrollStyle::ssVertical || value == TEditorScrollStyle::ssBoth;
    FEditorView.ShowScrollBar(TEditorScrollBar::sbHorizontal, horizontal);
    FEditorView.ShowScrollBar(TEditorScrollBar::sbVertical, vertical);
    InitDrawInfo();
    InitScroll();
}

void TEditorCore::SetHitStyle(TEditorHitStyle value) {
    if (value == FHitStyle) return;
    // Cleared while the old hit style still applies, before the new one is stored.
    CleanSelection();
    FHitStyle = value;
}

void TEditorCore::SetSelectionMode(TEditorSelectionMode value) {
    if (value == FSelectionMode || SelDragging()) return;
    FSelectionMode = value;
    // An existing selection survives the change of mode: it is worked out again from the new mode,
    // and everything is repainted because its shape may differ on many rows.
    if (Selected()) {
        if (value == smBox) FEditorView.SetCursor(FCaret->Cursors()->DefaultCursor);
        UpdateSelection();
        FEditorView.InvalidateAll();
    }
    DoSelectionModeChange();
}

void TEditorCore::SetCursorState(TEditorMouseCursorState value) {
    if (value == FCursorState) return;
    // Recorded even when AutoCursor is off, so the state stays current although no cursor is shown
    // for it.
    FCursorState = value;
    if (!FCaret->AutoCursor) return;
    const TEditorCursors& cursors = *FCaret->Cursors();
    switch (value) {
        case mcClient: FEditorView.SetCursor(cursors.DefaultCursor); break;
        case mcLeftMargin: FEditorView.SetCursor(cursors.LeftMarginCursor); break;
        case mcTopMargin: FEditorView.SetCursor(cursors.TopMarginCursor); break;
        case mcInSel: FEditorView.SetCursor(cursors.InSelCursor); break;
        case mcDragging: FEditorView.SetCurrentCursor(cursors.DragSelCursor); break;
        case mcDraggingCopy: FEditorView.SetCurrentCursor(cursors.DragSelCopyCursor); break;
    }
}

bool TEditorCore::WordWrap() const { return FList->WordWrap(); }
void TEditorCore::SetWordWrap(bool value) { FList->SetWordWrap(value); }
int TEditorCore::UndoListMax() const { return FList->UndoObj()->UndoListMax(); }
void TEditorCore::SetUndoListMax(int value) { FList->UndoObj()->SetUndoListMax(value); }

bool TEditorCore::CanUndo() { return FList->UndoObj()->CanUndo(); }
bool TEditorCore::CanRedo() { return FList->UndoObj()->CanRedo(); }

void TEditorCore::Undo() {
    CleanSelection();
    FList->Undo();
}

void TEditorCore::Redo() {
    CleanSelection();
    FList->Redo();
}

// ---- row data

int TEditorCore::ListCount() const { return FList->Count(); }

// A row outside the document reads as empty text. The caret may stand on the row just past the
// last one, and callers can ask for it without a check of their own; ListRow answers raEof there.
std::string TEditorCore::ListString(int row) const {
    return row >= 0 && row < ListCount() ? (*FList)[row] : std::string();
}

TRowAttribute TEditorCore::ListRow(int row) const {
    return row >= 0 && row < ListCount() ? FList->GetRows(row) : raEof;
}

std::string TEditorCore::RowAttributes(int row) const {
    return StrToAttributes(ListString(row), FList->ColumnRules());
}

int TEditorCore::ExpandedLength(int row) const { return static_cast<int>(RowAttributes(row).size()); }

// Gives one character per screen cell. With tab stops every 4 columns, "a", a tab and "b" take 5
// cells: the tab's own cell uses up its byte and shows a space, the two fill cells add spaces
// without using a byte, and "b" lands in column 4.
std::string TEditorCore::ExpandListStr(int row) const {
    const std::string text = ListString(row);
    const std::string attributes = StrToAttributes(text, FList->ColumnRules());
    std::string shown;
    shown.reserve(attributes.size());
    std::size_t byte = 0;
    for (char cell : attributes) {
        if (cell == ColumnAttribute::caTabFill) {
            shown += ' ';
            continue;
        }
        const char c = byte < text.size() ? text[byte++] : ' ';
        shown += c == '\t' ? ' ' : c;
    }
    return shown;
}

// ---- the model's client

void TEditorCore::DoChange() {
    // Read before the steps below work on the same list; the answer is needed at the very end.
    const bool edited = FList->DrawInfo().NeedUpdate;
    // A designer stores and edits the text as whole lines: the rows are wrapped again here (the
    // wrap itself reports no change).
    if (Designing() && FList->WordWrap()) {
        FList->WrapLines();
        FList->InitBrackets();
    }
    FScreen->Update(*FList);
    if (HandleAllocated()) {
        // Kept from before the adjustment, because UpdateLeftBarWidth needs both the old and the
        // new width. The block runs when the number column has to change, for instance as the row
        // count gains a digit.
        const int oldWidth = FLeftbarWidth;
        if (FLeftbar->Visible() && FLeftbar->ShowNumber() && AdjustLeftbarColumn()) {
            AdjustLeftbarWidth();
            InitOriginBase();
            UpdateLeftBarWidth(oldWidth, FLeftbarWidth);
            AdjustColCount();
        }
        InitScroll();
    }
    if (edited) FModified = true;
}

// The list exists before the caret settings during creation, so a question asked in between gets
// 8.
int TEditorCore::TabSpaceCount() const { return FCaret ? FCaret->TabSpaceCount() : 8; }
bool TEditorCore::InitBracketsFull() const { return FSpeed && FSpeed->InitBracketsFull; }
int TEditorCore::ScreenHeight() const { return Height(); }
bool TEditorCore::ImagebarVisible() const { return FImagebar && FImagebar->Visible(); }
bool TEditorCore::LeftbarShowsNumbers() const { return FLeftbar && FLeftbar->Visible() && FLeftbar->ShowNumber(); }
bool TEditorCore::LeftbarNumbersRows() const { return FLeftbar && FLeftbar->ShowNumberMode() == nmRow; }

void TEditorCore::SetLinesUpdating(bool updating) {
    if (updating) HoldCaretUpdate();
    else ReleaseCaretUpdate();
}

void TEditorCore::InitView() {
    if (!HandleAllocated()) return;
    InitDrawInfo();
    InitScroll();
    InitMarginBitmaps();
    FEditorView.InvalidateAll();
}

// ---- repainting

TEditorRect TEditorCore::RowRect(int row, int left, int height) const {
    const int top = RowTop(row);
    return {left, top, Width(), top + height};
}

void TEditorCore::InvalidateLine(int row) {
    // The row at FTopRow + FVisibleRowCount still counts, which covers one row cut off at the
    // bottom: with top row 10 and 20 visible, rows 10 to 30 are repainted.
    if (!HandleAllocated() || row < FTopRow || row > FTopRow + FVisibleRowCount) return;
    FEditorView.InvalidateRect(RowRect(row, LeftMargin(), FFontHeight), false);
}

void TEditorCore::InvalidateRow(int startRow, int endRow) {
    if (!HandleAllocated()) return;
    // The two rows may come in either order. With top row 10 and 20 visible, 40 and 5 become 10 to
    // 30, while 5 and 8 become 10 to 8, an empty range that repaints nothing.
    const int first = std::max(std::min(startRow, endRow), FTopRow);
    const int last = std::min(std::max(startRow, endRow), FTopRow + FVisibleRowCount);
    if (first > last) return;
    FEditorView.InvalidateRect({0, RowTop(first), Width(), RowTop(last) + FFontHeight}, true);
}

void TEditorCore::InvalidateTextArea() {
    if (HandleAllocated()) FEditorView.InvalidateAll();
}

void TEditorCore::InvalidateLeftbar(int startRow, int endRow) {
    if (!HandleAllocated() || !FLeftbar->Visible()) return;
    const int first = std::max(std::min(startRow, endRow), FTopRow);
    const int last = std::min(std::max(startRow, endRow), FTopRow + FVisibleRowCount);
    if (first > last) return;
    // Starts right of the image bar and takes the full row height for the last row, where the text
    // methods above stop at the font height.
    FEditorView.InvalidateRect({FImagebarWidth, RowTop(first), FImagebarWidth + FLeftbarWidth, RowTop(last) + FRowHeight},
                               true);
}
