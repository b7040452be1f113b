/*
 * Compiles short vuvEdevad texts and compares what the front end leaves behind: the code rows, the
 * class-record events and, for bad texts, the failure message with its line. The table tests hand
 * their cases to CheckTypeRows, which compiles each text on its own and reads rows, events and
 * failure from the one TFrontEndCompile it gets back. Later tests compile a text themselves where
 * that table cannot express the check, as with the unit run lists or a type name held by the host.
 * StaticArraySource is called directly, without a parser, and its returned text is compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/TypeTables.h"
#include "script/lang/testkit/FrontEndCompile.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

// The rows and class records of vuvEdevad types, classes, units and namespaces.
namespace {

// One table case. The strings are compared in full, so a changed row, an extra event or a missing
// final newline fails the case.
struct TTypeRows {
    const char* Text;
    // One row a line in emission order; a label such as "L1:" has a line of its own before the row
    // it marks.
    const char* Rows;
    const char* Events;  // the class-record events, one a line
};

// Passed as a factory, not as a parser object, so CompileFrontEnd can make the parser itself; the
// caller owns the result, held through the base type.
std::unique_ptr<TVOVParser> MakeParser() { return std::make_unique<TVUVEdevadParser>(); }

std::string EventsOf(const TRecordingScripter& scripter) {
    std::string events;
    // The newline follows each event, the last one included, so expected event lists must end in a
    // newline too, and a scripter without events gives an empty string.
    for (const std::string& event : scripter.Events) events += event + "\n";
    return events;
}

// Uses EXPECT checks throughout, so one bad case does not hide the results of the cases after it;
// the source text is added to each message to tell them apart.
void CheckTypeRows(const std::vector<TTypeRows>& cases) {
    for (const TTypeRows& c : cases) {
        // A fresh compile per case keeps cases independent: labels start again at L1 and
        // temporaries at $$1, so cases can be added or reordered without renumbering the others.
        const TFrontEndCompile compiled = CompileFrontEnd(MakeParser, c.Text);
        EXPECT_EQ(compiled.Failure, "") << c.Text;
        EXPECT_EQ(compiled.Body(), c.Rows) << c.Text;
        EXPECT_EQ(EventsOf(*compiled.Scripter), c.Events) << c.Text;
        // DUMP_ROWS=<file> writes the rows out for review.
        if (const char* dump = std::getenv("DUMP_ROWS"))
            if (std::FILE* out = std::fopen(dump, "a")) {
                // The file is opened for appending once per case, so the cases of a run gather in
                // it and a second run adds to the old dump. The failure text comes last, which
                // keeps a failed compile visible next to the rows it did produce.
                std::fprintf(out, "==== %s\n%s---- events\n%s%s", c.Text, compiled.Body().c_str(),
                             EventsOf(*compiled.Scripter).c_str(), compiled.Failure.c_str());
                // Closed before the next case opens the same file again. A file that cannot be
                // opened merely skips the dump and leaves the test result alone.
                std::fclose(out);
            }
    }
}

// Initial values of fields and variables stand in blocks that end in HALT, and a GO before them
// jumps past, so straight execution does not run them. In the record case the events add p before
// q, while the rows create q's object before p's. In the class case the forward "TB = class;"
// records no event: TB is added at its full declaration, after TA and TA's members.
TEST(VuvEdevadTypeRows, ClassesAndRecords) {
    // Instance method bodies open three scopes, namespace, class and Self; the class function Made
    // opens only the first two, having no Self. An enum counts in a temporary: Red takes 0 and the
    // counter becomes 1, Green sets it to 5 and leaves 6, so Blue gets 6. The next enum uses its
    // own counter, $$2, and starts at 0 again. For TInts the row names the alias TNum, while the
    // event names the type behind it, INTEGER.
    CheckTypeRows({
        {"type TP = record X, Y: Integer; end;\nvar p, q: TP;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(X, 0, X)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(Y, 0, Y)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "EVAL WITH(0, 0, TP)\n"
         "CHECK_CLASS(TP, 0, q)\n"
         "CREATE OBJECT(TP, 0, q)\n"
         "HALT(0, 0, 0)\n"
         "EVAL WITH(0, 0, TP)\n"
         "CHECK_CLASS(TP, 0, p)\n"
         "CREATE OBJECT(TP, 0, p)\n"
         "HALT(0, 0, 0)\n"
         "L2:\n",
         "AddClass NonameNamespace\n"
         "AddClass TP in NonameNamespace\n"
         "AddField X to TP\n"
         "AddField Y to TP\n"
         "AddField p to NonameNamespace static\n"
         "AddField q to NonameNamespace static\n"},
        {"type\n  TB = class;\n  TA = class(TB)\n  private\n    F: Integer;\n  public\n    class var Count: Integer;\n"
         "    constructor Create(a: Integer);\n    class function Made: Integer;\n"
         "    function Get(i, j: Integer): Integer; virtual;\n    procedure Put(i, j, v: Integer);\n"
         "    property Items[i, j: Integer]: Integer read Get write Put; default;\n"
         "    property Value: Integer read F;\n  end;\n  TB = class end;\n"
         "constructor TA.Create(a: Integer); begin F := a; end;\n"
         "class function TA.Made: Integer; begin Result := Count; end;\n"
         "function TA.Get(i, j: Integer): Integer; begin Result := i; end;\n"
         "procedure TA.Put(i, j, v: Integer); begin end;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(F, 0, F)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(Count, 0, Count)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "L2:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L3, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TA, 0, 0)\n"
         "BEGIN WITH(Self, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, F)\n"
         ":=(F, a, F)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L3:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L4, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TA, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(result, Count, result)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L4:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L5, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TA, 0, 0)\n"
         "BEGIN WITH(Self, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(result, i, result)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L5:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L6, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TA, 0, 0)\n"
         "BEGIN WITH(Self, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L6:\n",
         "AddClass NonameNamespace\n"
         "AddClass TA in NonameNamespace\n"
         "AddField F to TA\n"
         "AddField Count to TA static\n"
         "AddMethod Create to TA\n"
         "AddMethod Made to TA static\n"
         "AddMethod Get to TA\n"
         "AddMemberModifiers Get virtual\n"
         "AddMethod Put to TA\n"
         "AddProperty Items to TA default\n"
         "ReadID Items Get\n"
         "WriteID Items Put\n"
         "IndexCount Items 2\n"
         "AddProperty Value to TA\n"
         "ReadID Value F\n"
         "IndexCount Value 0\n"
         "AddClass TB in NonameNamespace\n"},
        {"type TColor = (Red, Green = 5, Blue);\nenum Size(Small, Large);\ntype TNum = Integer; TInts = array of TNum;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=($$1, 0, $$1)\n"
         ":=(Red, $$1, Red)\n"
         "+($$1, 1, $$1)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=($$1, 5, $$1)\n"
         ":=(Green, $$1, Green)\n"
         "+($$1, 1, $$1)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(Blue, $$1, Blue)\n"
         "+($$1, 1, $$1)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=($$2, 0, $$2)\n"
         ":=(Small, $$2, Small)\n"
         "+($$2, 1, $$2)\n"
         "HALT(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(Large, $$2, Large)\n"
         "+($$2, 1, $$2)\n"
         "HALT(0, 0, 0)\n"
         "L2:\n"
         "EVAL WITH(0, 0, TNum)\n"
         "CREATE DYNAMIC ARRAY TYPE(TInts, TNum, 0)\n",
         "AddClass NonameNamespace\n"
         "AddClass TColor in NonameNamespace\n"
         "AddField Red to TColor static\n"
         "AddField Green to TColor static\n"
         "AddField Blue to TColor static\n"
         "AddClass Size in NonameNamespace\n"
         "AddField Small to Size static\n"
         "AddField Large to Size static\n"
         "AddDynamicArrayType TInts of INTEGER\n"},
    });
}

// TB has its bodies inside the class, so their blocks lie within the class's own jump to L1, and
// L1 and L4 mark the same row. TA's methods are written outside the class, so the class block is
// just a jump to L5 with nothing between, and each body follows with its own jump.
TEST(VuvEdevadTypeRows, InheritedCalls) {
    // A bare "inherited" calls the ancestor method of the same name with the current parameters,
    // pushed in declared order as a, b and without position or method name. "inherited Run(b, a)"
    // pushes the written arguments with their positions, b as 1 and a as 2, and its CALL carries a
    // mask. "inherited Get" returns into the reference Get itself, but "inherited Get()" into a
    // new temporary, $$12. Both constructor calls put their result in Self.
    CheckTypeRows({
        {"type TB = class procedure Run(a, b: Integer); begin end; function Get: Integer; begin end;\n"
         "  constructor Create(x: Integer); begin end; end;\n"
         "  TA = class(TB) procedure Run(a, b: Integer); constructor Create(x: Integer); end;\n"
         "procedure TA.Run(a, b: Integer);\nbegin\n  inherited;\n  inherited Run(b, a);\n  x := inherited Get;\n"
         "  x := inherited Get();\nend;\n"
         "constructor TA.Create(x: Integer); begin inherited Create(x); inherited; end;",
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TB, 0, 0)\n"
         "BEGIN WITH(Self, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L2:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L3, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TB, 0, 0)\n"
         "BEGIN WITH(Self, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L3:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L4, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TB, 0, 0)\n"
         "BEGIN WITH(Self, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L1:\n"
         "L4:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L5, 0, 0)\n"
         "L5:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L6, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TA, 0, 0)\n"
         "BEGIN WITH(Self, 0, 0)\n"
         "CREATE REF(Self, 1, Run)\n"
         "PUSH(a, 0, 0)\n"
         "PUSH(b, 0, 0)\n"
         "CALL(Run, 2, 0)\n"
         "CREATE REF(Self, 1, Run)\n"
         "PUSH(b, 1, Run)\n"
         "PUSH(a, 2, Run)\n"
         "CALL(Run, 2, 0) mask 6\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "CREATE REF(Self, 1, Get)\n"
         "CALL(Get, 0, Get)\n"
         ":=(x, Get, x)\n"
         "NOP(0, 0, 0)\n"
         "EVAL WITH(0, 0, x)\n"
         "CREATE REF(Self, 1, Get)\n"
         "CALL(Get, 0, $$12)\n"
         ":=(x, $$12, x)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L6:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L7, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(TA, 0, 0)\n"
         "BEGIN WITH(Self, 0, 0)\n"
         "CREATE REF(Self, 1, Create)\n"
         "PUSH(x, 1, Create)\n"
         "CALL(Create, 1, Self) mask 2\n"
         "CREATE REF(Self, 1, Create)\n"
         "PUSH(x, 0, 0)\n"
         "CALL(Create, 1, Self)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L7:\n",
         "AddClass NonameNamespace\n"
         "AddClass TB in NonameNamespace\n"
         "AddMethod Run to TB\n"
         "AddMethod Get to TB\n"
         "AddMethod Create to TB\n"
         "AddClass TA in NonameNamespace\n"
         "AddMethod Run to TA\n"
         "AddMethod Create to TA\n"},
    });
}

// Header names of a program become fields of its class without the static mark, whereas variables
// of a unit or namespace are static. A routine declared in the interface part and given a body
// later is recorded once, as the single AddMethod Foo shows.
TEST(VuvEdevadTypeRows, ProgramsUnitsAndNamespaces) {
    // Each unit section has a GO before it whose target is the HALT that ends the section, so
    // normal flow passes over the statements and a run started just after the GO stops at that
    // HALT. Code outside a namespace reaches v through a reference and PUT PROPERTY, with 1 pushed
    // as the value, not through a plain assignment row.
    CheckTypeRows({
        {"program P(Input, Output);\nbegin Output := Input; end.",
         "USE NAMESPACE(P, 0, 0)\n"
         "HALT OR NOP(0, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(Output, Input, Output)\n",
         "AddClass NonameNamespace\n"
         "AddClass P in NonameNamespace\n"
         "AddField Input to P\n"
         "AddField Output to P\n"},
        {"unit U;\ninterface\nvar x: Integer;\nprocedure Foo;\nimplementation\nprocedure Foo; begin x := 2; end;\n"
         "initialization\n  x := 1;\nfinalization\n  x := 0;\nend.",
         "USE NAMESPACE(U, 0, 0)\n"
         "HALT OR NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(x, 0, x)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"
         "SKIP(0, 0, 0)\n"
         "GO(L2, 0, 0)\n"
         "BEGIN WITH(NonameNamespace, 0, 0)\n"
         "BEGIN WITH(U, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(x, 2, x)\n"
         "END WITH(0, 0, 0)\n"
         "END WITH(0, 0, 0)\n"
         "RET(0, 0, 0)\n"
         "L2:\n"
         "GO(L3, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(x, 1, x)\n"
         "L3:\n"
         "HALT(0, 0, 0)\n"
         "GO(L4, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         ":=(x, 0, x)\n"
         "L4:\n"
         "HALT(0, 0, 0)\n",
         "AddClass NonameNamespace\n"
         "AddClass U in NonameNamespace\n"
         "AddField x to U static\n"
         "AddMethod Foo to U static\n"},
        {"namespace N\n  var v: Integer;\nend;\nN.v := 1;",
         "USE NAMESPACE(N, 0, 0)\n"
         "HALT OR NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         "GO(L1, 0, 0)\n"
         "NOP(0, 0, 0)\n"
         "SKIP(0, 0, 0)\n"
         ":=(v, 0, v)\n"
         "HALT(0, 0, 0)\n"
         "L1:\n"
         "END OF NAMESPACE(N, 0, 0)\n"
         "CREATE REF(N, 0, v)\n"
         "PUSH(1, 0, 0)\n"
         "PUT PROPERTY(v, 1, 0)\n",
         "AddClass NonameNamespace\n"
         "AddClass N in NonameNamespace\n"
         "AddField v to N static\n"},
    });
}

TEST(VuvEdevadTypeRows, UnitSectionsAreEnteredInTheRunLists) {
    const TFrontEndCompile compiled = CompileFrontEnd(
        MakeParser, "unit U;\ninterface\nvar x: Integer;\nimplementation\ninitialization\n  x := 1;\nfinalization\n  x := 0;\nend.");
    // An ASSERT, because the checks below read entries that exist only if the whole unit compiled.
    ASSERT_EQ(compiled.Failure, "");
    const TVOVCode& code = compiled.Scripter->Code();
    // The counts must hold before GetID(0) is read; they also show that each section is entered
    // exactly once.
    ASSERT_EQ(code.InitRows.Count(), 1);
    ASSERT_EQ(code.FinalRows.Count(), 1);
    // Each entry is the jump over its section; the section starts at the row after it.
    EXPECT_EQ(code.Row(code.InitRows.GetID(0)).Op, OP_GO);
    EXPECT_EQ(code.Row(code.FinalRows.GetID(0)).Op, OP_GO);
    // Both entries are GO rows, so only their order tells whether the two lists were swapped.
    EXPECT_LT(code.InitRows.GetID(0), code.FinalRows.GetID(0));
}

// The record source of a static array type, compared byte for byte.
TEST(VuvEdevadArraySource, IsGeneratedFromTheBoundTexts) {
    // Bounds are source texts, not numbers; they are pasted into the generated record and get
    // their values when that record runs.
    const std::vector<TArrayBounds> one = {{"1", "3"}};
    // Items are stored from 0 whatever the lower bound: with bounds 1 and 3, item 1 lies at 1-1 =
    // 0 and item 3 at 3-1 = 2. The last argument, true here, adds the loop that assigns the
    // default V to the items.
    EXPECT_EQ(StaticArraySource("TVec", one, typeINTEGER, "INTEGER", true),
              "record TVec\r\n  var\r\nL1,H1,fItems;\r\nprocedure Initialize;\r\nvar V: INTEGER;var I1;\r\n"
              "begin\r\nV := 0;\r\nL1:=1;\r\nH1:=3;\r\nvar temp[H1-L1];\r\nfItems := temp;\r\n"
              "for I1:=L1 to H1 do \r\nfItems[I1-L1] := V;end;\r\nfunction GetItem(I1);begin\r\n"
              "result := @ fItems[I1-L1];end;\r\nprocedure SetItem(I1,Value);begin\r\nfItems[I1-L1] := Value;end;\r\n"
              "property Items[I1] read GetItem write SetItem; default;end;\r\n");
    // A bound of 304 characters, which must come through uncut.
    const std::string longBound = "N + " + std::string(300, '1');
    // The blanks around "N + 1 " and " 2 * N" must survive as well: the texts are copied as they
    // are, not trimmed or folded.
    const std::vector<TArrayBounds> two = {{"N + 1 ", " 2 * N"}, {"0", longBound}};
    // With false as the last argument Initialize stops after fItems := temp, so V is declared and
    // set but not copied into the items. Each further dimension adds its own L and H pair and
    // index name, used in the same order in the size, the accessors and the property.
    EXPECT_EQ(StaticArraySource("__7", two, typeSTRING, "STRING", false),
              "record __7\r\n  var\r\nL1,H1,L2,H2,fItems;\r\nprocedure Initialize;\r\nvar V: STRING;var I1,I2;\r\n"
              "begin\r\nV := \"\";\r\nL1:=N + 1 ;\r\nH1:= 2 * N;\r\nL2:=0;\r\nH2:=" + longBound + ";\r\n"
              "var temp[H1-L1,H2-L2];\r\nfItems := temp;\r\nend;\r\nfunction GetItem(I1,I2);begin\r\n"
              "result := @ fItems[I1-L1,I2-L2];end;\r\nprocedure SetItem(I1,I2,Value);begin\r\n"
              "fItems[I1-L1,I2-L2] := Value;end;\r\n"
              "property Items[I1,I2] read GetItem write SetItem; default;end;\r\n");
    // The line that sets V depends on the element type. A variant gets no line at all, and the
    // boolean line has a blank before its line end that is part of the expected text.
    const std::pair<std::int32_t, const char*> defaults[] = {
        {typeDOUBLE, "V := 0.0;\r\n"}, {typeSINGLE, "V := 0.0;\r\n"}, {typeCURRENCY, "V := 0.0;\r\n"},
        {typeBOOLEAN, "V := false; \r\n"}, {typeVARIANT, ""}};
    for (const auto& [type, line] : defaults) {
        const std::string text = StaticArraySource("A", one, type, "T", true);
        // The line is searched together with its neighbours, so it must stand directly between
        // Initialize's begin and the first bound. For the variant's empty line this proves that
        // nothing was put there.
        EXPECT_NE(text.find(std::string("begin\r\n") + line + "L1:=1;"), std::string::npos) << type;
    }
}

// Covers a named array type and a variable whose unnamed array type has that type as its element,
// followed by a plain statement in the same text.
TEST(VuvEdevadArraySource, TheDeclarationsScannerTakesOverAgain) {
    const TFrontEndCompile compiled =
        CompileFrontEnd(MakeParser, "type A = array[1..2] of Integer;\nvar v: array[0..1] of A;\nx := 1;");
    ASSERT_EQ(compiled.Failure, "");
    const std::string body = compiled.Body();
    // Only the last 12 characters are compared: if the final statement's row closes the code,
    // scanning went on past both array declarations to the end of the text.
    EXPECT_EQ(body.substr(body.size() - std::string(":=(x, 1, x)\n").size()), ":=(x, 1, x)\n");
}

TEST(VuvEdevadTypeRows, ADynamicArrayTypeTakesNoNameTheHostHolds) {
    // The hook receives the scripter of this compile and enters the name as one the host already
    // has.
    const auto hostClass = [](TVOVParser&, TRecordingScripter& scripter) { scripter.HostTypeNames.insert("TStrings"); };
    const TFrontEndCompile compiled = CompileFrontEnd(MakeParser, "type TStrings = array of Integer;", hostClass);
    EXPECT_EQ(compiled.FailureText(), "Redeclared identifier TStrings @1");
    // Beyond the message, the rejected declaration must leave no array type recorded under the
    // host's name.
    EXPECT_EQ(compiled.Scripter->DynamicArrayTypes.count("TStrings"), 0u);
}

TEST(VuvEdevadTypeRows, Failures) {
    std::string elevenDimensions = "type A = array[";
    // Joins eleven "0..1" ranges, with a comma before each one but the first.
    for (int i = 0; i < 11; ++i) elevenDimensions += std::string(i ? "," : "") + "0..1";
    elevenDimensions += "] of Integer;";
    // Holds std::string, not char pointers, because one text is built at run time. Two cases pin
    // the match between a property's indexes and its accessor: Get(i, j) needs two where P[i]
    // gives one, and a field takes none. The last two show that inherited is refused both in a
    // plain procedure and in a class procedure.
    const std::pair<std::string, std::string> cases[] = {
        {"procedure TNone.Bar; begin end;", "Undeclared identifier TNone @1"},
        {"var x: Integer;\nprocedure x.Bar; begin end;", "Undeclared identifier x @2"},
        {"type T = class\n  function Get(i, j: Integer): Integer;\n  property P[i: Integer]: Integer read Get;\nend;",
         "Not enough parameters @3"},
        {"type T = class\n  F: Integer;\n  property P[i: Integer]: Integer read F;\nend;", "Too many parameters @3"},
        {"type T = class\n  F: Integer;\n  property P: Integer;\nend;", "read expected. @3"},
        {"type T = class\n  F: Integer;\n  property P: Integer read F read F;\nend;", "; expected. @3"},
        {"type T = class\n  F: Integer;\n  property P: Integer write F write F;\nend;", "; expected. @3"},
        {"type T = class\n  property P: Integer read Missing;\nend;", "Undeclared identifier Missing @2"},
        {"type T = class\n  F: Integer;\n  F: String;\nend;", "Redeclared identifier F @3"},
        {"var c: array[1..2] of Char;", "type Char not found @1"},
        {"type T = Integer\nvar x: T;", "; expected. @2"},
        {"type T Integer;", "= expected. @1"},
        {"type T = (A, B;", ") expected. @1"},
        {"type T = array[1..2 of Integer;", "] expected. @1"},
        {"type T = array[1 2] of Integer;", ".. expected. @1"},
        {"type T = array[1..2] Integer;", "of expected. @1"},
        {elevenDimensions, "Too many array dimensions @1"},
        {"unit U;\nimplementation\nend.", "interface expected. @2"},
        {"unit U;\ninterface\nvar x: Integer;", "implementation expected. @3"},
        {"unit U;\ninterface\nimplementation\ninitialization x := 1;\nend", ". expected. @5"},
        {"program P(a, b;\nbegin end.", ") expected. @1"},
        {"namespace N\n  var v: Integer;\n", "end expected. @3"},
        {"procedure P; begin inherited; end;", "Statement is not allowed here @1"},
        {"type T = class class procedure S; end;\nclass procedure T.S; begin inherited S; end;",
         "Statement is not allowed here @2"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CompileFrontEnd(MakeParser, text).FailureText(), expected) << text;
}

}  // namespace
