// One view's repaint after a change: the changed rows, a scroll of the rows below, or the whole
// text area when more rows came or went than the view shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelClient.h"
#include "editor/EditorScreen.h"
#include "editor/EditorScreenStrings.h"

namespace {

struct TScreenCase {
    const char* Name;
    int Rows;
    // Filled in the order start row, deleted rows, inserted rows, recoloured rows, which is how
    // UpdateDrawInfo gets them below.
    TEditorDrawInfo Info;
    bool Imagebar, Numbers, NumbersRows;
    std::vector<std::string> Expected;
};

// The rows below move by inserted minus deleted. With {2, 1, 3, 0} the inserted rows 2 to 4 are
// repainted and the rest scrolls from row 5 by 3 - 1 = 2. With {2, 2, 1, 0} the difference is -1,
// so the rest scrolls up from row 3, and the rows uncovered at the end are painted after the
// scroll.
TEST(EditorScreen, RepaintsTheSmallestPart) {
    const std::vector<TScreenCase> cases = {
        {"more new rows than the view shows", 30, {2, 0, 12, 0}, false, false, true, {"all"}},
        {"two rows more: repaint them and scroll the rest", 20, {2, 1, 3, 0}, false, false, true, {"rows 2-4", "scroll 5 2"}},
        {"the image bar scrolls with the text", 20, {2, 1, 3, 0}, true, false, true,
         {"rows 2-4", "imagebar 5 2", "scroll 5 2"}},
        {"recoloured rows below the change repaint too", 20, {3, 1, 1, 4}, false, false, true, {"rows 3-6"}},
        {"a change at the end repaints past it", 5, {4, 1, 1, 0}, false, false, true, {"rows 4-6"}},
        {"rows gone at the end", 3, {2, 2, 1, 0}, false, false, true, {"rows 2-2", "scroll 3 -1", "rows 3-4"}},
        {"line numbers move when lines come", 20, {2, 1, 3, 0}, false, true, false,
         {"rows 2-4", "scroll 5 2", "leftbar 5-12"}},
        {"row numbers below the view stay", 20, {2, 1, 3, 0}, false, true, true, {"rows 2-4", "scroll 5 2"}},
    };
    for (const auto& c : cases) {
        TEditorScreenStrings model;
        // The model is filled before the change is announced and not touched afterwards, so Rows
        // is the row count after the change.
        for (int i = 0; i < c.Rows; ++i) model.Add("x");
        TModelClient client;
        client.Imagebar = c.Imagebar;
        client.Numbers = c.Numbers;
        client.NumbersRows = c.NumbersRows;
        model.UpdateDrawInfo(c.Info.StartRow, c.Info.DeletedRows, c.Info.InsertedRows, c.Info.RecoloredRows);
        TEditorScreen(client).Update(model);
        EXPECT_EQ(client.Paints, c.Expected) << c.Name;
    }
}

}  // namespace
