/*
 * Exercises string lists from scripts: filling, sorting, searching, name and value pairs, attached
 * objects, and saving to a file. Scripts print the results, and the expected text holds one line
 * for each value. Text ends every item with a carriage return and line feed, so printing it adds
 * one more line feed after the last item. Failures are checked both as messages a script handler
 * receives and as errors that end the script.
 */
#include <filesystem>

#include "framework/core/Format.h"
#include "framework/core/ListErrors.h"
#include "script/lib/bindings/tests/classes/ScriptCases.h"

namespace {

using classtest::RunScript;

TEST(StringLists, AreMadeFilledSortedAndSearchedByScripts) {
    bindingtest::TBindingEngine engine;
    // Find on a sorted list writes an index even when it fails: bb is missing from a,b,c and j
    // becomes 2, the place where it would be inserted. Values with a new name adds the line two=2.
    // InsertObject at 0 moves the first line and its object to index 1, which is why Objects[1] is
    // o. Equals depends on order, so it turns false after Exchange. A plain TStrings can be made,
    // but Add is abstract.
    classtest::ExpectPrinted({
        {"TStringList s = new TStringList();\ns.Add('pear'); s.Add('apple'); s.Append('fig');\n"
         "print s.Count, s[0], s.Strings[2], s.IndexOf('apple'), s.ClassName();\ns.Free();",
         "3\npear\nfig\n1\nTStringList\n"},
        // Sorted with duplicates ignored: the second 'b' is dropped; Find writes its index back.
        {"TStringList s = new TStringList();\ns.Sorted = true; s.Duplicates = dupIgnore;\n"
         "s.Add('c'); s.Add('b'); s.Add('a'); s.Add('b');\nvar i = -1;\nvar found = s.Find('b', i);\n"
         "var j = -1;\nvar missing = s.Find('bb', j);\nprint s.CommaText, found, i, missing, j;\ns.Free();",
         "a,b,c\ntrue\n1\nfalse\n2\n"},
        {"TStringList s = new TStringList();\ns.Sorted = true; s.Duplicates = dupAccept;\ns.Add('x'); s.Add('x');\n"
         "print s.Count, s.Sorted, s.Duplicates;\ns.Free();",
         "2\ntrue\n1\n"},
        // Names and values.
        {"TStringList s = new TStringList();\ns.Add('one=1'); s.Values['two'] = '2';\n"
         "print s.Names[1], s.Values['one'], s.IndexOfName('two'), s.Text;\ns.Free();",
         "two\n1\n1\none=1\r\ntwo=2\r\n\n"},
        // Comma text with quoted items, then text in and out.
        {"TStringList s = new TStringList();\ns.CommaText = 'a,\"b c\",d';\nprint s.Count, s[1];\n"
         "s.Text = 'x';\ns.Add('y');\nprint s.Count, s.GetText();\ns.SetText('z');\nprint s.Text;\ns.Free();",
         "3\nb c\n2\nx\r\ny\r\n\nz\r\n\n"},
        // Objects beside the lines: what comes back is the object put in.
        {"TStringList s = new TStringList();\nTStringList o = new TStringList();\ns.AddObject('a', o);\n"
         "s.InsertObject(0, 'b', NULL);\nvar back = s.Objects[1];\nback.Add('seen');\n"
         "print o[0], s.IndexOfObject(o), s.Objects[0] == NULL;\ns.Objects[0] = o;\nprint s.IndexOfObject(o);\n"
         "o.Free(); s.Free();",
         "seen\n1\ntrue\n0\n"},
        {"TStringList a = new TStringList();\nTStringList b = new TStringList();\na.Add('1'); a.Add('2');\n"
         "b.AddStrings(a);\nprint b.Equals(a);\nb.Exchange(0, 1);\nprint b.Equals(a), b.CommaText;\n"
         "b.Assign(a);\nprint b.CommaText;\na.Free(); b.Free();",
         "true\nfalse\n2,1\n1,2\n"},
        {"TStrings s = new TStrings();\nprint s.ClassName();\ntry { s.Add('x'); } catch (e) { print e.Description; }\ns.Free();",
         "TStrings\nAbstract error\n"},
    });
}

TEST(StringLists, AreSavedToAFileAndLoadedBack) {
    bindingtest::TBindingEngine engine;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tess_strings_roundtrip.txt";
    const std::string name = file.generic_string();
    // The first list is freed before loading, so the two lines can only come from the file.
    // Reading t[1] shows that the order is kept as well as the count.
    EXPECT_EQ(RunScript("TStringList s = new TStringList();\ns.Add('first'); s.Add('second');\ns.SaveToFile('" + name +
                  "');\ns.Free();\nTStringList t = new TStringList();\nt.LoadFromFile('" + name +
                  "');\nprint t.Count, t[1];\nt.Free();"),
              "2\nsecond\n");
    // Removal also prepares the next script, which loads the same name and must now fail.
    std::filesystem::remove(file);
    EXPECT_EQ(RunScript("TStringList t = new TStringList();\ntry { t.LoadFromFile('" + name +
                  "'); } catch (e) { print 'caught'; }\nt.Free();"),
              "caught\n");
}

TEST(StringLists, ErrorsReachTheScriptsHandler) {
    bindingtest::TBindingEngine engine;
    // The expected text is built from the framework's own message format with index 3, so the test
    // follows the wording used there. The list is empty, so any index is out of range.
    EXPECT_EQ(RunScript("TStringList s = new TStringList();\ntry { print s[3]; } catch (e) { print e.Description; }"),
              Format(SListIndexError, {3}) + "\n");
    classtest::ExpectPrinted({
        {"TStringList s = new TStringList();\ns.Sorted = true; s.Duplicates = dupError;\ns.Add('a');\n"
         "try { s.Add('a'); } catch (e) { print e.Description; }\ntry { s.Insert(0, 'z'); } catch (e) { print e.Description; }\ns.Free();",
         "String list does not allow duplicates\nOperation not allowed on sorted string list\n"},
        {"TStringList s = new TStringList();\ns.AddStrings(NULL);", "error@3: Incompatible types\n"},
    });
}

}  // namespace
