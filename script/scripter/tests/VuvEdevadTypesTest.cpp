// vuvEdevad programs of types, classes, records, properties, enumerations and arrays run
// through the script component.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/core/MemoryStream.h"
#include "framework/core/Variant.h"
#include "framework/core/VariantConvert.h"

#include "script/lang/testkit/LanguageHost.h"

namespace {

// One row of the table: Text must print exactly Printed on its first run and again on a second
// run, so its output may not depend on what an earlier run left behind.
struct TTypeProgram {
    const char* Name;
    const char* Text;
    const char* Printed;
};

class VuvEdevadTypes : public ::testing::TestWithParam<TTypeProgram> {
protected:
    // Shared with the TEST_F cases below, which use the fixture only for this scope. It outlives
    // the host each test body creates.
    TScriptUnitScope Unit;
};

TEST_P(VuvEdevadTypes, WriteWhatTheyShould) {
    TLanguageHost host("vuvEdevad", GetParam().Text);
    const std::string reported = host.RunPrinted();
    EXPECT_EQ(reported, GetParam().Printed);
    // Run again in the same component, as a page is: types registered by the first run are reused.
    const std::string again = host.RunPrinted();
    // StaticMembersAndForwardClasses shows what this catches: were its class variable Made kept
    // from the first run, the second would print 321 6 instead of 321 3.
    EXPECT_EQ(again, GetParam().Printed) << "second run";
}

// In PropertiesWithIndexAndDefault, Size := 2 goes through SetSize and stores 20, so Cells[1, 2]
// is 1 * 20 + 2 = 22 and g[2, 3] is 43; g[1, 1] := 102 then leaves FCells at 102 - 1 - 1 = 100.
// Blue follows Green = 5 and so is 6. TAnimal.Describe calls the virtual Speak through Self, so a
// TDog still answers with woof. The long bound in StaticArrays sums to 3, and 1 + 4 + 9 gives 14.
// The unassigned l.A.Y prints as 0 and the unassigned m[0, 1] as nothing.
const TTypeProgram kTypePrograms[] = {
    {"ClassWithMethodsDefinedLater",
     "type\n"
     "  TCounter = class\n"
     "  private\n"
     "    FCount: Integer;\n"
     "  public\n"
     "    constructor Create(start: Integer);\n"
     "    procedure Add(n: Integer);\n"
     "    function Total: Integer;\n"
     "    function Sum(n: Integer): Integer;\n"
     "  end;\n"
     "constructor TCounter.Create(start: Integer);\n"
     "begin FCount := start; end;\n"
     "procedure TCounter.Add(n: Integer);\n"
     "begin FCount := FCount + n; end;\n"
     "function TCounter.Total: Integer;\n"
     "begin Result := FCount; end;\n"
     "function TCounter.Sum(n: Integer): Integer;\n"
     "begin if n = 0 then Result := 0 else Result := n + Sum(n - 1); end;\n"
     "var c: TCounter;\n"
     "begin\n"
     "  c := TCounter.Create(5);\n"
     "  c.Add(3);\n"
     "  writeln(c.Total, ' ', c.Sum(4));\n"
     "end.",
     "8 10\n"},
    {"InheritanceAndInherited",
     "type\n"
     "  TAnimal = class\n"
     "    Name: String;\n"
     "    constructor Create(n: String);\n"
     "    function Speak: String; virtual;\n"
     "    function Describe(prefix: String): String;\n"
     "  end;\n"
     "  TDog = class(TAnimal)\n"
     "    constructor Create(n: String);\n"
     "    function Speak: String; override;\n"
     "    function Describe(prefix: String): String;\n"
     "  end;\n"
     "constructor TAnimal.Create(n: String); begin Name := n; end;\n"
     "function TAnimal.Speak: String; begin Result := '...'; end;\n"
     "function TAnimal.Describe(prefix: String): String; begin Result := prefix + Name + ' says ' + Self.Speak; end;\n"
     "constructor TDog.Create(n: String);\n"
     "begin inherited; Name := Name + '!'; end;\n"
     "function TDog.Speak: String; begin Result := 'woof ' + inherited Speak; end;\n"
     "function TDog.Describe(prefix: String): String;\n"
     "begin Result := inherited Describe('[' + prefix + '] '); end;\n"
     "var d: TDog;\n"
     "begin\n"
     "  d := TDog.Create('Rex');\n"
     "  writeln(d.Speak);\n"
     "  writeln(d.Describe('dog'));\n"
     "end.",
     "woof ...\n[dog] Rex! says woof ...\n"},
    {"StaticMembersAndForwardClasses",
     "type\n"
     "  TNode = class;\n"
     "  TList = class\n"
     "    class var Made: Integer;\n"
     "    Head: TNode;\n"
     "    class function Count: Integer;\n"
     "    procedure Push(v: Integer);\n"
     "    constructor Create;\n"
     "  end;\n"
     "  TNode = class\n"
     "    Value: Integer;\n"
     "    Next: TNode;\n"
     "    constructor Create;\n"
     "  end;\n"
     "constructor TNode.Create; begin Next := nil; end;\n"
     "constructor TList.Create; begin Head := nil; end;\n"
     "class function TList.Count: Integer; begin Result := Made; end;\n"
     "procedure TList.Push(v: Integer);\n"
     "var n: TNode;\n"
     "begin n := TNode.Create; n.Value := v; n.Next := Head; Head := n; Made := Made + 1; end;\n"
     "var l: TList; n: TNode; s: Integer;\n"
     "begin\n"
     "  l := TList.Create;\n"
     "  l.Push(1); l.Push(2); l.Push(3);\n"
     "  s := 0; n := l.Head;\n"
     "  while n <> nil do begin s := s * 10 + n.Value; n := n.Next; end;\n"
     "  writeln(s, ' ', TList.Count);\n"
     "end.",
     "321 3\n"},
    // TPersistent is a host class at the top level: the script's own class of that name hides it.
    {"OwnClassNamedLikeATopLevelHostClass",
     "type\n"
     "  TPersistent = class\n"
     "    Total: Integer;\n"
     "    procedure Push(v: Integer);\n"
     "    constructor Create;\n"
     "  end;\n"
     "constructor TPersistent.Create; begin Total := 0; end;\n"
     "procedure TPersistent.Push(v: Integer); begin Total := Total * 10 + v; end;\n"
     "var p: TPersistent;\n"
     "begin\n"
     "  p := TPersistent.Create;\n"
     "  p.Push(4); p.Push(2);\n"
     "  writeln(p.Total);\n"
     "end.",
     "42\n"},
    {"PropertiesWithIndexAndDefault",
     "type\n"
     "  TGrid = class\n"
     "    FCells: Integer;\n"
     "    constructor Create;\n"
     "    FSize: Integer;\n"
     "    function GetCell(row, col: Integer): Integer;\n"
     "    procedure SetCell(row, col: Integer; v: Integer);\n"
     "    procedure SetSize(v: Integer);\n"
     "    property Cells[row, col: Integer]: Integer read GetCell write SetCell; default;\n"
     "    property Size: Integer read FSize write SetSize;\n"
     "  end;\n"
     "constructor TGrid.Create; begin FCells := 0; end;\n"
     "function TGrid.GetCell(row, col: Integer): Integer; begin Result := row * FSize + col + FCells; end;\n"
     "procedure TGrid.SetCell(row, col: Integer; v: Integer); begin FCells := v - row - col; end;\n"
     "procedure TGrid.SetSize(v: Integer); begin FSize := v * 10; end;\n"
     "var g: TGrid;\n"
     "begin\n"
     "  g := TGrid.Create;\n"
     "  g.Size := 2;\n"
     "  writeln(g.Size, ' ', g.Cells[1, 2], ' ', g[2, 3]);\n"
     "  g[1, 1] := 102;\n"
     "  writeln(g.Cells[0, 0]);\n"
     "end.",
     "20 22 43\n100\n"},
    {"RecordsAsVariablesAndFields",
     "type\n"
     "  TPoint = record\n"
     "    X, Y: Integer;\n"
     "  end;\n"
     "  TLine = record\n"
     "    A, B: TPoint;\n"
     "  end;\n"
     "var p, q: TPoint; l: TLine;\n"
     "begin\n"
     "  p.X := 1; p.Y := 2; q.X := 10; q.Y := 20;\n"
     "  l.A.X := 3; l.B.Y := 4;\n"
     "  writeln(p.X + q.X, ' ', p.Y + q.Y, ' ', l.A.X, ' ', l.B.Y, ' ', l.A.Y);\n"
     "end.",
     "11 22 3 4 0\n"},
    {"EnumerationsAndSets",
     "type TColor = (Red, Green = 5, Blue);\n"
     "enum Size(Small, Large);\n"
     "var c: TColor;\n"
     "begin\n"
     "  c := Blue;\n"
     "  writeln(Red, ' ', Green, ' ', c, ' ', Large);\n"
     "  if c in [Red, Blue] then writeln('in');\n"
     "end.",
     "0 5 6 1\nin\n"},
    {"StaticArrays",
     "type TVec = array[1..3 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0"
     " + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0"
     " + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0] of Integer;\n"
     "const N = 2;\n"
     "var v: TVec; m: array[-1..N, 0..2 * N] of String; i, s: Integer;\n"
     "begin\n"
     "  for i := 1 to 3 do v[i] := i * i;\n"
     "  s := 0;\n"
     "  for i := 1 to 3 do s := s + v[i];\n"
     "  m[-1, 0] := 'a'; m[2, 4] := 'z';\n"
     "  writeln(s, ' ', m[-1, 0], m[0, 1], m[2, 4], ' ', v[2]);\n"
     "end.",
     "14 az 4\n"},
    {"DynamicArrays",
     "type TInts = array of Integer;\n"
     "var a: TInts; i, s: Integer;\n"
     "begin\n"
     "  SetLength(a, 4);\n"
     "  for i := 0 to 3 do a[i] := i + 1;\n"
     "  s := 0;\n"
     "  for i := 0 to 3 do s := s + a[i];\n"
     "  writeln(s, ' ', Length(a));\n"
     "end.",
     "10 4\n"},
};

// A TEST_F on a parameterised fixture runs once, not once per row, and must not call GetParam,
// which gtest aborts on outside a TEST_P.
TEST_F(VuvEdevadTypes, AUsedUnitInitialisesBeforeAndFinalisesAfterTheMainCode) {
    TLanguageHost host("vuvEdevad",
                       "uses Shapes;\n"
                       "begin\n"
                       "  writeln('main ', Area(3), ' ', Made);\n"
                       "end.");
    // The key is the name in the uses clause. The source has to be in place before RunPrinted, as
    // that call compiles the program and needs the unit.
    host.UsedModules["Shapes"] =
        "unit Shapes;\n"
        "interface\n"
        "var Made: Integer;\n"
        "function Area(side: Integer): Integer;\n"
        "implementation\n"
        "function Area(side: Integer): Integer;\n"
        "begin Made := Made + 1; Result := side * side; end;\n"
        "initialization\n"
        "  writeln('init');\n"
        "  Made := 10;\n"
        "finalization\n"
        "  writeln('done ', Made);\n"
        "end.";
    const std::string reported = host.RunPrinted();
    // The initialization sets Made to 10, then Area(3) raises it to 11 and returns 9. Since
    // writeln's arguments are evaluated from left to right, the main line already shows 11. The
    // finalization sees the same variable.
    EXPECT_EQ(reported, "init\nmain 9 11\ndone 11\n");
}

TEST_F(VuvEdevadTypes, NamespacesAndProgramParameters) {
    TLanguageHost host("vuvEdevad",
                       "program Demo(Total, Name);\n"
                       "namespace Tools\n"
                       "  function Twice(x: Integer): Integer; begin Result := 2 * x; end;\n"
                       "end;\n"
                       "begin\n"
                       "  writeln(Name, ' ', Tools.Twice(Total));\n"
                       "  Total := Total + 1;\n"
                       "  Name := 'changed';\n"
                       "end.");
    // The names match the parameters in the program header. They are set before the run so that
    // the program starts with Total = 20, and Tools.Twice(20) prints 40.
    host.Scripter->SetParam("Total", Variant(20));
    host.Scripter->SetParam("Name", Variant(std::string("host")));
    const std::string reported = host.RunPrinted();
    EXPECT_EQ(reported, "host 40\n");
    // Assignments the program makes to its parameters can be read back after the run: Total goes
    // from 20 to 21. VInteger reads the integer field directly, without conversion.
    EXPECT_EQ(host.Scripter->GetParam("Total").VInteger, 21);
    EXPECT_EQ(VarToText(host.Scripter->GetParam("Name")), "changed");
}

// A program saved as compiled modules after its run from source, then run from that stream in a
// fresh component of a new process: the engine unit is finished and started again in between,
// so the types and library routines the compile registered are gone and loading registers them.
struct TStoredProgram {
    const char* Name;
    const char* Text;
    // Unit names and their sources, given only to the run from source. The run from the stream
    // gets none of them, so the units must come out of the stream.
    std::map<std::string, std::string> Used;
    const char* Printed;
};

// Has no TScriptUnitScope member: each run opens its own, and one held here would stay open across
// both runs instead of ending between them.
class VuvEdevadStoredPrograms : public ::testing::TestWithParam<TStoredProgram> {};

std::string RunFromSourceAndSave(const TStoredProgram& program, TMemoryStream& stream) {
    // Declared before the host so that it is destroyed after it. Leaving the function ends this
    // scope before RunFromStream opens its own.
    TScriptUnitScope unit;
    TLanguageHost host("vuvEdevad", program.Text);
    host.UsedModules = program.Used;
    const std::string printed = host.RunPrinted();
    // RunPrinted comes first, since the save needs the modules it compiled. The stream belongs to
    // the caller and outlives this host.
    host.Scripter->SaveToStream(stream);
    return printed;
}

std::string RunFromStream(TMemoryStream& stream) {
    TScriptUnitScope unit;
    TLanguageHost fresh("vuvEdevad", "");
    // With the handler removed and an empty text above, the program can come only from the stream.
    fresh.Scripter->OnAssignScript = nullptr;
    // Saving left the position at the end of the written data, so it has to go back to the start
    // before loading.
    stream.SetPosition(0);
    fresh.Scripter->LoadFromStream(stream);
    fresh.Scripter->Run(0, "", 0);
    std::string printed;
    // Log entries carry no newline, so one is added to each to match Printed. An error is appended
    // after them, which makes the comparison fail and show its description.
    for (const std::string& line : fresh.Log) printed += line + "\n";
    if (fresh.Scripter->IsError()) printed += "error: " + fresh.Scripter->GetErrorDescription();
    return printed;
}

TEST_P(VuvEdevadStoredPrograms, RunFromTheirStreamAsFromSource) {
    TMemoryStream stream;
    // ASSERT stops the test when the run from source is already wrong, because its stream would
    // then say nothing about loading.
    ASSERT_EQ(RunFromSourceAndSave(GetParam(), stream), GetParam().Printed);
    EXPECT_EQ(RunFromStream(stream), GetParam().Printed);
}

// The first row stores an array type declared by the script: a[2] is 2 * 2 = 4 and the length is
// 3. The second needs a whole unit to survive storing: its class, variable and function as well as
// its initialization and finalization. Made goes from 10 to 11 in Area(3), and s.Side is the 4
// passed to Create.
const TStoredProgram kStoredPrograms[] = {
    {"DynamicArrayType",
     "type TInts = array of Integer;\n"
     "var a: TInts; i: Integer;\n"
     "begin SetLength(a, 3); for i := 0 to 2 do a[i] := i * i; writeln(a[2], ' ', Length(a)); end.",
     {},
     "4 3\n"},
    {"UnitWithVariableFunctionAndClass",
     "uses Shapes;\n"
     "var s: TSquare;\n"
     "begin\n"
     "  s := TSquare.Create(4);\n"
     "  writeln('main ', Area(3), ' ', Made, ' ', s.Side);\n"
     "end.",
     {{"Shapes",
       "unit Shapes;\n"
       "interface\n"
       "type TSquare = class\n"
       "  Side: Integer;\n"
       "  constructor Create(n: Integer);\n"
       "end;\n"
       "var Made: Integer;\n"
       "function Area(side: Integer): Integer;\n"
       "implementation\n"
       "constructor TSquare.Create(n: Integer);\n"
       "begin Side := n; end;\n"
       "function Area(side: Integer): Integer;\n"
       "begin Made := Made + 1; Result := side * side; end;\n"
       "initialization\n"
       "  writeln('init');\n"
       "  Made := 10;\n"
       "finalization\n"
       "  writeln('done ', Made);\n"
       "end."}},
     "init\nmain 9 11 4\ndone 11\n"},
};

// These rows hold a std::map and so are built during static initialisation; gtest evaluates the
// generator later, when it registers the parameterised tests.
INSTANTIATE_TEST_SUITE_P(Table, VuvEdevadStoredPrograms, ::testing::ValuesIn(kStoredPrograms),
                         TProgramName());

INSTANTIATE_TEST_SUITE_P(Table, VuvEdevadTypes, ::testing::ValuesIn(kTypePrograms),
                         TProgramName());

}  // namespace
