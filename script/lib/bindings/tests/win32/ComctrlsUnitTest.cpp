/*
 * Drives the script unit comctrls from end to end: a test places real controls on the fixture's
 * form, runs a dezA program that has them as its objects, and compares the printed lines with the
 * expected text. After that, many tests ask the system window by message, so a property that only
 * remembers its value in the framework would not pass. Short programs go through the fixture's
 * Run. Programs whose handlers must answer later clicks or keys are held in a local TDezAHost,
 * whose Log goes on gathering what the handlers print. Input takes effect through the message
 * loop, so tests pump until the state changes before they check it, and they take their handlers
 * off the controls before the host goes.
 */
#include "framework/ui/WinApi.h"

#include <commctrl.h>
#include <shlwapi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/Application.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/DateTimePicker.h"
#include "framework/ui/HeaderControl.h"
#include "framework/ui/HotKey.h"
#include "framework/ui/ListView.h"
#include "framework/ui/MonthCalendar.h"
#include "framework/ui/PageScroller.h"
#include "framework/ui/Panel.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/StatusBar.h"
#include "framework/ui/TabControl.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "framework/ui/TreeView.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/host/DefinitionList.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"
#include "script/lib/bindings/tests/win32/ComctrlsScriptForm.h"

namespace {

// One row of an error table: a program and the exact text its run must give. Both are bare
// pointers, so a text built at run time has to live in a named string for as long as the table is
// used.
struct TCase {
    const char* Text;
    const char* Printed;
};

// The texts the system tree shows, depth first, each indented by one blank per level.
std::string ShownTree(HWND tree, HTREEITEM parent = TVI_ROOT, int level = 0) {
    std::string shown;
    // The first item of a level is asked for in two ways: TVGN_ROOT for the top level, where there
    // is no parent item, and TVGN_CHILD for the first child of a real item.
    auto id = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, parent == TVI_ROOT ? TVGN_ROOT : TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
    for (; id; id = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(id)))) {
        // The window copies the text into this buffer, so a label of 128 characters or more would
        // come back cut off.
        char text[128] = {};
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = id;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        // A node at level 2 gets two blanks before its text, which lets one flat string prove both
        // the order and the nesting.
        shown += std::string(static_cast<std::size_t>(level), ' ') + text + "\n";
        // Going into the children before the next sibling gives the depth-first order, which is
        // also the order of the framework's absolute indexes.
        shown += ShownTree(tree, id, level + 1);
    }
    return shown;
}

