// How dezA scripts call the units' classes: a constructor called on the class itself, the
// overload the arguments fit, and objects of one host class compared.
#include "script/lib/bindings/tests/classes/ScriptCases.h"

namespace {

using classtest::RunScript;

TEST(ScriptCalls, ACreateCalledOnTheClassMakesANewObjectEachTime) {
    bindingtest::TBindingEngine engine;
    const std::size_t before = LiveObjectCount();
    classtest::ExpectPrinted({
        // Each call its own object, with its properties; the class stays the class.
        {"var a = TList.Create();\nvar b = TList.Create();\na.Add(1); a.Capacity = 8;\n"
         "print a == b, a.Count, b.Count, a.Capacity, a.ClassName(), TList.ClassName();\na.Free();\n"
         "TStringList s = TStringList.Create();\ns.Add('x');\nprint s.Count, s.Strings[0], b.Count;\ns.Free(); b.Free();\n"
         "var c = TList.Create();\nprint c.Count;\nc.Free();",
         "false\n1\n0\n8\nTList\nTList\n1\nx\n0\n0\n"},
        // The overload the arguments fit, and a constructor of the ancestor.
        {"using contnrs;\nvar l = TObjectList.Create(false);\nvar k = TObjectList.Create();\nvar c = TClassList.Create();\n"
         "print l.OwnsObjects, k.OwnsObjects, c.ClassName(), c.Count;\nl.Free(); k.Free(); c.Free();",
         "false\ntrue\nTClassList\n0\n"},
    });
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(ScriptCalls, NewTakesTheConstructorTheArgumentsFit) {
    bindingtest::TBindingEngine engine;
    classtest::ExpectPrinted({
        {"using contnrs;\nTObjectList a = new TObjectList();\nTObjectList b = new TObjectList(false);\n"
         "print a.OwnsObjects, b.OwnsObjects;\na.Free(); b.Free();",
         "true\nfalse\n"},
        {"using contnrs;\nvar a = new TObjectList(true, 5);", "error@3: Overloaded method not found\n"},
    });
}

TEST(ScriptCalls, AnIntegerBeyond32BitsReachesTheHeadingThatHoldsIt) {
    bindingtest::TBindingEngine engine;
    classtest::ExpectPrinted({
        {"TMemoryStream m = new TMemoryStream();\nTWriter w = new TWriter(m, 64);\n"
         "var big = -6000000000;\nw.WriteInteger(5000000000); w.WriteInteger(big); w.WriteInteger(-70000); w.WriteInteger(7);\n"
         "w.Free();\nm.Position = 0;\nTReader r = new TReader(m, 64);\n"
         "print r.ReadInt64(), r.ReadInt64(), r.ReadInt64(), r.ReadInteger();\nr.Free(); m.Free();",
         "5000000000\n-6000000000\n-70000\n7\n"},
        // A heading of 32 bits alone refuses such a value instead of cutting it.
        {"TList l = new TList();\nvar big = 5000000000;\ntry { l.Capacity = big; } catch (e) { print e.Description; }\n"
         "print l.Capacity;\nl.Free();",
         "Integer overflow\n0\n"},
    });
}

TEST(ScriptCalls, TypedObjectsCompareAsReferences) {
    bindingtest::TBindingEngine engine;
    EXPECT_EQ(RunScript("TStringList a;\nTStringList b;\nTStringList c;\nTStrings s;\n"
                        "a = new TStringList();\nb = new TStringList();\nc = a;\ns = b;\n"
                        "print a == b, a == c, a != b, s == b, s != a;\na.Free(); b.Free();"),
              "false\ntrue\ntrue\ntrue\ntrue\n");
}

}  // namespace
