#include "editor/PrintWrap.h"

#include "editor/ColumnAttributes.h"
#include "editor/PrintCells.h"
#include "editor/PrintSurface.h"

namespace {

using namespace ColumnAttribute;

// A row cut off the front of a text: its cells and the source bytes they came from.
struct TCut {
    std::string Text;
    std::size_t Bytes = 0;
};

// The cells of a text, its characters' starts and its source bytes per cell count.
class TCells {
public:
    TCells(std::string_view text, int tabSpaceCount)
        : FExpanded(PrintCells::ExpandTab(text, tabSpaceCount)),
          FAttributes(PrintCells::StrToAttributes(text, tabSpaceCount)) {}

    int Size() const { return static_cast<int>(FAttributes.size()); }
    const std::string& Expanded() const { return FExpanded; }
    // The cell after the character that starts at `cell`.
    int NextStop(int cell) const {
        const char a = FAttributes[static_cast<std::size_t>(cell)];
        int next = cell + 1;
        if (a == caLead) return cell + 2;
        if (a == caDelimiter)
            while (next < Size() && FAttributes[static_cast<std::size_t>(next)] == caTabFill) ++next;
        return next;
    }
    // The start of the character that holds cell `cell` (cell < Size()).
    int CharStart(int cell) const {
        while (cell > 0 && (At(cell) == caTrail || At(cell) == caTabFill)) --cell;
        return cell;
    }
    // Moves a cut back onto a character boundary.
    int Boundary(int cut) const { return cut >= Size() ? Size() : CharStart(cut); }
    int PriorStop(int cut) const { return CharStart(cut - 1); }
    char At(int cell) const { return FAttributes[static_cast<std::size_t>(cell)]; }
    std::size_t SourceBytes(int cut) const {
        int padding = 0;
        for (int i = 0; i < cut; ++i) padding += At(i) == caTabFill;
        return static_cast<std::size_t>(cut - padding);
    }

private:
    std::string FExpanded;
    std::string FAttributes;
};

class TLineWrapper {
public:
    TLineWrapper(const TPrintWrapRules& rules, TPrintSurface& surface) : FRules(rules), FSurface(surface) {}

    std::vector<TCut> Wrap(std::string_view line) {
        const TCells whole(line, FRules.TabSpaceCount);
        const int width = Measure(whole, whole.Size());
        const int rows = std::max(1, (width + FRules.Width - 1) / std::max(FRules.Width, 1));
        FGuess = whole.Size() / rows;
        std::vector<TCut> cuts;
        while (!line.empty()) {
            const TCells rest(line, FRules.TabSpaceCount);
            const int all = Measure(rest, rest.Size());
            const TCut cut = all >= 0 && all <= FRules.Width ? TCut{rest.Expanded(), line.size()} : CutRow(rest);
            line.remove_prefix(cut.Bytes);
            cuts.push_back(cut);
        }
        return cuts;
    }

private:
    int Measure(const TCells& cells, int cut) {
        return FSurface.TextWidth(std::string_view(cells.Expanded()).substr(0, static_cast<std::size_t>(cut)));
    }

    TCut CutRow(const TCells& cells) {
        int k = cells.Boundary(std::min(FGuess, cells.Size()));
        while (k < cells.Size() && Measure(cells, k) < FRules.Width) k = cells.NextStop(k);
        const int first = cells.NextStop(0);
        while (k > first && Measure(cells, k) > FRules.Width) k = cells.PriorStop(k);
        if (k < first) k = first;
        if (FRules.WordBreak && k < cells.Size()) k = WordBreakCut(cells, k);
        return {cells.Expanded().substr(0, static_cast<std::size_t>(k)), cells.SourceBytes(k)};
    }

    // Just after the last blank or double-byte character before the cut, unless the cut already
    // follows one or the row holds none.
    static int WordBreakCut(const TCells& cells, int k) {
        for (int start = cells.PriorStop(k);; start = cells.PriorStop(start)) {
            if (cells.At(start) == caDelimiter || cells.At(start) == caLead) return cells.NextStop(start);
            if (start == 0) return k;
        }
    }

    const TPrintWrapRules& FRules;
    TPrintSurface& FSurface;
    int FGuess = 0;
};

// The longest start of `line` the surface measures without overflowing; at least one character.
std::size_t MeasurablePrefix(std::string_view line, const TPrintWrapRules& rules, TPrintSurface& surface) {
    if (surface.TextWidth(PrintCells::ExpandTab(line, rules.TabSpaceCount)) >= 0) return line.size();
    std::size_t good = 0;
    std::size_t bad = line.size();
    while (bad - good > 1) {
        const std::size_t mid = good + (bad - good) / 2;
        if (surface.TextWidth(PrintCells::ExpandTab(line.substr(0, mid), rules.TabSpaceCount)) >= 0) good = mid;
        else bad = mid;
    }
    std::size_t boundary = 0;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t next = i + (PrintCells::StartsPair(line, i) ? 2 : 1);
        if (next > good) break;
        boundary = i = next;
    }
    if (boundary == 0) boundary = PrintCells::StartsPair(line, 0) ? 2 : 1;
    return boundary;
}

std::vector<TPrintRow> ToRows(std::vector<TCut>& cuts) {
    std::vector<TPrintRow> rows;
    rows.reserve(cuts.size());
    for (TCut& cut : cuts) rows.push_back({std::move(cut.Text), true});
    if (!rows.empty()) rows.back().Wrapped = false;
    return rows;
}

}  // namespace

std::vector<TPrintRow> WrapPrintLine(std::string_view line, const TPrintWrapRules& rules, TPrintSurface& surface) {
    const std::string expanded = PrintCells::ExpandTab(line, rules.TabSpaceCount);
    const int width = expanded.empty() ? 0 : surface.TextWidth(expanded);
    if (expanded.empty() || (width >= 0 && width <= rules.Width)) return {{expanded, false}};
    TLineWrapper wrapper(rules, surface);
    if (width >= 0) {
        std::vector<TCut> cuts = wrapper.Wrap(line);
        return ToRows(cuts);
    }
    // The device cannot measure the whole line: wrap the longest start it can, and give the
    // bytes of that start's last row back to the rest, which may wrap differently with them.
    std::vector<TCut> cuts;
    while (!line.empty()) {
        const std::size_t prefix = MeasurablePrefix(line, rules, surface);
        std::vector<TCut> piece = wrapper.Wrap(line.substr(0, prefix));
        if (prefix < line.size() && piece.size() > 1) piece.pop_back();
        for (TCut& cut : piece) {
            line.remove_prefix(cut.Bytes);
            cuts.push_back(std::move(cut));
        }
    }
    return ToRows(cuts);
}