// The text the system list view shows in a row's column.
std::string ShownCell(HWND list, int row, int column) {
    // Starts zeroed, so a cell without text reads as an empty string. Column 0 is the item's
    // caption and column n is sub-item n - 1.
    char text[128] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    // The row travels in the message's first parameter; this message takes only the column and the
    // buffer from the structure.
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

// The centre of a rectangle in the rectangle's own coordinates. Whole-number division drops a
// half, so edges 10 and 21 give 15.
TPoint Middle(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Adds nothing to the form fixture but the suite's name; tests both inside and after the unnamed
// namespace use it.
class ComctrlsUnit : public ComctrlsScriptForm {};

// Checks what the unit registers and in which order: the classes first, then the set and
// enumeration types by name, then the closing run of routines and constants, and at last the
// ordinals behind some value names.
TEST_F(ComctrlsUnit, RegistersItsClassesAtTheirPlacesWithTheirTypes) {
    // The order counts here, since the whole list is compared with the order of registration.
    const std::vector<std::string> classes = {
        "TCustomTabControl", "TTabControl", "TTabSheet", "TPageControl", "TStatusPanel", "TStatusPanels", "TStatusBar",
        "THeaderSection", "THeaderSections", "THeaderControl", "TTreeNode", "TTreeNodes", "TCustomTreeView", "TTreeView",
        "TTrackBar", "TProgressBar", "TCustomUpDown", "TUpDown", "TCustomHotKey", "THotKey", "TListColumn", "TListColumns", "TListItem", "TListItems",
        "TWorkArea", "TWorkAreas", "TIconOptions", "TCustomListView", "TListView", "TToolButtonActionLink", "TToolButton", "TToolBar", "TMonthCalColors", "TCommonCalendar",
        "TMonthCalendar", "TDateTimePicker", "TPageScroller", "TSubItems"};
    // Keeps the unit's class names in the order they are first registered. "class " is six
    // characters long, so substr(6) leaves the bare name; classes that are not in the expected
    // list and repeated entries are passed over.
    std::vector<std::string> registered;
    for (const std::string& entry : bindingtest::RegistrationsAfter("comctrls"))
        if (entry.starts_with("class ") &&
            std::find(classes.begin(), classes.end(), entry.substr(6)) != classes.end() &&
            std::find(registered.begin(), registered.end(), entry.substr(6)) == registered.end())
            registered.push_back(entry.substr(6));
    // One comparison finds a missing class as well as one registered at another place.
    EXPECT_EQ(registered, classes);
    for (const char* type : {"THitTest", "TTabPosition", "TTabStyle", "TStatusPanelStyle", "TStatusPanelBevel",
                             "TCustomDrawTarget", "TCustomDrawStage", "THeaderSectionStyle", "TSectionTrackState",
                             "THeaderStyle", "TNodeState", "TNodeAttachMode", "TAddMode", "TSortType",
                             "TTrackBarOrientation", "TTickMark", "TTickStyle", "TProgressBarOrientation", "TUDAlignButton",
                             "TUDOrientation", "TUDBtnType", "TUpDownDirection", "TDisplayCode", "TIconArrangement",
                             "TListArrangement", "TViewStyle", "TItemState", "TItemChange", "TItemFind", "TSearchDirection",
                             "TListHotTrackStyle", "TItemRequests", "THKModifier", "THKInvalidKey", "TCalDayOfWeek", "TDateTimeKind",
                             "TDTDateMode", "TDTDateFormat", "TDTCalAlignment", "TPageScrollerOrientation",
                             "TPageScrollerButton", "TPageScrollerButtonState", "TToolButtonStyle",
                             "TToolButtonState"})
        EXPECT_NE(DefinitionList->FindRTTITypeDefByName(type), nullptr) << type;
    // The routines and constants come after the classes, the namesake class last.
    const std::vector<std::string> tail = {
        "method InitCommonControl", "method CheckCommonControl", "constant ComCtlVersionIE3", "constant ComCtlVersionIE4",
        "constant ComCtlVersionIE401", "constant ComCtlVersionIE5", "method GetComCtlVersion", "method CheckToolMenuDropdown",
        "class TSubItems"};
    // Cuts out the run of entries that ends with TSubItems, as long as the expected tail.
    const std::vector<std::string> all = bindingtest::RegistrationsAfter("comctrls");
    const auto last = std::find(all.begin(), all.end(), "class TSubItems");
    // The tail has nine entries, so TSubItems must stand at position 8 or later; otherwise the
    // range below would start before the list does.
    ASSERT_GE(last - all.begin(), static_cast<std::ptrdiff_t>(tail.size()) - 1);
    EXPECT_EQ(std::vector<std::string>(last + 1 - static_cast<std::ptrdiff_t>(tail.size()), last + 1), tail);
    // Value names are constants in ordinal order.
    EXPECT_EQ(Run("print htToRight, tpRight, tsFlatButtons, cdPostErase, naInsert, taInsert, stBoth, tmBoth, udRight,\n"
                  "  updDown, drSelectBounds, iaLeft, arSnapToGrid, isActivating, sdAll, htUnderlineHot, irIndent;"),
              "11\n3\n2\n3\n4\n2\n3\n2\n1\n2\n3\n1\n5\n5\n4\n2\n4\n");
}

// Builds one tree with each of the adding and inserting calls, then compares the framework's
// indexes and the window's items with the same expected shape.
TEST_F(ComctrlsUnit, ScriptsBuildTreesInEveryWayOfAddingAndTheWindowShowsThem) {
    auto* tree = Place<TTreeView>("Tree", {8, 8, 200, 300});
    // The node given as first argument is a sibling for Add, AddFirst and Insert, and the parent
    // for the AddChild calls. Insert puts the new node just before it, so 'ab' lands before b and
    // 'b15' before b2. The roots end as 0, a, ab, b, z. Counted depth first, b is 3, b1 4, b1x 5,
    // b15 6 and b2 7, which is why n[3] is b and b2.AbsoluteIndex is 7, while b2.Index among its
    // siblings is 2.
    EXPECT_EQ(Run("TTreeNodes n = Tree.Items;\n"
                  "var b = n.Add(NULL, 'b');\nvar a = n.AddFirst(b, 'a');\n"
                  "var b2 = n.AddChild(b, 'b2');\nvar b1 = n.AddChildFirst(b, 'b1');\n"
                  "n.AddChildObject(b1, 'b1x', NULL);\nn.AddChildObjectFirst(b2, 'b2a', NULL);\n"
                  "n.Insert(b, 'ab');\nn.InsertObject(b2, 'b15', NULL);\n"
                  "n.AddObject(a, 'z', NULL);\nn.AddObjectFirst(NULL, '0', NULL);\n"
                  "print n.Count, n[3].Text, b[1].Text, b.Count, b.Item[0].Text;\n"
                  "print b2.AbsoluteIndex, b2.Level, b2.Index, b2.Parent.Text, b2.Owner.Count, b2.TreeView.Name == Tree.Name;\n"
                  "print n.GetNode(b1.ItemId).Text, n.GetFirstNode().Text, b.HasChildren, a.HasChildren;"),
              "10\nb\nb15\n3\nb1\n7\n1\n2\nb\n10\ntrue\nb1\n0\ntrue\nfalse\n");
    // The window's own items must have the same order, as it keeps them apart from the node
    // objects the script talked to.
    EXPECT_EQ(ShownTree(tree->Handle()), "0\na\nab\nb\n b1\n  b1x\n b15\n b2\n  b2a\nz\n");
}

// Walks one small tree by structure and by visibility, and checks the steps that lead off its
// ends.
TEST_F(ComctrlsUnit, ScriptsWalkTheTreeInEveryDirection) {
    Place<TTreeView>("Tree", {8, 8, 200, 300});
    // GetNext follows the structure even through closed nodes: from a21 it climbs two levels to
    // reach b. GetNextVisible follows what is open: from a it gives b while a is closed and a1
    // once a is expanded. GetPrevVisible from b stops at a2, because a2 itself is still closed
    // over a21. IndexOf looks at direct children only, so b, a root, gives -1.
    EXPECT_EQ(Run("TTreeNodes n = Tree.Items;\nvar a = n.Add(NULL, 'a');\nvar a1 = n.AddChild(a, 'a1');\n"
                  "var a2 = n.AddChild(a, 'a2');\nvar a21 = n.AddChild(a2, 'a21');\nvar b = n.Add(NULL, 'b');\n"
                  "print a.GetNext().Text, a1.GetNext().Text, a21.GetNext().Text, b.GetPrev().Text, a1.GetPrev().Text;\n"
                  "print a.getFirstChild().Text, a.GetLastChild().Text, a.GetNextChild(a1).Text, a.GetPrevChild(a2).Text;\n"
                  "print a1.getNextSibling().Text, a2.getPrevSibling().Text, b.GetNext() == NULL, a.GetPrev() == NULL;\n"
                  "print a.GetNextVisible().Text, a.IsVisible, a1.IsVisible;\na.Expanded = true;\n"
                  "print a.GetNextVisible().Text, a1.IsVisible, b.GetPrevVisible().Text;\n"
                  "print a21.HasAsParent(a), a.HasAsParent(a21), a.IndexOf(a2), a.IndexOf(b);"),
              "a1\na2\nb\na21\na\na1\na2\na2\na1\na2\na1\ntrue\ntrue\nb\ntrue\nfalse\na1\ntrue\na2\ntrue\nfalse\n1\n-1\n");
}

// The system tells of expanding only when the user does it (a click's test below), so here
// the selection's change is the event the script handles.
TEST_F(ComctrlsUnit, ScriptsExpandSelectAndMoveNodesAndHandleTheTreesEvents) {
    // The window starts without nodes, so the positions used below come from this program alone.
    auto* tree = Place<TTreeView>("Tree", {8, 8, 200, 300});
    // The moves work on the roots a, b, c with a1 under a and b1 under b. First c becomes a's
    // first child, then b1 becomes the last root, a1 goes just before a, and b goes to the front
    // of a's siblings. The roots end as b, a1, a, b1 with c under a. The selection goes along with
    // b when it moves.
    bindingtest::TDezAHost host(
        "using comctrls;\nvar log = '';\n"
        "function Changed(Sender, Node) { log = log + 'change ' + Node.Text + ';'; }\n"
        "Tree.OnChange = Changed;\n"
        "TTreeNodes n = Tree.Items;\nvar a = n.Add(NULL, 'a');\nvar a1 = n.AddChild(a, 'a1');\nvar b = n.Add(NULL, 'b');\n"
        "var b1 = n.AddChild(b, 'b1');\nvar c = n.Add(NULL, 'c');\n"
        "b.Selected = true;\na.Expanded = true;\na.Collapse(false);\nTree.FullExpand();\nprint log;\n"
        "print a.Expanded, b.Expanded, Tree.Selected.Text, b.Selected, a.Selected;\n"
        "c.MoveTo(a, naAddChildFirst);\nb1.MoveTo(NULL, naAdd);\na1.MoveTo(a, naInsert);\nb.MoveTo(a, naAddFirst);\n"
        "print b.Selected, a.Count, a[0].Text;\nTree.FullCollapse();\nprint a.Expanded;\n"
        "a.Cut = true;\na.StateIndex = 1;\na.OverlayIndex = 2;\nprint a.Cut, a.StateIndex, a.OverlayIndex, b.Cut;\n"
        "b1.DropTarget = true;\nprint Tree.DropTarget.Text, b1.DropTarget;\nb.Focused = true;\nprint b.Focused;\n"
        "b1.HasChildren = true;\nprint b1.HasChildren, b1.Count, Tree.TopItem.Text;\nb1.MakeVisible();\n"
        "print b1.Deleting, a.IsVisible;",
        {{"Tree", tree}});
    // The printed log holds a single change: selecting b is reported once, and expanding,
    // collapsing and moving add nothing to it before it is printed. HasChildren set by hand on b1
    // reads true although its Count stays 0.
    const bindingtest::TScriptRun run = host.Run();
    EXPECT_EQ(run.Printed,
              "change b;\n"
              "true\ntrue\nb\ntrue\nfalse\n"
              "true\n1\nc\nfalse\n"
              "true\n1\n2\nfalse\n"
              "b1\ntrue\ntrue\n"
              "true\n0\nb\n"
              "false\ntrue\n")
        << run.Error;
    // Read from the window after FullCollapse: closed nodes still give their children, so c is
    // listed under a.
    EXPECT_EQ(ShownTree(tree->Handle()), "b\na1\na\n c\nb1\n");
    // What the window keeps for the flags the script set.
    TTreeNode* a = tree->Items()->Item(2);
    // Index 2 counts depth first over b, a1, a. The check makes sure the state read next belongs
    // to the node the script marked.
    ASSERT_EQ(a->Text(), "a");
    // The mask names just the three kinds of state the script set, leaving out selection and
    // expansion.
    const auto state = SendMessageA(tree->Handle(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(a->ItemId()),
                                    TVIS_CUT | TVIS_STATEIMAGEMASK | TVIS_OVERLAYMASK);
    // The window numbers overlay images from 1, so the script's OverlayIndex 2 is kept as 3. The
    // state image number passes through unchanged as 1.
    EXPECT_EQ(state, TVIS_CUT | INDEXTOSTATEIMAGEMASK(1) | INDEXTOOVERLAYMASK(3));
    // The tree lives on the fixture's form and outlasts the local host, so the handler is removed
    // while the script it calls still exists.
    tree->OnChange = nullptr;
}

// Uses real mouse clicks, because the window reports a node's expanding to the program when the
// user causes it.
TEST_F(ComctrlsUnit, ClicksSelectAndExpandNodesThroughTheScriptsHandlers) {
    auto* tree = Place<TTreeView>("Tree", {8, 8, 200, 300});
    bindingtest::TDezAHost host(
        "using comctrls;\nfunction Changed(Sender, Node) { print 'change ' + Node.Text; }\n"
        "function Expanded(Sender, Node) { print 'open ' + Node.Text + ' ' + Node.getFirstChild().Text; }\n"
        "Tree.OnChange = Changed;\nTree.OnExpanded = Expanded;\n"
        "var a = Tree.Items.Add(NULL, 'alpha');\nTree.Items.AddChild(a, 'inner');\nTree.Items.Add(NULL, 'beta');",
        {{"Tree", tree}});
    // The handlers are attached before the nodes are added, and the host stays alive after the
    // program has ended, so the clicks below still reach the script's functions.
    const bindingtest::TScriptRun run = host.Run();
    ASSERT_EQ(run.Error, "");
    // The absolute index counts closed children too: alpha is 0, inner 1 and beta 2, although
    // inner is not on view yet.
    TTreeNode* beta = tree->Items()->Item(2);
    // DisplayRect(true) covers the label only, so its middle is sure to hit the text and not the
    // empty part of the row.
    testkit::Click(tree, Middle(beta->DisplayRect(true)));
    ASSERT_TRUE(testkit::PumpUntil([&] { return tree->Selected() == beta; }));
    // Lines printed by a handler after the program's end are added to the same Log, so the newest
    // line is the last entry.
    EXPECT_EQ(host.Log.back(), "change beta");
    // The expand button sits left of the label, where the hit test says so.
    TTreeNode* alpha = tree->Items()->Item(0);
    const TRect row = alpha->DisplayRect(true);
    // Walks left from the label one pixel at a time until the hit test names the button. This
    // keeps the test free of assumptions about indent and font size.
    int x = row.Left - 1;
    while (x > 0 && !tree->GetHitTestInfoAt(x, Middle(row).Y).Contains(THitTest::htOnButton)) --x;
    // Zero means that the walk reached the edge without meeting a button, and a click there would
    // prove nothing.
    ASSERT_GT(x, 0);
    testkit::Click(tree, {x, Middle(row).Y});
    ASSERT_TRUE(testkit::PumpUntil([&] { return alpha->Expanded(); }));
    // The handler reads the first child's text too, which shows that the node it is handed is a
    // full node and not just a name.
    EXPECT_EQ(host.Log.back(), "open alpha inner") << testing::PrintToString(host.Log);
    const THitTests onLabel = tree->GetHitTestInfoAt(Middle(row).X, Middle(row).Y);
    EXPECT_TRUE(onLabel.Contains(THitTest::htOnLabel) && onLabel.Contains(THitTest::htOnItem));
    // At height 200 the point lies below the three rows now open, so no node is hit.
    EXPECT_TRUE(tree->GetHitTestInfoAt(10, 200).Contains(THitTest::htNowhere));
    tree->OnChange = nullptr;
    tree->OnExpanded = nullptr;
}

// Follows an edit from the keyboard to the script and back: the typed text goes to the handler by
// reference, and what the handler leaves in S becomes the node's text.
TEST_F(ComctrlsUnit, ANodesTextEditedByTypingReachesTheScriptsHandler) {
    auto* tree = Place<TTreeView>("Tree", {8, 8, 200, 300});
    bindingtest::TDezAHost host(
        "using comctrls;\nfunction Edited(Sender, Node, ref S) { print 'edited ' + Node.Text + ' to ' + S; S = S + '!'; }\n"
        "Tree.OnEdited = Edited;\nvar a = Tree.Items.Add(NULL, 'old');\nprint Tree.IsEditing();\n"
        "print a.EditText(), Tree.IsEditing();",
        {{"Tree", tree}});
    const bindingtest::TScriptRun run = host.Run();
    ASSERT_EQ(run.Printed, "false\ntrue\ntrue\n") << run.Error;
    // The edit box belongs to the tree window and exists only during an edit, so it has to be
    // fetched after the script has called EditText.
    HWND edit = reinterpret_cast<HWND>(SendMessageA(tree->Handle(), TVM_GETEDITCONTROL, 0, 0));
    ASSERT_NE(edit, nullptr);
    SetFocus(edit);
    // Selects the old text from start to end, so that typing replaces "old" and does not add to
    // it.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    testkit::TypeText("new");
    // Waits until all three letters have arrived; ending the edit sooner could hand the handler a
    // part of the word.
    ASSERT_TRUE(testkit::PumpUntil([&] { return testkit::WindowText(edit) == "new"; }));
    // False ends the edit without cancelling it, so the typed text is offered to the handler.
    tree->Items()->Item(0)->EndEdit(false);
    testkit::PumpUntilIdle();
    // The window may report the end of the edit again as its edit box goes: the first report counts.
    ASSERT_FALSE(host.Log.empty());
    EXPECT_EQ(*std::find_if(host.Log.begin(), host.Log.end(), [](const std::string& s) { return s.starts_with("edited"); }),
              "edited old to new")
        << testing::PrintToString(host.Log);
    // The handler saw Node.Text still as "old" and S as "new"; the "!" it appended to S is part of
    // what both the node and the window keep.
    EXPECT_EQ(tree->Items()->Item(0)->Text(), "new!");
    EXPECT_EQ(ShownTree(tree->Handle()), "new!\n");
    tree->OnEdited = nullptr;
}

// Sorts a part and then the whole of one tree, takes it through a file into a second tree, and
// looks nodes up by position.
TEST_F(ComctrlsUnit, TreesSortSaveLoadAndFindNodesAtPoints) {
    Place<TTreeView>("Tree", {8, 8, 200, 300});
    auto* other = Place<TTreeView>("Other", {220, 8, 200, 300});
    char folder[MAX_PATH] = {};
    // The folder comes back with its closing backslash, so the file name can follow directly.
    GetTempPathA(MAX_PATH, folder);
    const std::string file = std::string(folder) + "tree.txt";
    // c.AlphaSort orders only c's children: c[0] becomes c1 while c stays the first root.
    // CustomSort on the tree with NULL orders the roots and the levels below, so a comes first and
    // a[0] is a1. Loaded into the other tree, the order is a, a1, a9, c, c1, c2, which makes
    // Items[4] c1 at level 1.
    EXPECT_EQ(Run("TTreeNodes n = Tree.Items;\nvar c = n.Add(NULL, 'c');\nn.AddChild(c, 'c2');\nn.AddChild(c, 'c1');\n"
                  "var a = n.Add(NULL, 'a');\nn.AddChild(a, 'a9');\nn.AddChild(a, 'a1');\n"
                  "print c.AlphaSort(), c[0].Text, n[0].Text;\nprint Tree.CustomSort(NULL, 7), n[0].Text, a[0].Text;\n"
                  "Tree.SaveToFile('" + file + "');\nOther.LoadFromFile('" + file + "');\n"
                  "print Other.Items.Count, Other.Items[4].Text, Other.Items[4].Level;\n"
                  "TRect r = a.DisplayRect(true);\nprint Tree.GetNodeAt(r.Left + 2, r.Top + 2).Text, r.Right > r.Left;\n"
                  "print Tree.GetNodeAt(5, 290) == NULL;"),
              "true\nc1\nc\ntrue\na\na1\n6\nc1\n1\na\ntrue\ntrue\n");
    // The levels survive the file as well as the texts, as the blanks show.
    EXPECT_EQ(ShownTree(other->Handle()), "a\n a1\n a9\nc\n c1\n c2\n");
    // The checks above do not end the test when they fail, so the file is removed in that case
    // too.
    DeleteFileA(file.c_str());
}

// The framework's message of a list index out of range.
std::string ListIndexMessage(int index) {
    // Takes the text from a real failure, so the expected output follows the framework's wording.
    // The list is empty, which puts index 0 out of range as well as 5.
    try {
        TTreeNodes().Item(index);
    } catch (const Exception& e) {
        return e.Message();
    }
    // Reached only when nothing was thrown; the callers would then expect an empty line.
    return "";
}

// Framework exceptions can be caught by the script with their message, while a wrong argument type
// ends the program with an error that names its line.
TEST_F(ComctrlsUnit, TreeErrorsReachTheScript) {
    Place<TTreeView>("Tree", {8, 8, 200, 300});
    // Named strings, because the table below keeps pointers into them until the loop is done.
    const std::string index5 = ListIndexMessage(5) + "\n", index0 = ListIndexMessage(0) + "\n";
    const TCase cases[] = {
        {"Tree.Items.Add(NULL, 'a');\ntry { print Tree.Items[5].Text; } catch (e) { print e.Description; }", index5.c_str()},
        {"var a = Tree.Items.Add(NULL, 'a');\ntry { print a[0].Text; } catch (e) { print e.Description; }", index0.c_str()},
        // The node list's Count has no writer: a store changes nothing.
        {"Tree.Items.Add(NULL, 'a');\nTree.Items.Count = 3;\nprint Tree.Items.Count;", "1\n"},
        {"Tree.CustomSort(12345, 0);", "error@3: Incompatible types\n"},
        {"var a = Tree.Items.Add(NULL, 'a');\na.CustomSort(a, 0);", "error@4: Incompatible types\n"},
        {"var a = Tree.Items.Add(NULL, 'a');\nvar b = Tree.Items.AddChild(a, 'b');\n"
         "try { a.MoveTo(b, naAddChild); } catch (e) { print e.Description; }",
         "A node cannot be moved into its own subtree\n"},
    };
    // The cases share one tree. Clearing it first keeps the nodes of one case from changing the
    // counts and indexes of the next.
    for (const TCase& c : cases) {
        EXPECT_EQ(Run(std::string("Tree.Items.Clear();\n") + c.Text), c.Printed) << c.Text;
    }
}

// The script changes sub-items through the list it reads from an item, and the report view's
// columns must follow.
TEST_F(ComctrlsUnit, ListItemsShowTheirSubItemsThroughTSubItems) {
    auto* list = Place<TListView>("List", {8, 8, 300, 200});
    // b is inserted at 0, so a moves to row 1. Exchange turns b's sub-items from binary,8 into
    // 8,binary and a's from 12,text into text,12. Only image 1 of b is set, so image 0 reads -1,
    // the value for no image. The variable s goes on working after a's sub-items change, as it is
    // the item's list and no copy.
    EXPECT_EQ(Run("List.ViewStyle = vsReport;\nTListColumns c = List.Columns;\nc.Add().Caption = 'Name';\n"
                  "c[1 - 1].Width = 80;\nc.Add().Caption = 'Size';\nc.Add().Caption = 'Kind';\n"
                  "print c.Count, List.Column[1].Caption, c.Owner.Name == List.Name, c[0].WidthType;\n"
                  "TListItem a = List.Items.Add();\na.Caption = 'a.txt';\nvar s = a.SubItems;\n"
                  "print s.ClassName(), s.Count;\ns.Add('12');\ns.Add('text');\n"
                  "print s.Count, s.Strings[1], s[0], s.IndexOf('text');\n"
                  "TListItem b = List.Items.Insert(0);\nb.Caption = 'b.bin';\nb.SubItems.Text = 'binary';\n"
                  "b.SubItems.Add('8');\nb.SubItems.Exchange(0, 1);\nprint List.Items.Count, List.Items[1].Caption, b.SubItems.CommaText;\n"
                  "a.SubItems.Exchange(0, 1);\nb.SubItemImages[1] = 2;\nprint b.SubItemImages[1], b.SubItemImages[0];"),
              "3\nSize\ntrue\n80\nTSubItems\n0\n2\ntext\n12\n1\n2\na.txt\n8,binary\n2\n-1\n");
    HWND window = list->Handle();
    // Three columns show a caption and two sub-items: column 1 is sub-item 0 and column 2 is
    // sub-item 1.
    EXPECT_EQ(ShownCell(window, 0, 0) + "|" + ShownCell(window, 0, 1) + "|" + ShownCell(window, 0, 2), "b.bin|8|binary");
    EXPECT_EQ(ShownCell(window, 1, 0) + "|" + ShownCell(window, 1, 1) + "|" + ShownCell(window, 1, 2), "a.txt|text|12");
    // The column heads are a window of their own inside the list view, so their count is asked
    // there and not from the list.
    HWND header = reinterpret_cast<HWND>(SendMessageA(window, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(window, LVM_GETCOLUMNWIDTH, 0, 0), 80);
}

// Takes the list through selection, searching, sorting, resizing and assignment in one program, so
// each step starts from the order the step before has left.
TEST_F(ComctrlsUnit, ScriptsSelectFindAndSortListItems) {
    auto* list = Place<TListView>("List", {8, 8, 300, 200});
    // GetNextItem starts after the given item and does not wrap: past fig there is NULL. In
    // FindCaption the flags after the text stand for partial match, counting the start item, and
    // wrapping. From 0 without the start item or wrapping 'pear' is not found, while from 1 with
    // wrapping it is. Sorting gives apple, fig, pear, plum, and the focus goes along with plum to
    // index 3. Count = 6 appends blank items, and Count = 2 keeps apple and fig.
    EXPECT_EQ(Run("List.ViewStyle = vsReport;\nList.MultiSelect = true;\nList.Columns.Add().Caption = 'Name';\n"
                  "TListItems l = List.Items;\nl.Add().Caption = 'pear';\nl.Add().Caption = 'apple';\n"
                  "l.Add().Caption = 'plum';\nl.Add().Caption = 'fig';\n"
                  "l[1].Selected = true;\nl[3].Selected = true;\nl[2].Focused = true;\n"
                  "print List.SelCount, List.Selected.Caption, List.ItemFocused.Caption;\n"
                  "var n = List.GetNextItem(NULL, sdAll, 16);\nprint n.Caption;\n"  // states as a mask: isSelected
                  "print List.GetNextItem(n, sdAll, 16).Caption, List.GetNextItem(l[3], sdAll, 16) == NULL;\n"
                  "print List.GetNextItem(NULL, sdAll, 8).Caption;\n"  // isFocused
                  "print List.FindCaption(0, 'pl', true, true, false).Caption, List.FindCaption(0, 'PEAR', false, true, false).Caption;\n"
                  "print List.FindCaption(0, 'pear', false, false, false) == NULL, List.FindCaption(1, 'pear', false, false, true).Caption;\n"
                  "l[2].Data = l[0];\nprint List.FindData(0, l[0], true, false).Caption;\n"
                  "print List.AlphaSort(), l[0].Caption, l[3].Caption, List.Selected.Caption;\n"
                  "print List.CustomSort(NULL, 0), l.IndexOf(List.ItemFocused), List.TopItem.Caption;\n"
                  "l.Count = 6;\nprint l.Count, l[5].Caption == '';\nl.Count = 2;\nprint l.Count;\n"
                  "l[1] = l[0];\nprint l[1].Caption;"),
              "2\napple\nplum\napple\nfig\ntrue\nplum\nplum\npear\ntrue\npear\nplum\n"
              "true\napple\nplum\napple\ntrue\n3\napple\n6\ntrue\n2\napple\n");
    // Assigning l[0] to l[1] copies the contents into the second row and leaves two rows, so fig
    // is replaced by a second apple.
    EXPECT_EQ(ShownCell(list->Handle(), 0, 0) + "|" + ShownCell(list->Handle(), 1, 0), "apple|apple");
    EXPECT_EQ(SendMessageA(list->Handle(), LVM_GETITEMCOUNT, 0, 0), 2);
}

// Three kinds of click go to three script handlers: on a check box, on an item's label and on a
// column head.
TEST_F(ComctrlsUnit, ClicksToggleCheckBoxesSelectItemsAndClickColumnsWithTheScriptsHandlers) {
    auto* list = Place<TListView>("List", {8, 8, 300, 200});
    // OnChange is told of other changes than the check mark, so the handler compares Checked with
    // the last value seen and counts only real toggles. seen starts as true because the item is
    // checked before the handler is attached.
    bindingtest::TDezAHost host(
        "using comctrls;\n"
        "function Chosen(Sender, Item, Selected) { if (Selected) print 'select ' + Item.Caption; }\n"
        "function Clicked(Sender, Column) { print 'column ' + Column.Caption; }\n"
        "var seen = true;\nvar toggles = 0;\n"
        "function Changed(Sender, Item, Change) {\n"
        "  if (Item.Caption == 'one' && Item.Checked != seen) { seen = Item.Checked; toggles++; print 'toggled'; }\n"
        "}\n"
        "List.ViewStyle = vsReport;\nList.Checkboxes = true;\nList.Columns.Add().Caption = 'Name';\n"
        "List.Columns[0].Width = 120;\nList.Items.Add().Caption = 'one';\nList.Items.Add().Caption = 'two';\n"
        "List.OnSelectItem = Chosen;\nList.OnColumnClick = Clicked;\n"
        "List.Items[0].Checked = true;\nList.OnChange = Changed;\nprint List.Items[0].Checked, List.Items[1].Checked;",
        {{"List", list}});
    const bindingtest::TScriptRun run = host.Run();
    ASSERT_EQ(run.Printed, "true\nfalse\n") << run.Error;
    TListItem* one = list->Items()->Item(0);
    // The check box is left of the item's icon, where the hit test says so.
    const TRect row = one->DisplayRect(TDisplayCode::drBounds);
    // Walks right from the row's left edge until the hit test names the state icon, which is where
    // a list with check boxes draws them.
    int x = row.Left;
    while (x < row.Right && !list->GetHitTestInfoAt(x, Middle(row).Y).Contains(THitTest::htOnStateIcon)) ++x;
    ASSERT_LT(x, row.Right);
    // The box starts checked, so three clicks give false, true, false. Waiting after each one
    // makes sure the next click starts from the new state.
    for (int click = 0; click < 3; ++click) {
        const bool was = one->Checked();
        // Two pixels further in, so the click falls inside the box and not on its first column of
        // pixels.
        testkit::Click(list, {x + 2, Middle(row).Y});
        ASSERT_TRUE(testkit::PumpUntil([&] { return one->Checked() != was; }));
    }
    EXPECT_FALSE(one->Checked());
    EXPECT_EQ(std::count(host.Log.begin(), host.Log.end(), "toggled"), 3) << "the script's change handler saw every toggle";
    testkit::Click(list, Middle(list->Items()->Item(1)->DisplayRect(TDisplayCode::drLabel)));
    ASSERT_TRUE(testkit::PumpUntil([&] { return list->Selected() == list->Items()->Item(1); }));
    // The script prints only when Selected is true, so the report of an item losing its selection
    // leaves no line here.
    EXPECT_EQ(host.Log.back(), "select two");
    HWND header = reinterpret_cast<HWND>(SendMessageA(list->Handle(), LVM_GETHEADER, 0, 0));
    RECT column{};
    // The head's rectangle is in the coordinates of the header window, which has no control object
    // here. It is therefore turned into screen coordinates and clicked there.
    SendMessageA(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&column));
    POINT at{(column.left + column.right) / 2, (column.top + column.bottom) / 2};
    ClientToScreen(header, &at);
    testkit::ClickAtScreen({at.x, at.y});
    // A column click changes no property that could be watched, so the wait looks at the log
    // itself.
    ASSERT_TRUE(testkit::PumpUntil([&] { return host.Log.back().starts_with("column"); }));
    EXPECT_EQ(host.Log.back(), "column Name");
    list->OnSelectItem = nullptr;
    list->OnColumnClick = nullptr;
    list->OnChange = nullptr;
}

// Places an icon in one of two work areas by its position, and moves it to the other by its Left.
TEST_F(ComctrlsUnit, WorkAreasPositionsAndIconStylesTravelToTheWindow) {
    auto* list = Place<TListView>("List", {8, 8, 300, 200});
    // The areas reach from 0 to 140 and from 150 to 290, so x 170 is in area 1 and x 10 in area 0.
    // r is used again for the second area after the first has taken it, and the first must keep
    // its own bounds for that last answer. AutoArrange is turned off, since the window would
    // otherwise choose the icon's place itself.
    EXPECT_EQ(Run("TWorkAreas w = List.WorkAreas;\nvar a = w.Add();\nTRect r = new TRect();\nr.Left = 0; r.Top = 0;\n"
                  "r.Right = 140; r.Bottom = 180;\na.Rect = r;\na.SetDisplayName('left');\nvar b = w.Add();\n"
                  "r.Left = 150; r.Right = 290;\nb.Rect = r;\nprint w.Count, w[1].Rect.Left, a.GetDisplayName();\n"
                  "List.IconOptions.AutoArrange = false;\nTListItem i = List.Items.Add();\ni.Caption = 'icon';\n"
                  "TPoint p = new TPoint();\np.X = 170; p.Y = 20;\ni.Position = p;\n"
                  "print i.Left, i.Top, i.WorkArea();\ni.Left = 10;\nprint i.GetPosition().X, i.WorkArea();\n"
                  "i.Indent = 1;\nprint i.Indent, List.StringWidth('abc') > 0, List.BoundingRect.Right > 0;"),
              "2\n150\nleft\n170\n20\n1\n10\n0\n1\ntrue\ntrue\n");
    EXPECT_GE(SendMessageA(list->Handle(), LVM_GETNUMBEROFWORKAREAS, 0, 0), 1);
}

// The counterpart of the tree's error test, for items, sub-item images and a comparer of the wrong
// type.
TEST_F(ComctrlsUnit, ListErrorsReachTheScript) {
    Place<TListView>("List", {8, 8, 300, 200});
    const std::string index2 = ListIndexMessage(2) + "\n";
    const TCase cases[] = {
        {"List.Items.Add();\ntry { print List.Items[2].Caption; } catch (e) { print e.Description; }", index2.c_str()},
        {"var i = List.Items.Add();\ni.SubItems.Add('x');\ntry { print i.SubItemImages[2]; } catch (e) { print e.Description; }",
         index2.c_str()},
        {"List.CustomSort(99, 0);", "error@3: Incompatible types\n"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Run(std::string("List.Items.Clear();\n") + c.Text), c.Printed) << c.Text;
    }
}

// Turns the pages first from the script and then by a click on a tab, and checks which of these
// changes call OnChange.
TEST_F(ComctrlsUnit, TabClicksAndScriptsTurnThePagesOfAPageControl) {
    auto* pages = Place<TPageControl>("Pages", {8, 8, 300, 200});
    // Adding sheets makes none active, so the index is -1 at first. Setting ActivePageIndex to 1
    // prints no "page" line, while SelectNextPage does: it goes from 1 to 2 and the handler prints
    // Sheet2. FindNextPage wraps at both ends: forward from the last page is Sheet0, backward from
    // the first is Sheet2. A point outside the tabs gives -1.
    bindingtest::TDezAHost host(
        "using comctrls;\nfunction Changed(Sender) { print 'page ' + Pages.Pages[Pages.ActivePageIndex].Caption; }\n"
        "Pages.OnChange = Changed;\n"
        "TTabSheet s0 = new TTabSheet(Form1);\ns0.Caption = 'Sheet0';\ns0.PageControl = Pages;\n"
        "TTabSheet s1 = new TTabSheet(Form1);\ns1.Caption = 'Sheet1';\ns1.PageControl = Pages;\n"
        "TTabSheet s2 = new TTabSheet(Form1);\ns2.Caption = 'Sheet2';\ns2.PageControl = Pages;\n"
        "print Pages.PageCount, Pages.Pages[2].Caption, Pages.Pages[1].TabIndex, Pages.ActivePageIndex;\n"
        "Pages.ActivePageIndex = 1;\nprint Pages.FindNextPage(Pages.Pages[2], true, true).Caption;\n"
        "print Pages.FindNextPage(Pages.Pages[0], false, true).Caption;\nPages.SelectNextPage(true);\n"
        "print Pages.ActivePageIndex, Pages.RowCount(), Pages.IndexOfTabAt(-5, -5);\n"
        "TRect r = Pages.TabRect(1);\nprint Pages.IndexOfTabAt(r.Left + 3, r.Top + 3), r.Right > r.Left;",
        {{"Pages", pages}, {"Form1", &Form.Form()}});
    const bindingtest::TScriptRun run = host.Run();
    EXPECT_EQ(run.Printed, "3\nSheet2\n1\n-1\nSheet0\nSheet2\npage Sheet2\n2\n1\n-1\n1\ntrue\n") << run.Error;
    // The window's selected tab must agree with the page the script turned to.
    EXPECT_EQ(SendMessageA(pages->Handle(), TCM_GETCURSEL, 0, 0), 2);
    testkit::Click(pages, Middle(pages->TabRect(0)));
    ASSERT_TRUE(testkit::PumpUntil([&] { return pages->ActivePageIndex() == 0; }));
    // ActivePageIndex already has the new value when the handler runs, so it names the page
    // arrived at.
    EXPECT_EQ(host.Log.back(), "page Sheet0");
    // Turning the page also switches which sheet is shown: the new one appears and the one left is
    // hidden.
    EXPECT_TRUE(pages->Pages(0)->Visible());
    EXPECT_FALSE(pages->Pages(2)->Visible());
    pages->OnChange = nullptr;
}

// Sizes set on panels and sections by the script must give the same edges in the two windows.
TEST_F(ComctrlsUnit, StatusPanelsAndHeaderSectionsAreMadeSizedAndReadBack) {
    auto* bar = Place<TStatusBar>("Bar", {0, 0, 300, 20});
    auto* header = Place<THeaderControl>("Header", {0, 0, 300, 20});
    // A section made with new joins the sections named in its constructor, so the count is 2
    // without an Add. Left and Right come from the widths before it: the first runs from 0 to 60
    // and the second from 60 to 60 + 90 = 150.
    EXPECT_EQ(Run("TStatusPanels p = Bar.Panels;\nvar a = p.Add();\na.Text = 'left';\na.Width = 70;\n"
                  "p.Add().Text = 'right';\nprint p.Count, p[1].Text;\n"
                  "THeaderSections h = Header.Sections;\nvar s = h.Add();\ns.Text = 'one';\ns.Width = 60;\n"
                  "var t = new THeaderSection(h);\nt.Text = 'two';\nt.Width = 90;\n"
                  "print h.Count, t.Left, t.Right, h[0].Right, h[1].Text;"),
              "2\nright\n2\n60\n150\n60\ntwo\n");
    int parts[4] = {};
    // The message returns the number of parts and fills in their right edges. The first panel
    // starts at 0, so its edge equals its width of 70.
    EXPECT_EQ(SendMessageA(bar->Handle(), SB_GETPARTS, 4, reinterpret_cast<LPARAM>(parts)), 2);
    EXPECT_EQ(parts[0], 70);
    char text[32] = {};
    SendMessageA(bar->Handle(), SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "right");
    RECT second{};
    SendMessageA(header->Handle(), HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(second.left, 60);
    EXPECT_EQ(second.right, 150);
}

// A panel has no direction of its own set here; its answers change as soon as the bar's BiDiMode
// does.
TEST_F(ComctrlsUnit, PanelsAndSectionsFollowTheirBarsReadingDirection) {
    auto* bar = Place<TStatusBar>("Bar", {0, 0, 300, 20});
    bar->Panels()->Add();
    EXPECT_EQ(Run("var a = Bar.Panels[0];\nprint a.UseRightToLeftReading(), a.UseRightToLeftAlignment();\n"
                  "Bar.BiDiMode = bdRightToLeft;\nprint a.UseRightToLeftReading(), a.UseRightToLeftAlignment();"),
              "false\nfalse\ntrue\ntrue\n");
}

// Flipping reverses the order and carries each panel's width with its text: "left" with 70 goes
// from place 0 to place 1, and "one" with 60 does the same in the header.
TEST_F(ComctrlsUnit, StatusPanelsAndHeaderSectionsFlipForTheOtherReadingDirection) {
    auto* bar = Place<TStatusBar>("Bar", {0, 0, 300, 20});
    auto* header = Place<THeaderControl>("Header", {0, 0, 300, 20});
    bar->Panels()->Add()->SetText("left");
    bar->Panels()->Items(0)->SetWidth(70);
    bar->Panels()->Add()->SetText("right");
    header->Sections()->Add()->SetText("one");
    header->Sections()->Items(0)->SetWidth(60);
    header->Sections()->Add()->SetText("two");
    EXPECT_EQ(Run("Bar.FlipChildren(true);\nHeader.FlipChildren(true);\n"
                  "print Bar.Panels[0].Text, Bar.Panels[1].Width, Header.Sections[0].Text, Header.Sections[1].Width;"),
              "right\n70\ntwo\n60\n");
}

// Covers the three range controls with values set by the script and read back from their windows.
TEST_F(ComctrlsUnit, TrackBarTicksProgressStepsAndUpDownPositions) {
    auto* track = Place<TTrackBar>("Track", {8, 40, 200, 40});
    auto* progress = Place<TProgressBar>("Progress", {8, 90, 200, 20});
    auto* updown = Place<TUpDown>("Spin", {220, 40, 20, 30});
    // The progress bar goes up by its Step of 7 and then by 3, which gives 10.
    EXPECT_EQ(Run("Track.Max = 20;\nTrack.TickStyle = tsManual;\nTrack.SetTick(5);\nTrack.SetTick(12);\n"
                  "Progress.Max = 100;\nProgress.Step = 7;\nProgress.StepIt();\nProgress.StepBy(3);\n"
                  "print Progress.Position;\nSpin.Max = 9;\nSpin.Position = 4;\nprint Spin.Position;"),
              "10\n4\n");
    EXPECT_EQ(SendMessageA(track->Handle(), TBM_GETNUMTICS, 0, 0), 4);  // the two set and both ends
    // The message counts only the ticks between the two ends, so indexes 0 and 1 are the script's
    // ticks: 5 + 12 = 17. A sum does not depend on their order.
    EXPECT_EQ(SendMessageA(track->Handle(), TBM_GETTIC, 0, 0) + SendMessageA(track->Handle(), TBM_GETTIC, 1, 0), 17);
    EXPECT_EQ(SendMessageA(progress->Handle(), PBM_GETPOS, 0, 0), 10);
    // The position is in the low word; the high word is kept for the window's error flag.
    EXPECT_EQ(LOWORD(SendMessageA(updown->Handle(), UDM_GETPOS, 0, 0)), 4);
}

// The field shows what the script set and keeps what is typed into it; a combination the script
// made invalid gets the script's default modifiers.
TEST_F(ComctrlsUnit, HotKeysShowWhatScriptsSetAndKeepWhatIsTyped) {
    // A new field starts with a key already set, and the first printed line shows it: 32833 is
    // 32768 for Alt plus 65 for A.
    auto* keys = Place<THotKey>("Keys", {8, 8, 160, 24});
    // Sets read as the ordinals of their members.
    EXPECT_EQ(Run("print Keys.HotKey, Keys.Modifiers, Keys.InvalidKeys;\n"
                  "Keys.HotKey = 16384 + 75;\nKeys.InvalidKeys = [hcNone];\nKeys.Modifiers = [hkCtrl, hkShift];\n"
                  "print Keys.HotKey, Keys.Modifiers, Keys.InvalidKeys;"),
              "32833\n[2]\n[0,1]\n16459\n[0,1]\n[0]\n");
    // The window packs the same key in another way, with the key in the low byte and its own
    // modifier flags in the high byte. The script's 16384 + 75 for Ctrl+K must arrive in that
    // form.
    EXPECT_EQ(SendMessageA(keys->Handle(), HKM_GETHOTKEY, 0, 0), MAKEWORD('K', HOTKEYF_CONTROL));
    // Typed keys go to the focused control of the foreground window, so both are set before the
    // first key is pressed.
    SetForegroundWindow(Form.Form().Handle());
    SetFocus(keys->Handle());
    testkit::PressKey('M', false, false, true);
    // Only the key byte is watched here; the modifiers are checked through the script's value
    // afterwards.
    ASSERT_TRUE(testkit::PumpUntil([&] { return LOBYTE(SendMessageA(keys->Handle(), HKM_GETHOTKEY, 0, 0)) == 'M'; }));
    EXPECT_EQ(Run("print Keys.HotKey;"), "32845\n");  // Alt+M
    testkit::PressKey('J');
    ASSERT_TRUE(testkit::PumpUntil([&] { return LOBYTE(SendMessageA(keys->Handle(), HKM_GETHOTKEY, 0, 0)) == 'J'; }));
    // hcNone in InvalidKeys refuses a key without modifiers, and the field then adds those in
    // Modifiers: 8192 for Shift, 16384 for Ctrl and 74 for J make 24650.
    EXPECT_EQ(Run("print Keys.HotKey;"), "24650\n");  // J alone is refused: Ctrl+Shift+J
}

// A version is one number with the major part above the low 16 bits: 4.70 is 4 * 65536 + 70 =
// 262214 and 5.80 is 327760. That form lets the script compare versions with >=.
TEST_F(ComctrlsUnit, ScriptsReadTheCommonControlsVersionAndRegisterTheirClasses) {
    EXPECT_EQ(Run("print ComCtlVersionIE3, ComCtlVersionIE4, ComCtlVersionIE401, ComCtlVersionIE5;\n"
                  "print GetComCtlVersion() >= ComCtlVersionIE5, InitCommonControl(" + std::to_string(ICC_HOTKEY_CLASS) + ");\n"
                  "CheckCommonControl(" + std::to_string(ICC_DATE_CLASSES) + ");\nprint 'checked';"),
              "262214\n262215\n262216\n327760\ntrue\ntrue\nchecked\n");
    // The structure must carry its own size when it is handed over, as the library tells by it
    // which form of the structure it has been given.
    DLLVERSIONINFO info{sizeof info, 0, 0, 0, 0};
    auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("comctl32.dll"), "DllGetVersion")));
    ASSERT_NE(getVersion, nullptr);
    getVersion(&info);
    // Packs the library's own answer in the same way, so the framework's number is compared with
    // the loaded library and not with a fixed version.
    EXPECT_EQ(GetComCtlVersion(), static_cast<int>(info.dwMajorVersion << 16 | info.dwMinorVersion));
}

// The day a month calendar shows at a point of it, as year, month and day.
struct TShownDay {
    // All zero when the point shows no day of the current month, which no real date can equal.
    int Year = 0, Month = 0, Day = 0;
};
TShownDay DayAt(HWND calendar, POINT at) {
    MCHITTESTINFO hit{};
    // The message expects the size of the structure to be filled in before the call.
    hit.cbSize = sizeof hit;
    hit.pt = at;
    SendMessageA(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // MCHT_CALENDARDATE is made of several bits, so the whole pattern is compared, not just one
    // bit of it. The PREV and NEXT bits mark the grey days of the neighbouring months, which count
    // as no day here.
    if ((hit.uHit & MCHT_CALENDARDATE) != MCHT_CALENDARDATE || hit.uHit & (MCHT_PREV | MCHT_NEXT)) return {};
    return {hit.st.wYear, hit.st.wMonth, hit.st.wDay};
}

// 45366 is 15 March 2024, 45371 the 20th.
TEST_F(ComctrlsUnit, MonthCalendarsShowWhatScriptsSetAndTellOfClickedDays) {
    // The calendar is placed large enough to show a whole month, which the search for a day below
    // depends on.
    auto* calendar = Place<TMonthCalendar>("Cal", {8, 8, 240, 200});
    // BoldDays turns the listed days into bits, day d at bit d - 1: 1, 15 and 31 set bits 0, 14
    // and 30. Days 0 and 40 do not exist and are left out, and the 7 that info held is replaced
    // and not added to.
    bindingtest::TDezAHost host(
        "using comctrls;\nfunction Changed(Sender) { print Cal.Date; }\n"
        "Cal.Date = 45366;\nCal.OnChange = Changed;\nCal.CalColors.TitleBackColor = 255;\n"
        "print Cal.Date, Cal.CalColors.TitleBackColor, Cal.FirstDayOfWeek;\nCal.FirstDayOfWeek = dowSunday;\n"
        "var info = 7;\nCal.BoldDays([1, 15, 31, 0, 40], info);\nprint info;",
        {{"Cal", calendar}});
    const bindingtest::TScriptRun run = host.Run();
    ASSERT_EQ(run.Printed, "45366\n255\n7\n" + std::to_string(1u | 1u << 14 | 1u << 30) + "\n") << run.Error;
    HWND window = calendar->Handle();
    SYSTEMTIME shown{};
    SendMessageA(window, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
    // Packs the date into one number, year, month, day, so that a single comparison checks all
    // three.
    EXPECT_EQ(shown.wYear * 10000 + shown.wMonth * 100 + shown.wDay, 20240315);
    EXPECT_EQ(SendMessageA(window, MCM_GETCOLOR, MCSC_TITLEBK, 0), 255);
    // The low word holds the day, counted from Monday as 0, so Sunday is 6. The high word tells of
    // something else and is masked off.
    EXPECT_EQ(SendMessageA(window, MCM_GETFIRSTDAYOFWEEK, 0, 0) & 0xFFFF, 6);
    // A click on the 20th picks it, and the script's handler sees it.
    POINT at{};
    // Tries points three pixels apart, row by row, until one shows the 20th. After a hit the outer
    // loop first steps down three pixels and asks again, so the search ends at a point that still
    // shows the 20th.
    for (at.y = 0; at.y < calendar->Height() && DayAt(window, at).Day != 20; at.y += 3)
        for (at.x = 0; at.x < calendar->Width() && DayAt(window, at).Day != 20; at.x += 3) {}
    // Also fails if the search ran out, since a point without a day gives month 0.
    ASSERT_EQ(DayAt(window, at).Month, 3);
    testkit::Click(calendar, {at.x, at.y});
    ASSERT_TRUE(testkit::PumpUntil([&] { return calendar->Date() == 45371; }));
    ASSERT_FALSE(host.Log.empty());
    EXPECT_EQ(host.Log.back(), "45371");
    calendar->OnChange = nullptr;
}

// Checks style flags, a change by keyboard, and the drop-down as the script sees it while open and
// after closing.
TEST_F(ComctrlsUnit, DateTimePickersTakeTheirFormsFromScriptsKeysAndTheirDropDown) {
    auto* picker = Place<TDateTimePicker>("Picker", {8, 8, 200, 24});
    // The handler is attached after the date is set, so the log holds nothing from it until a key
    // is pressed.
    bindingtest::TDezAHost host(
        "using comctrls;\nfunction Changed(Sender) { print Picker.Date; }\n"
        "Picker.DateFormat = dfLong;\nPicker.CalAlignment = dtaRight;\nPicker.Date = 45366;\n"
        "Picker.OnChange = Changed;\nprint Picker.Date, Picker.Kind, Picker.DateMode, Picker.DroppedDown;",
        {{"Picker", picker}});
    const bindingtest::TScriptRun run = host.Run();
    ASSERT_EQ(run.Printed, "45366\n0\n0\nfalse\n") << run.Error;
    HWND window = picker->Handle();
    // The format and the calendar's alignment are window styles, so they are read from the window
    // itself.
    const auto style = GetWindowLongPtrA(window, GWL_STYLE);
    EXPECT_TRUE((style & DTS_LONGDATEFORMAT) && (style & DTS_RIGHTALIGN));
    SetForegroundWindow(Form.Form().Handle());
    SetFocus(window);
    // Up raises whichever part of the date is selected, and the order of the parts depends on the
    // system's settings. The new date is therefore not fixed here but read back from the window.
    testkit::PressKey(VK_UP);
    ASSERT_TRUE(testkit::PumpUntil([&] { return !host.Log.empty(); }));
    SYSTEMTIME shown{};
    ASSERT_EQ(SendMessageA(window, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)), GDT_VALID);
    // Scripts see a date as its day number, so the window's year, month and day are encoded the
    // same way before they are compared with the printed line.
    EXPECT_EQ(host.Log.back(), std::to_string(static_cast<int>(EncodeDate(shown.wYear, shown.wMonth, shown.wDay))));
    // A click on the arrow opens the calendar; a click beside it closes it.
    testkit::Click(picker, {picker->Width() - 8, picker->Height() / 2});
    ASSERT_TRUE(testkit::PumpUntil([&] { return picker->DroppedDown(); }));
    EXPECT_EQ(Run("print Picker.DroppedDown;"), "true\n");
    // The calendar window exists only while it is dropped down, so a handle proves that it is
    // really open.
    EXPECT_NE(SendMessageA(window, DTM_GETMONTHCAL, 0, 0), 0);
    testkit::PressKey(VK_ESCAPE);
    // Gives Escape one second to close the calendar; if it is still open then, a click on the bare
    // form closes it. The check after this holds for both ways.
    if (!testkit::PumpUntil([&] { return !picker->DroppedDown(); }, 1000)) testkit::Click(&Form.Form(), {300, 200});
    EXPECT_TRUE(testkit::PumpUntil([&] { return !picker->DroppedDown(); }));
    EXPECT_EQ(Run("print Picker.DroppedDown;"), "false\n");
    picker->OnChange = nullptr;
}

// One pager gets a panel wider than itself and the other stays empty, which shows both the
// scrolling and the refusal.
TEST_F(ComctrlsUnit, PageScrollersScrollAControlWiderThanThemselves) {
    auto* pager = Place<TPageScroller>("Pager", {8, 8, 150, 40});
    Place<TPageScroller>("Empty", {8, 60, 150, 40});
    auto* wide = Place<TPanel>("Wide", {0, 100, 600, 30});
    // Button states by ordinal: 0 normal, 1 invisible, 2 grayed.
    EXPECT_EQ(Run("Pager.Control = Wide;\nprint Pager.Position, Pager.GetButtonState(sbFirst), Pager.GetButtonState(sbLast);\n"
                  "Pager.Position = 100;\nprint Pager.Position, Pager.GetButtonState(sbFirst), Pager.Control.Width;\n"
                  "try { Empty.Position = 5; } catch (e) { print e.Description; }\nprint Empty.GetButtonState(sbLast);"),
              "0\n1\n0\n100\n0\n600\nThe page scroller has no control to scroll\n1\n");
    EXPECT_EQ(SendMessageA(pager->Handle(), PGM_GETPOS, 0, 0), 100);
    // Setting Control moves the panel from the form into the pager's window.
    EXPECT_EQ(GetParent(wide->Handle()), pager->Handle());
    POINT origin{0, 0};
    // Turns the panel's top left corner into the pager's coordinates, where a scrolled panel
    // starts at a negative x.
    MapWindowPoints(wide->Handle(), pager->Handle(), &origin, 1);
    EXPECT_LT(origin.x, -90);  // the pager moved the panel left by the position, past its button
}

// The buttons are script objects too, so this test fills its own object map and does not use the
// fixture's.
TEST_F(ComctrlsUnit, ToolBarsGiveScriptsTheirButtonsAndClicksReachTheScriptsHandlers) {
    auto* bar = Place<TToolBar>("Bar", {0, 0, 300, 30});
    bar->SetShowCaptions(true);
    std::map<std::string, TObject*> objects{{"Bar", bar}};
    const TToolButtonStyle styles[] = {TToolButtonStyle::tbsButton, TToolButtonStyle::tbsSeparator, TToolButtonStyle::tbsCheck,
                                       TToolButtonStyle::tbsDropDown};
    // Each button joins the bar at the end when its parent is set, so Bi is the button at index i.
    for (int i = 0; i < 4; ++i) {
        auto* button = new TToolButton(&Form.Form());
        button->SetStyle(styles[i]);
        button->SetCaption("b" + std::to_string(i));
        button->SetParent(bar);
        objects["B" + std::to_string(i)] = button;
    }
    testkit::PumpUntilIdle();
    // B3 has no menu, so TrackMenu and CheckMenuDropdown give false, and CheckToolMenuDropdown
    // must accept NULL. FlipChildren leaves the order alone: Buttons[0] is still b0. B2.Click()
    // runs the handler at once, which puts b2 between the canvas's class and the message for index
    // 4, one past the last of four buttons.
    bindingtest::TDezAHost host(
        "using comctrls;\nfunction Clicked(Sender) { print Sender.Caption; }\nB0.OnClick = Clicked;\nB2.OnClick = Clicked;\n"
        "print Bar.ButtonCount, Bar.Buttons[2].Index, Bar.RowCount, Bar.TrackMenu(B3), B3.CheckMenuDropdown();\n"
        "CheckToolMenuDropdown(NULL);\nBar.FlipChildren(true);\nprint Bar.Buttons[0].Caption, Bar.Canvas.ClassName();\n"
        "B2.Click();\ntry { print Bar.Buttons[4].Caption; } catch (e) { print e.Description; }",
        objects);
    const bindingtest::TScriptRun run = host.Run();
    EXPECT_EQ(run.Printed, "4\n2\n1\nfalse\nfalse\nb0\nTCanvas\nb2\n" + ListIndexMessage(4) + "\n") << run.Error;
    auto* first = bar->Buttons(0);
    // The button's position is relative to the bar, so the click is aimed at the bar.
    testkit::Click(bar, {first->Left() + first->Width() / 2, first->Top() + first->Height() / 2});
    ASSERT_TRUE(testkit::PumpUntil([&] { return host.Log.back() == "b0"; }));
    // The script attached its handler to buttons 0 and 2 only, so these are the two to clear.
    first->OnClick = nullptr;
    bar->Buttons(2)->OnClick = nullptr;
}

}  // namespace

// Sub-items are a string list of their own: its sorting, finding and deleting members reach them
// through a value read as the item's declared TStrings, and the row shows the result.
TEST_F(ComctrlsUnit, SubItemsTakeTheStringListMembers) {
    auto* list = Place<TListView>("List", {8, 8, 300, 200});
    // Sort gives apple,fig,pear and Delete(0) leaves fig,pear. With Sorted on, Add('date') goes to
    // its place in front, and Find returns fig's index 1 through i. Clear empties the list but
    // leaves it sorted, so the 'b' and 'a' added last end as a, b.
    EXPECT_EQ(Run("List.ViewStyle = vsReport;\nList.Columns.Add().Caption = 'Name';\nList.Columns.Add().Caption = 'A';\n"
                  "List.Columns.Add().Caption = 'B';\nTListItem a = List.Items.Add();\na.Caption = 'x';\nvar s = a.SubItems;\n"
                  "s.Add('pear');\ns.Add('fig');\ns.Add('apple');\ns.Sort();\nprint s.CommaText;\ns.Delete(0);\n"
                  "s.Sorted = true;\ns.Add('date');\nvar i = -1;\nprint a.SubItems.Find('fig', i), i, a.SubItems.Sorted, s.CommaText;\n"
                  "a.SubItems.Clear();\nprint s.Count;\ns.Add('b');\ns.Add('a');"),
              "apple,fig,pear\ntrue\n1\ntrue\ndate,fig,pear\n0\n");
    EXPECT_EQ(ShownCell(list->Handle(), 0, 1) + "|" + ShownCell(list->Handle(), 0, 2), "a|b");
    EXPECT_EQ(Run("TListItem a = List.Items[0];\nprint a.SubItems.Count;\na.SubItems.Purr();"), "error@4: Property \"Purr\" not found\n");
}

// The controls' canvases draw on their own windows whenever a script draws on them.
TEST_F(ComctrlsUnit, ScriptsDrawOnTheControlsCanvases) {
    Place<TTreeView>("Tree", {8, 8, 120, 80});
    Place<TListView>("List", {140, 8, 260, 80});
    Place<TPageControl>("Pages", {8, 100, 120, 180});
    Place<TStatusBar>("Status", {0, 0, 200, 20});
    Place<THeaderControl>("Header", {140, 100, 260, 120});
    // Red is 255 as a colour value.
    for (const char* name : {"Tree", "List", "Pages", "Status", "Header"}) {
        // One program serves all five controls, with only the object's name changed.
        const std::string c = std::string(name) + ".Canvas";
        // The pixel is read back in the same program that sets it, before the control has a reason
        // to paint itself again.
        EXPECT_EQ(Run(c + ".Pixels[3, 3] = clRed;\nprint " + c + ".Pixels[3, 3], " + c + ".TextWidth('WWW') > 0, " + c + ".ClassName();"),
                  "255\ntrue\nTControlCanvas\n")
            << name;
    }
}

// The program's hint over a control reaches a status bar that shows hints: in its first panel, or
// as its simple text; a bar that does not show hints keeps its text.
TEST_F(ComctrlsUnit, TheHintUnderTheMouseShowsInAStatusBarWithAutoHint) {
    // Moves the mouse between two panels while the bar's settings change, and checks where the
    // hint's text goes.
    auto* bar = Place<TStatusBar>("Bar", {0, 0, 300, 20});
    auto* spot = Place<TPanel>("Spot", {20, 40, 120, 100});
    auto* other = Place<TPanel>("Other", {140, 40, 240, 100});
    // The part after the bar character is the long hint, and that is the part the status bar
    // shows.
    spot->SetHint("Spot|The spot of the form");
    other->SetHint("Other|Another spot");
    auto shownFirstPanel = [&] {
        char text[64] = {};
        SendMessageA(bar->Handle(), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
        return std::string(text);
    };
    // The hint is worked out in the application's idle work, so that is called directly after the
    // move.
    auto hover = [&](TControl* control) {
        testkit::MoveMouse(control, {10, 10});
        Application->DoIdleWork();
    };
    EXPECT_EQ(Run("Bar.Panels.Add().Text = 'ready';\nBar.Panels.Add();\nprint Bar.AutoHint;"), "false\n");
    hover(spot);
    // With AutoHint off the hover leaves the panel's text alone.
    EXPECT_EQ(shownFirstPanel(), "ready");
    EXPECT_EQ(Run("Bar.AutoHint = true;"), "");
    // Goes to the other panel, so that the hint under the mouse really changes after AutoHint is
    // turned on.
    hover(other);
    EXPECT_EQ(Run("print Bar.Panels[0].Text;"), "Another spot\n");
    EXPECT_EQ(shownFirstPanel(), "Another spot");
    EXPECT_EQ(Run("Bar.SimplePanel = true;"), "");
    hover(spot);
    // In simple mode the hint goes to SimpleText, and the first panel keeps the text of the hover
    // before.
    EXPECT_EQ(Run("print Bar.SimpleText, Bar.Panels[0].Text;"), "The spot of the form\nAnother spot\n");
}
