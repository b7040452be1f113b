/*
 * Checks the contnrs classes from scripts: who frees the items, in which order they come back, and
 * how wrong calls are reported. Scripts need a using line for contnrs on top of the one RunScript
 * adds for classes. Those two lines count in reported positions, so an error in the second
 * statement of a script shows as error@4.
 */
#include "script/lib/bindings/tests/classes/ScriptCases.h"

namespace {

using classtest::RunScript;

std::string RunContainers(const std::string& text) { return RunScript("using contnrs;\n" + text); }

TEST(Containers, ObjectListsThatOwnTheirObjectsFreeThem) {
    bindingtest::TBindingEngine engine;
    const std::size_t before = LiveObjectCount();
    // Delete(0) frees the string list and l.Free() frees the TBits still held. The script never
    // frees either item itself, so the count below returns to its start only if the list does.
    // OwnsObjects can also be switched on after construction, as k shows.
    EXPECT_EQ(RunContainers("TObjectList l = new TObjectList(true);\nprint l.OwnsObjects;\nl.Add(new TStringList());\n"
                            "l.Add(new TBits());\nprint l.Count, l[1].ClassName(), l.Items[0].ClassName();\nl.Delete(0);\n"
                            "print l.Count;\nTObjectList k = new TObjectList(false);\nprint k.OwnsObjects;\nk.OwnsObjects = true;\n"
                            "print k.OwnsObjects;\nk.Free();\nl.Free();"),
              "true\n2\nTBits\nTStringList\n1\nfalse\ntrue\n");
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(Containers, StacksAndQueuesGiveBackWhatWasPushedInTheirOrder) {
    bindingtest::TBindingEngine engine;
    // Items may be objects, numbers or classes, and each comes back as what it was. Peek leaves
    // the count at 3, while the three Pop calls run from left to right and give TBits, 5 and the
    // list a, whose first line is A. Popping from an object queue hands the object over without
    // freeing it, so the script frees both. Popping an empty object stack raises an error the
    // script can catch.
    classtest::ExpectPrinted({
        {"using contnrs;\nTStack s = new TStack();\nTStringList a = new TStringList();\na.Add('A');\ns.Push(a); s.Push(5);\n"
         "s.Push(TBits);\nprint s.Count(), s.AtLeast(3), s.AtLeast(4);\nprint s.Peek().ClassName(), s.Count();\n"
         "print s.Pop().ClassName(), s.Pop(), s.Pop()[0], s.Count();\ns.Free(); a.Free();",
         "3\ntrue\nfalse\nTBits\n3\nTBits\n5\nA\n0\n"},
        {"using contnrs;\nTQueue q = new TQueue();\nq.Push(1); q.Push(2);\nprint q.Pop(), q.Peek(), q.Count();\nq.Free();",
         "1\n2\n1\n"},
        {"using contnrs;\nTObjectQueue q = new TObjectQueue();\nq.Push(new TBits());\nq.Push(new TStringList());\n"
         "var first = q.Pop();\nprint first.ClassName(), q.Peek().ClassName();\nfirst.Free(); q.Pop().Free();\nq.Free();",
         "TBits\nTStringList\n"},
        {"using contnrs;\nTObjectStack s = new TObjectStack();\ntry { s.Pop(); } catch (e) { print 'empty'; }\ns.Free();", "empty\n"},
        // A class list is made through the list's constructor it inherits.
        {"using contnrs;\nvar c = TClassList.Create();\nc.Add(TBits); c.Add(TList);\nprint c.ClassName(), c.IndexOf(TList), c.IndexOf(TStream);\n"
         "c.Free();",
         "TClassList\n1\n-1\n"},
    });
}

TEST(Containers, WrappersCheckTheirArgumentCountsAndOrderedListsAreAbstract) {
    bindingtest::TBindingEngine engine;
    // Both too few and too many arguments are refused, even for Count, which takes none.
    // TOrderedList fails in its constructor, inside the script's try, so the handler sees the
    // message.
    classtest::ExpectPrinted({
        {"using contnrs;\nTStack s = new TStack();\ns.AtLeast();", "error@4: Not enough parameters\n"},
        {"using contnrs;\nTStack s = new TStack();\ns.Count(1);", "error@4: Too many parameters\n"},
        {"using contnrs;\ntry { var o = new TOrderedList(); } catch (e) { print e.Description; }", "Abstract error\n"},
    });
}

}  // namespace
