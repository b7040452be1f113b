/*
 * Supplies a scripted editor client and a comparable snapshot of display rows for tests of the row
 * model. A test sets the geometry and switches as plain public fields, and the overrides answer
 * them unchanged. What the model asks for in return, such as repaints, scrolling and change
 * notices, lands in counters and lists that the test reads afterwards. Rows turns a row list into
 * plain values that compare with == and print through PrintTo.
 */
#pragma once
#include <string>
#include <vector>

#include "editor/ColumnAttributes.h"
#include "editor/EditorClient.h"
#include "editor/EditorScreenStrings.h"
#include "editor/RowAttributeStringList.h"

class TFountain;

// A recording stand-in for an editor that shows a model: it keeps a caret, answers fixed
// geometry and records what the model asks of it.
class TModelClient : public TEditorClient {
public:
    TFountain* Fountain = nullptr;
    int Tab = 8;
    int Height = 100, LineHeight = 10;  // 10 rows on the screen
    // Visible is not computed from Height and LineHeight, so a test that alters the geometry must
    // keep it in step itself.
    int Top = 0, Visible = 10;
    bool Focus = false;
    int CaretRow = 0, CaretCol = 0;
    bool Full = false;
    bool Imagebar = false, Numbers = false, NumbersRows = true;
    // The repaints asked for, in order: "rows a-b", "all", "scroll r n", "imagebar r n", "leftbar a-b".
    std::vector<std::string> Paints;

    int Changes = 0;
    std::vector<TEditorDrawInfo> DrawInfos;
    std::vector<int> InvalidatedLines;
    // OpenCaretUpdates is zero again once each begin has met its end; CaretUpdates keeps the total
    // of begins.
    int CaretUpdates = 0, OpenCaretUpdates = 0, InitViews = 0, SelectionsCleaned = 0;
    // Not owned, and may stay null; DoChange then counts without storing draw info.
    TEditorScreenStrings* Model = nullptr;

    TFountain* GetActiveFountain() override { return Fountain; }
    int TabSpaceCount() const override { return Tab; }
    const TCharSet& Delimiters() const override { return DefaultDelimiters(); }
    bool InitBracketsFull() const override { return Full; }
    bool Loading() const override { return false; }
    bool Destroying() const override { return false; }
    int ScreenHeight() const override { return Height; }
    int RowHeight() const override { return LineHeight; }
    int TopRow() const override { return Top; }
    int VisibleRowCount() const override { return Visible; }
    bool Focused() const override { return Focus; }
    int Row() const override { return CaretRow; }
    int Col() const override { return CaretCol; }
    void SetRow(int row) override { CaretRow = row; }
    void SetCol(int col) override { CaretCol = col; }
    void CaretBeginUpdate() override {
        ++CaretUpdates;
        ++OpenCaretUpdates;
    }
    void CaretEndUpdate() override { --OpenCaretUpdates; }
    void CleanSelection() override { ++SelectionsCleaned; }
    void InitView() override { ++InitViews; }
    void DoChange() override {
        ++Changes;
        // Read during the notification, so the list holds what the model reported at that moment,
        // one entry per change.
        if (Model) DrawInfos.push_back(Model->DrawInfo());
    }
    void InvalidateLine(int row) override { InvalidatedLines.push_back(row); }
    void InvalidateRow(int a, int b) override { Paint("rows", a, b, '-'); }
    void InvalidateTextArea() override { Paints.push_back("all"); }
    void InvalidateLeftbar(int a, int b) override { Paint("leftbar", a, b, '-'); }
    bool ImagebarVisible() const override { return Imagebar; }
    void ImagebarScroll(int row, int rows) override { Paint("imagebar", row, rows, ' '); }
    void LineScroll(int row, int rows) override { Paint("scroll", row, rows, ' '); }
    bool LeftbarShowsNumbers() const override { return Numbers; }
    bool LeftbarNumbersRows() const override { return NumbersRows; }

private:
    // Numbers keep their sign, so LineScroll(3, -1) is recorded as "scroll 3 -1".
    void Paint(const char* what, int a, int b, char separator) {
        Paints.push_back(std::string(what) + " " + std::to_string(a) + separator + std::to_string(b));
    }
};

// One display row as the tests compare it.
struct TRowImage {
    std::string Text;
    TRowAttribute Attribute = raCrlf;
    std::uint64_t Marks = 0;
    // Memberwise, so equal texts still differ when attribute or marks differ.
    bool operator==(const TRowImage&) const = default;
};
using TRowImages = std::vector<TRowImage>;

// Copies the rows out, so a snapshot taken before an edit can be compared with one taken after it.
inline TRowImages Rows(const TRowAttributeStringList& list) {
    TRowImages rows;
    for (int i = 0; i < list.Count(); ++i) rows.push_back({list[i], list.GetRows(i), list.GetRowMarks(i).Mask()});
    return rows;
}

inline std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

void PrintTo(const TRowImage& row, std::ostream* os);
