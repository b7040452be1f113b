#include <gtest/gtest.h>

#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/tests/Gadgets.h"

namespace {

struct TCase {
    const char* Text;
    const char* Printed;
};

class AdaptorKinds : public ::testing::Test {
protected:
    AdaptorKinds() { Gadget.SetName("Gadget1"); }
    std::string Run(const std::string& text) {
        return bindingtest::RunDezA("using gadgets;\n" + text, {{"Gadget1", &Gadget}});
    }
    bindingtest::TBindingEngine Engine{{&GadgetsUnit}};
    TGadget Gadget{nullptr};
};

TEST_F(AdaptorKinds, HeadingsOfEveryKindCarryTheirValuesBothWays) {
    const TCase cases[] = {
        // Constants, 64-bit ones beyond 32 bits as a Double.
        {"print GadgetLimit, GadgetHuge, gmBroken, TGadgetMode.gmBusy;", "7\n5000000000\n2\n1\n"},
        // A record by value: the callee's change stays with the callee; as a result it is a new record.
        {"TPoint p = new TPoint(); p.X = 3; p.Y = 4;\nTPoint q = Gadget1.Moved(p, 10);\nprint p.X, q.X, q.Y;",
         "3\n13\n4\n"},
        // A var record is written in place.
        {"TPoint p = new TPoint(); p.X = 3; p.Y = 4;\nGadget1.Grow(p);\nprint p.X, p.Y;", "6\n8\n"},
        // var strings, integers, Booleans and enumerations are written back.
        {"var s = 'a'; var n = 5; var b = true; var m = gmIdle;\nprint Gadget1.Swap(s, n, b, m);\nprint s, n, b, m;",
         "true\na!\n-5\nfalse\n2\n"},
        // Sets travel as their members.
        {"var m = Gadget1.Modes([gmIdle]);\nprint m[0], m[1];", "0\n2\n"},
        {"print Gadget1.Sum([1, 2, 3]), GadgetCount([]), GadgetCount([4, 5]);", "6\n0\n2\n"},
        {"print Gadget1.Joined([1, 'x', 2.5, true]);", "1,x,2.5,True\n"},
        // Narrow integers in and back.
        {"print Gadget1.Narrow(255, 65535, -128, -32768);\nvar b = 254; var m = -32767;\nGadget1.Bump(b, m);\nprint b, m;",
         "32894\n255\n-32768\n"},
        // A handle keeps all 64 bits; an integer passes through unchanged.
        {"print Gadget1.Twice(5000000000), Gadget1.Twice(21);", "10000000000\n42\n"},
        {"var h = 21; var g = 5000000000;\nGadget1.Double(h); Gadget1.Double(g);\nprint h, g;", "42\n10000000000\n"},
        {"var h = 21;\nGadgetDouble(h);\nprint h;", "42\n"},
        {"TGadget g = new TGadget(Gadget1);\nprint Gadget1.Owned(g), Gadget1.Owned(NULL);", "true\nfalse\n"},
        // A character buffer: the routine fills a buffer of the size the call names, and what it
        // wrote comes back to the variable; without a size the text's own length is the buffer.
        {"var s = 'xxxxxxxxxx';\nprint Gadget1.GetTextBuf(s, 4), s;", "3\nGad\n"},
        {"var s = '';\nprint Gadget1.GetTextBuf(s, 64), s, Gadget1.GetTextBuf(s, 0), s;", "7\nGadget1\n0\nGadget1\n"},
        {"var s = 'abc';\nGadget1.Shout(s);\nprint s;", "ABC\n"},
        {"var s = 'xyz';\nGadget1.GetTextBuf(s, 1);\nprint s;", "\n"},
        // A literal handed to a buffer stays as written.
        {"for (var i = 0; i < 2; i++) { Gadget1.Shout('ab'); print 'ab'; }", "ab\nab\n"},
        // A record of 256 bytes, as a keyboard's state, by const, var and as a result.
        {"TGadgetKeys k = new TGadgetKeys(); k.Shift = 128;\nGadget1.Press(k, 65);\n"
         "print Gadget1.Pressed(k), k.Shift, Gadget1.Pressed(Gadget1.NoKeys());",
         "2\n128\n0\n"},
        // A method-typed parameter takes a script routine, called at once or kept, or nil.
        {"var n = 0;\nfunction Tick(Sender) { n++; print Sender.Name; }\nGadget1.Again(2, Tick);\nGadget1.Again(3, null);\nprint n;",
         "Gadget1\nGadget1\n2\n"},
        {"function Changed(Sender) { print 'changed', Sender.Level; }\nGadget1.Watch(Changed);\nGadget1.Level = 4;\nGadget1.Watch(null);",
         "changed\n4\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
}

TEST_F(AdaptorKinds, WrongValuesAndUnimportedClassesAreScriptErrors) {
    const TCase cases[] = {
        // No script number becomes an object's address.
        {"print Gadget1.Owned(12345);", "error@2: Incompatible types\n"},
        {"print Gadget1.Modes([300]);", "error@2: Incompatible types\n"},
        {"print Gadget1.Moved(1);", "error@2: Not enough parameters\n"},
        {"var s = '';\nGadget1.GetTextBuf(s, -1);", "error@3: Index out of range\n"},
        {"Gadget1.Shout(5);", "error@2: Incompatible types\n"},
        // No script number is called as code.
        {"Gadget1.Again(1, 4198400);", "error@2: Incompatible types\n"},
        {"var o = Gadget1.Loose();", "error@2: Class \"TLooseThing\" not imported\n"},
        // A framework exception reaches the script as its own exception.
        {"try { Gadget1.Break(); } catch (e) { print e.Description; }\nprint 'after';", "Abstract error\nafter\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
}

}  // namespace
