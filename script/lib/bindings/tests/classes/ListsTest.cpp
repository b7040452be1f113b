#include "framework/core/Format.h"
#include "framework/core/ListErrors.h"
#include "script/lib/bindings/tests/classes/ScriptCases.h"

namespace {

using classtest::RunScript;

TEST(Lists, ListsAndBitSetsWorkThroughTheirDefaultProperties) {
    bindingtest::TBindingEngine engine;
    classtest::ExpectPrinted({
        // A plain constructor gives an empty, usable list of the class named.
        {"TList l = new TList();\nprint l.Count, l.ClassName();\nl.Free();", "0\nTList\n"},
        // Objects and plain numbers as items; an object comes back as the script object it was, a
        // number as a number.
        {"TList l = new TList();\nTStringList s = new TStringList();\nl.Add(s); l.Add(42); l.Insert(0, 7);\n"
         "var back = l[1];\nback.Add('seen');\nprint back == s, l.Count, s[0], l.Items[2], l.First(), l.IndexOf(s), l.Last();\n"
         "l[0] = 8; l.Exchange(0, 2);\nprint l[0], l[2];\nl.Delete(0); l.Remove(s);\nprint l.Count, l[0];\n"
         "s.Free(); l.Free();",
         "true\n3\nseen\n42\n7\n1\n42\n42\n8\n1\n8\n"},
        // Count is writable: growing adds nil items, Pack takes them out again.
        {"TList l = new TList();\nl.Add(5); l.Count = 3;\nprint l.Count, l[2];\nl.Pack();\nprint l.Count;\n"
         "l.Capacity = 10;\nprint l.Capacity, l.List != 0;\nl.Clear();\nprint l.Count;\nl.Free();",
         "3\n0\n1\n10\ntrue\n0\n"},
        // An interface list's Count is writable too: growing adds nil items.
        {"TInterfaceList l = new TInterfaceList();\nl.Count = 2;\nprint l.Count, l[0] == NULL;\nl.Delete(0);\n"
         "print l.Count;\nl.Clear();\nprint l.Count;\nl.Free();",
         "2\ntrue\n1\n0\n"},
        {"TBits b = new TBits();\nb[3] = true;\nprint b.Size, b[3], b.Bits[0], b.OpenBit();\n"
         "b.Size = 40; b[0] = true; b[1] = true; b[2] = true;\nprint b.OpenBit(), b[39];\nb.Free();",
         "4\ntrue\nfalse\n0\n4\nfalse\n"},
    });
}

TEST(Lists, IndexAndSizeErrorsAreCaughtByTheScript) {
    bindingtest::TBindingEngine engine;
    EXPECT_EQ(RunScript("TList l = new TList();\ntry { print l[0]; } catch (e) { print e.Description; }"),
              Format(SListIndexError, {0}) + "\n");
    classtest::ExpectPrinted({
        // Both forms of Error raise the list error.
        {"TList l = new TList();\ntry { l.Error('bad %d', 5); } catch (e) { print e.Description; }\nl.Free();", "bad 5\n"},
        {"TList l = new TList();\ntry { l.Count = -1; } catch (e) { print e.Description; }\nl.Free();",
         "List count out of bounds (-1)\n"},
        {"TBits b = new TBits();\ntry { print b[5]; } catch (e) { print e.Description; }\nb.Free();", "Bits index out of range\n"},
        // No number is called as a comparison routine.
        {"TList l = new TList();\nl.Sort(1234);", "error@3: Incompatible types\n"},
    });
}

TEST(Lists, CollectionsMakeAndFreeTheirItems) {
    bindingtest::TBindingEngine engine;
    EXPECT_EQ(RunScript("var c = new TCollection(TCollectionItem);\nvar a = c.Add();\n"
                  "var b = new TCollectionItem(c);\nprint c.Count, a.Index, b.Index, b.Collection.Count, c.Items[1].ID == b.ID;\n"
                  "b.Index = 0;\nprint c.Items[0].ID == b.ID, c.FindItemID(a.ID).Index, a.DisplayName;\n"
                  "b.Free();\nprint c.Count;\nc.Clear();\nprint c.Count, c.ItemClass.ClassName();\nc.Free();"),
              "2\n0\n1\n2\ntrue\ntrue\n1\nTCollectionItem\n1\n0\nTCollectionItem\n");
    // Not the default property: a collection is indexed through Items only.
    EXPECT_NE(RunScript("TCollection c = new TCollection(TCollectionItem);\nc.Add();\nprint c[0] == c.Items[0];"), "true\n");
}

}  // namespace
