/*
 * Runs dezA scripts against component objects and compares the printed text, one line per printed
 * value, with what is expected. Host objects enter a script by name through the map given to
 * RunScript, so script and C++ work on the same owner. What a script leaves behind, such as owned
 * components or a changed global, is then read from the host side. An engine is built first in
 * each test and so is destroyed last, after the owner declared below it.
 */
#include "framework/core/BasicAction.h"
#include "framework/core/Component.h"
#include "framework/core/ComponentRegistry.h"
#include "script/lib/bindings/tests/classes/ScriptCases.h"

namespace {

using classtest::RunScript;

TEST(Components, OwnersFindAndFreeTheirComponents) {
    bindingtest::TBindingEngine engine;
    TComponent owner(nullptr);
    // Taken after the owner exists, so the owner is part of the baseline and only components made
    // by the script can change the count.
    const std::size_t before = LiveObjectCount();
    // FindComponent ignores case, as 'first' finds First. Setting b.ComponentIndex to 0 moves b
    // ahead of a, so Components[0] becomes Second. Freeing a takes it out of the owner's list,
    // which drops from 2 to 1.
    EXPECT_EQ(RunScript("TComponent a = new TComponent(Owner);\na.Name = 'First';\nTComponent b = new TComponent(Owner);\n"
                        "b.Name = 'Second';\nprint Owner.ComponentCount, b.ComponentIndex, Owner.FindComponent('first').Name;\n"
                        "print Owner.Components[1].Name, a.Owner.ComponentCount, a.GetNamePath(), a.HasParent();\n"
                        "b.ComponentIndex = 0;\nprint Owner.Components[0].Name;\na.Free();\nprint Owner.ComponentCount;\n"
                        "print Owner.FindComponent('First') == NULL;",
                        {{"Owner", &owner}}),
              "2\n1\nFirst\nSecond\n2\nFirst\nfalse\nSecond\n1\ntrue\n");
    // Asserted, not just expected, because the next line reads index 0 and needs an entry there.
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0)->Name(), "Second");
    owner.DestroyComponents();
    EXPECT_EQ(LiveObjectCount(), before);
    classtest::ExpectPrinted({
        {"TComponent c = new TComponent(NULL);\ntry { print c.ComObject; } catch (e) { print e.Description; }\n"
         "print c.FrameworkComObject, c.ComponentState, c.ComponentStyle, c.DesignInfo;\nc.DesignInfo = 9;\nprint c.DesignInfo;\nc.Free();",
         "TComponent has not been registered as a COM class\n0\n0\n0\n0\n9\n"},
        // No number becomes the component's system object.
        {"TComponent c = new TComponent(NULL);\nc.FrameworkComObject = 1234;", "error@3: Incompatible types\n"},
    });
}

TEST(Components, AScriptHandlesAnActionsExecute) {
    bindingtest::TBindingEngine engine;
    TComponent owner(nullptr);
    // Without a handler Execute answers false. Once Ran is assigned, the handler prints Act before
    // print shows true, and runs is read after the call, giving 1 and, through the link, 2.
    EXPECT_EQ(RunScript("var runs = 0;\nfunction Ran(Sender) { runs = runs + 1; print Sender.Name; }\n"
                        "TBasicAction a = new TBasicAction(Owner);\na.Name = 'Act';\nprint a.Execute();\na.OnExecute = Ran;\n"
                        "print a.Execute(), runs;\nTBasicActionLink l = new TBasicActionLink(a);\nl.Action = a;\n"
                        "print l.Execute(NULL), runs;\nl.Free();",
                        {{"Owner", &owner}}),
              "false\nAct\ntrue\n1\nAct\ntrue\n2\n");
}

TEST(Components, CurrentGroupIsSharedByScriptAndHost) {
    bindingtest::TBindingEngine engine;
    CurrentGroup = 3;
    EXPECT_EQ(RunScript("print CurrentGroup;\nCurrentGroup = 41;"), "3\n");
    EXPECT_EQ(CurrentGroup, 41);
    // The variable outlives the test, so 41 would otherwise be seen by later tests in the same
    // process.
    CurrentGroup = 0;
}

TEST(Components, ThreadsOfTheirOwnAreRefused) {
    bindingtest::TBindingEngine engine;
    EXPECT_EQ(RunScript("try { TThread t = new TThread(true); } catch (e) { print e.Description; }"), "Abstract error\n");
}

TEST(Components, ClassesAreRegisteredAndFoundByName) {
    bindingtest::TBindingEngine engine;
    // Unregistering TBits also removes its alias TFlags. Bounds takes a width and height, so Right
    // is 1 + 10 = 11, while Rect takes the edges themselves. SmallPoint(1, 2) prints as one packed
    // number, 2 * 65536 + 1 = 131073. ExtractStrings drops the empty piece between the two commas,
    // and IdentToInt leaves n at 5 when nothing matches.
    classtest::ExpectPrinted({
        {"RegisterClasses([TStringList, TBits]);\nprint GetClass('TBits').ClassName(), FindClass('TStringList').ClassName();\n"
         "UnRegisterClasses([TBits]);\nprint GetClass('TBits') == NULL;\nRegisterClassAlias(TBits, 'TFlags');\n"
         "print GetClass('TFlags').ClassName();\nUnRegisterClasses([TBits]);\nprint GetClass('TFlags') == NULL;",
         "TBits\nTStringList\ntrue\nTBits\ntrue\n"},
        {"var p = Point(3, 4);\nvar r = Bounds(1, 2, 10, 20);\nprint p.X, p.Y, r.Right, r.Bottom, SmallPoint(1, 2), Rect(1, 2, 3, 4).Bottom;",
         "3\n4\n11\n22\n131073\n4\n"},
        {"TStringList s = new TStringList();\nprint ExtractStrings([44], [32], 'a, b,,c', s), s.CommaText;\nvar n = 5;\n"
         "print IdentToInt('x', n, []), n, LineStart(\"one\\ntwo\", 'wo');\ns.Free();",
         "3\na,b,c\nfalse\n5\ntwo\n"},
    });
}

}  // namespace
