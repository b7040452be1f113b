// The pictures of the actions: the image list filled from the program's resources, each action
// with its picture, and the tool bar showing them.
#include "app/win32/ActionImages.h"
#include "app/win32/tests/MainWindowTest.h"
#include "framework/ui/Action.h"
#include "framework/ui/ActionList.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

// Actions without a row have no picture.
const struct {
    // The action's component name, compared exactly. Several names may share a picture: acCut and
    // ac_menuCut both have 7.
    const char* name;
    int image;
} Pictures[] = {
    {"acNewPage", 0}, {"ac_menuAddNewPage", 0}, {"acOpen", 1},      {"ac_menuopen", 1}, {"acSave", 2},
    {"ac_menuSave", 2}, {"acPreview", 3},       {"acUndo", 4},      {"ac_menuUndo", 4}, {"acRedo", 5},
    {"ac_menuRedo", 5}, {"acCopy", 6},          {"ac_menuCopy", 6}, {"acCut", 7},       {"ac_menuCut", 7},
    {"acPaste", 8},     {"ac_menuPaste", 8},    {"acFind", 9},      {"acNextFind", 10}, {"acBackFind", 11},
    {"acHome", 12},     {"acEnd", 13},          {"acOption", 17},   {"acPrint", 18},    {"acClose", 19},
    {"acGotoRow", 20},  {"acClalc", 21},        {"acTime", 22},     {"acReplace", 23},  {"acMacroRec", 24},
    {"acSelectMacro", 14}, {"acProgram", 15}, {"acRubyProgram", 16},
};

// Gives -1 for a name without a row, the index that stands for no picture, so that the result can
// be compared directly with an action's ImageIndex.
int PictureOf(const std::string& action) {
    for (const auto& row : Pictures)
        if (action == row.name) return row.image;
    return -1;
}

// Follows the pictures along their whole way: from the image list to the actions, from the actions
// to the tool buttons, and at last to the pixels on the screen.
TEST_F(MainWindowTest, ActionsAndToolButtonsShowTheirPictures) {
    Start();
    auto* images = dynamic_cast<TImageList*>(Form->FindComponent("ImageList"));
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->Count(), ActionImageCount);
    EXPECT_EQ(images->Width(), 16);
    EXPECT_EQ(images->Height(), 16);

    auto* list = dynamic_cast<TActionList*>(Form->FindComponent("acList"));
    EXPECT_EQ(list->Images(), images);
    for (int i = 0; i < list->ActionCount(); ++i) {
        auto* action = dynamic_cast<TAction*>(list->Actions(i));
        // Checks both directions: an action with a row must have that picture, and one without a
        // row must have none. A new action with a picture therefore needs a row in the table.
        EXPECT_EQ(action->ImageIndex(), PictureOf(action->Name())) << action->Name();
    }

    auto* toolBar = dynamic_cast<TToolBar*>(Form->FindComponent("ToolBar1"));
    EXPECT_EQ(toolBar->Images(), images);
    for (int i = 0; i < toolBar->ButtonCount(); ++i) {
        TToolButton* button = toolBar->Buttons(i);
        // Separators are passed over, since the checks below need a button with an action behind
        // it.
        if (button->Style() == TToolButtonStyle::tbsSeparator) continue;
        // An index of -1 would pass the comparison below if the action had no picture either, so
        // it is ruled out first.
        EXPECT_GE(button->ImageIndex(), 0) << button->Name();
        EXPECT_EQ(button->ImageIndex(), dynamic_cast<TAction*>(button->Action())->ImageIndex()) << button->Name();
    }

    // The open folder's orange shows in the open button and nowhere left of it.
    testkit::PumpUntilIdle(300);
    // Captured only after the messages have run dry, so that the bar has been painted.
    const testkit::Image bar = testkit::CaptureWindow(toolBar->Handle());
    const TRect open = dynamic_cast<TToolButton*>(Form->FindComponent("tbOpen"))->BoundsRect();
    EXPECT_GT(testkit::CountPixels(bar, open, 0xE68C00), 10);
    // The strip from the bar's left end to the open button, over the full height. Orange found
    // here would mean that the picture was drawn on a wrong button or out of place.
    EXPECT_EQ(testkit::CountPixels(bar, TRect{0, 0, open.Left, bar.Height}, 0xE68C00), 0);
}

}  // namespace
