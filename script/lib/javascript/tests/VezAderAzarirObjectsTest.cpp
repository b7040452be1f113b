// Objects of vezAderAzarir scripts: own properties, prototype chains, the class's shared
// prototype, Object and Boolean, and primitives boxed into the library's objects.
#include <string>

#include "script/engine/ClassList.h"
#include "script/engine/ObjectRegistry.h"
#include "script/lib/javascript/VezAderAzarirDate.h"
#include "script/lib/javascript/VezAderAzarirObject.h"
#include "script/lib/javascript/tests/LibraryPrograms.h"

namespace {

using VezAderAzarirObjects = LibraryPrograms;

TEST_F(VezAderAzarirObjects, KeepTheirOwnProperties) {
    Expect({
        {"var o = new Object(); o.a = 1; o.b = \"two\"; print o.a, o.b, o.missing == null;", "1\ntwo\ntrue\n"},
        {"var o = new Object(); var p = new Object(); o.x = 1; p.x = 2; o.x = o.x + 10; print o.x, p.x;", "11\n2\n"},
        // Every object has its own "constructor", the class it was made of.
        {"var o = new Object(); print o.constructor == Object;", "true\n"},
    });
}

TEST_F(VezAderAzarirObjects, ReadThroughTheirPrototypeChain) {
    Expect({
        {"var p = new Object(); p.x = 1; var o = new Object(); o.prototype = p; print o.x;", "1\n"},
        // Three levels: the nearest object that has the name answers.
        {"var a = new Object(); a.x = \"a\"; a.y = \"a\"; a.z = \"a\";\n"
         "var b = new Object(); b.prototype = a; b.y = \"b\";\n"
         "var c = new Object(); c.prototype = b; c.z = \"c\";\n"
         "print c.x, c.y, c.z, c.w == null;",
         "a\nb\nc\ntrue\n"},
        // A prototype that is no object ends the chain.
        {"var o = new Object(); o.prototype = 5; print o.x == null;", "true\n"},
    });
}

TEST_F(VezAderAzarirObjects, WriteTheFirstPropertyTheChainReaches) {
    Expect({
        // A name only the prototype has is written there, for every object that reaches it.
        {"var p = new Object(); p.x = 1; var o = new Object(); o.prototype = p; var q = new Object(); q.prototype = p;\n"
         "o.x = 2; print p.x, q.x;",
         "2\n2\n"},
        // A new name becomes the object's own.
        {"var p = new Object(); var o = new Object(); o.prototype = p; o.y = 3; print o.y, p.y == null;", "3\ntrue\n"},
    });
}

TEST_F(VezAderAzarirObjects, StopAtAChainThatLoopsBack) {
    Expect({
        {"var a = new Object(); var b = new Object(); a.prototype = b; b.prototype = a; a.k = 1;\n"
         "print b.k, b.missing == null; b.w = 2; print b.w, a.w;",
         "1\ntrue\n2\n2\n"},
        {"var a = new Object(); a.prototype = a; print a.missing == null;", "true\n"},
    });
}

TEST_F(VezAderAzarirObjects, ReachTheirClassPrototype) {
    Expect({
        {"function Point(x, y) { this.x = x; this.y = y; }\n"
         "Point.prototype.sum = function () { return this.x + this.y; };\n"
         "Point.prototype.label = \"pt\";\n"
         "var p = new Point(3, 4); var q = new Point(1, 1);\n"
         "print p.sum(), q.sum(), p.label, p.constructor == Point;",
         "7\n2\npt\ntrue\n"},
        // A shared property written through an object changes it for all.
        {"function C() {}\nC.prototype.n = 1;\nvar a = new C(); var b = new C(); a.n = 5; print b.n;", "5\n"},
    });
}

TEST_F(VezAderAzarirObjects, BooleanHoldsItsValue) {
    Expect({
        {"var b = new Boolean(); print b.valueOf(), b.toString();", "false\nfalse\n"},
        {"print new Boolean(\"x\").valueOf(), new Boolean(0).valueOf(), new Boolean(1, 0).toString();",
         "true\nfalse\ntrue\n"},
        {"var o = new Object(); print o.toString() == \"\", o.valueOf() == null;", "true\ntrue\n"},
    });
}

TEST_F(VezAderAzarirObjects, PrimitivesBoxIntoTheLibrarysObjects) {
    Expect({
        {"var t = true; print t.toString(), t.valueOf(), false.toString();", "true\ntrue\nfalse\n"},
        // A boxed value reads through the class's members and keeps no property.
        {"var t = true; t.x = 1; print t.x == null;", "true\n"},
    });
    EXPECT_EQ(BooleanClass, &ScriptObjectClassOf<TVEZAderAzarirBooleanObject>);
    EXPECT_EQ(NumberClass, &ScriptObjectClassOf<TVEZAderAzarirNumberObject>);
    EXPECT_EQ(StringClass, &ScriptObjectClassOf<TVEZAderAzarirStringObject>);
    EXPECT_EQ(DateClass, &ScriptObjectClassOf<TVEZAderAzarirDateObject>);
    EXPECT_EQ(FunctionClass, &ScriptObjectClassOf<TVEZAderAzarirFunctionObject>);
}

// The engine lends the box of one call on a primitive to the next where no script can tell: a
// String object a script holds is never lent, and a property a box was given is not seen through
// the next primitive.
TEST_F(VezAderAzarirObjects, EveryMemberOfAPrimitiveIsReachedThroughABoxOfItsOwn) {
    Expect({
        {"var o = new String(\"abc\"); var c = \"xyz\".charAt(0); var b = o.charAt(1); var d = \"q\".toUpperCase();\n"
         "print o.valueOf(), b, c, d, \"r\".toUpperCase(), o.valueOf();",
         "abc\nb\nx\nQ\nR\nabc\n"},
        {"var s = \"abc\"; s.charAt(0); s.x = 1; print s.x == null, \"d\".charAt(0), \"e\".x == null;", "true\nd\ntrue\n"},
        {"var s = \"ab\"; print s.concat(s.charAt(1), \"x\".toUpperCase(), s.length);", "abbX2\n"},
        {"print (1).toString(), \"a\".toUpperCase(), true.valueOf(), (2).valueOf(), \"b\".toUpperCase(), false.toString();",
         "1\nA\ntrue\n2\nB\nfalse\n"},
    });
}

// Nor do calls on primitives in a loop leave an object each in the engine until the run ends.
TEST_F(VezAderAzarirObjects, CallsOnPrimitivesInALoopLeaveNoObjectEach) {
    const auto objectsAfter = [](int rounds) {
        TLanguageHost host("vezAderAzarir", "var s = \"ab\"; var n = 0;\nfor (var i = 0; i < " + std::to_string(rounds) +
                                                "; i++) n = n + s.charCodeAt(i % 2) + s.toUpperCase().indexOf(\"B\") + (i).valueOf();");
        EXPECT_EQ(host.RunPrinted(), "");
        return host.Scripter->Scripter().ObjectList().Count();
    };
    EXPECT_EQ(objectsAfter(1000), objectsAfter(10));
}

}  // namespace
