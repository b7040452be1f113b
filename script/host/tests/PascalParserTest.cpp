/*
 * Feeds Pascal declarations to TPascalParser and checks what it leaves behind, both in the parsed
 * definition and in the global lists of array routines and unresolved types. Headings go in
 * through a TVOVMethodDefinition, whereas properties and uses clauses are set on the scanner
 * directly and need one token read ahead before parsing starts. Faults arrive as
 * TZOVOrovuzFailure, and small helpers turn them into their message texts for exact comparison.
 * Types that a test registers beforehand change how the same kind of name resolves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptConversions.h"
#include "script/host/PascalParser.h"
#include "script/host/tests/HostFixture.h"

namespace {

// A method definition of the global list filled from a heading, not registered.
struct THeading {
    // The parser receives nothing but the definition, so Header must be filled in before
    // Parse_Heading runs. A double underscore in the text, as in
    // TObjectList__GetOwnsObjects(Self:TObjectList), switches ExplicitSelf on, and Self is then
    // left out of the parameter names.
    explicit THeading(const std::string& header) : Def(DefinitionList, "", nullptr, 0, nullptr, false) {
        Def.Header = header;
        Def.ExplicitSelf = header.find("__") != std::string::npos;
        TPascalParser parser;
        parser.Definition = &Def;
        parser.Parse_Heading();
    }
    TVOVMethodDefinition Def;
};

// Gives the message of the parser's failure, or a fixed text when the heading is accepted, so that
// a wrongly accepted heading shows up as a plain string mismatch. Exceptions of other types pass
// through to the test framework.
std::string Failure(const std::string& header) {
    try {
        THeading heading(header);
    } catch (const TZOVOrovuzFailure& e) {
        return e.Message();
    }
    return "no failure";
}

using HeadingTest = HostFixture;

const TTypeInfo HResultInfo = IntegerTypeInfo("HRESULT");

}  // namespace

// Types and ByRefs have one entry more than there are parameters, for the result. A procedure or
// destructor has 0 and false there, while functions and constructors have their type and true.
TEST_F(HeadingTest, HeadingsGiveTheirParametersResultAndConvention) {
    List().AddRTTIType(HResultInfo);
    List().AddRecordType("TGUID", 16, nullptr);
    struct Case {
        const char* Header;
        const char* Name;
        TVOVTypeSub Sub;
        TVOVCallConv Conv;
        std::vector<std::string> Names;
        std::vector<std::int32_t> Types;  // parameters, then the result
        std::vector<bool> ByRefs;
        bool Static;
    };
    // Rules the table pins down: without a directive the convention is ccRegister; of two
    // conventions the later one wins, so cdecl followed by pascal gives ccPascal; var covers the
    // whole group, so A and B are both by reference but X is not. An untyped out parameter becomes
    // typeINTERFACE, an untyped var parameter typeVOID.
    const Case cases[] = {
        {"procedure ShowMsg(ms:String); stdcall;", "ShowMsg", tsProcedure, ccStdCall, {"ms"}, {typeSTRING, 0}, {false, false}, false},
        {"function QueryInterface(const IID: TGUID; out Obj): HResult; stdcall;", "QueryInterface", tsFunction,
         ccStdCall, {"IID", "Obj"}, {typeCLASS, typeINTERFACE, typeINTEGER}, {false, true, true}, false},
        {"class function ClassName: ShortString;", "ClassName", tsFunction, ccRegister, {}, {typeSHORTSTRING}, {true}, true},
        {"constructor Create(AOwner: TComponent); virtual;", "Create", tsConstructor, ccRegister, {"AOwner"},
         {typeCLASS, typeCLASS}, {false, true}, false},
        {"function TObjectList__GetOwnsObjects(Self:TObjectList):Boolean;", "TObjectList__GetOwnsObjects", tsFunction,
         ccRegister, {}, {typeBOOLEAN}, {true}, false},
        {"procedure TObjectList__PutOwnsObjects(Self:TObjectList;const Value: Boolean);", "TObjectList__PutOwnsObjects",
         tsProcedure, ccRegister, {"Value"}, {typeBOOLEAN, 0}, {false, false}, false},
        {"procedure Swap(var A, B: Integer; X: DWord); cdecl; pascal;", "Swap", tsProcedure, ccPascal, {"A", "B", "X"},
         {typeINTEGER, typeINTEGER, typeCARDINAL, 0}, {true, true, false, false}, false},
        {"destructor Destroy; override; safecall;", "Destroy", tsDestructor, ccSafeCall, {}, {0}, {false}, false},
        {"procedure Untyped(var Buffer; Count: Longint);", "Untyped", tsProcedure, ccRegister, {"Buffer", "Count"},
         {typeVOID, typeINTEGER, 0}, {true, false, false}, false},
        {"function Now: TDateTime; platform;", "Now", tsFunction, ccRegister, {}, {typeDOUBLE}, {true}, false},
        {"function Kind(C: TMetaClass): IInterface;", "Kind", tsFunction, ccRegister, {"C"}, {typeCLASSREF, typeINTERFACE},
         {false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Header);
        THeading h(c.Header);
        EXPECT_EQ(h.Def.Name, c.Name);
        EXPECT_EQ(h.Def.TypeSub, c.Sub);
        EXPECT_EQ(h.Def.CallConv, c.Conv);
        EXPECT_EQ(h.Def.ParamCount, static_cast<std::int32_t>(c.Names.size()));
        // ParamNames also ends with an entry for the result, which is cut off before comparing.
        EXPECT_EQ(std::vector<std::string>(h.Def.ParamNames.begin(), h.Def.ParamNames.end() - 1), c.Names);
        EXPECT_EQ(h.Def.ParamTypes, c.Types);
        EXPECT_EQ(h.Def.ByRefs, c.ByRefs);
        EXPECT_EQ(HasModifier(h.Def.Modifiers, modSTATIC), c.Static);
    }
}

TEST_F(HeadingTest, RecordsGiveTheirSizeAndDirectivesMarkVirtual) {
    List().AddRecordType("TGUID", 16, nullptr);
    THeading h("function GetInterface(const IID: TGUID; out Obj): Boolean; virtual;");
    // Only the record has a size. The untyped parameter and the Boolean result both give -1.
    EXPECT_EQ(h.Def.ParamSizes, (std::vector<std::int32_t>{16, -1, -1}));
    EXPECT_EQ(h.Def.ParamTypeNames[0], "TGUID");
    EXPECT_TRUE(HasModifier(h.Def.Modifiers, modVIRTUAL));
    EXPECT_EQ(h.Def.TypeName, "Boolean");
}

// The parameter kinds are compared as numbers: open arrays give 22 here, a VovArray parameter 15
// and ordinary parameters 0. The type beside the kind is that of the innermost element, so an
// array of array of Integer is recorded as typeINTEGER.
TEST_F(HeadingTest, OpenArraysAreListedOnceAndConstArraysAreTVarRec) {
    THeading format("function Format(const Format: string; const Args: array of const): string;");
    EXPECT_EQ(format.Def.ParamKinds, (std::vector<std::int32_t>{0, 22, 0}));
    EXPECT_EQ(format.Def.ParamTypes[1], typeTVarRec);
    EXPECT_EQ(format.Def.ParamTypeNames[1], "TVarRec");
    THeading again("function Format(const Args: array of array of Integer): string;");
    EXPECT_EQ(again.Def.ParamTypes[0], typeINTEGER);
    THeading script("procedure Put(V: VovArray);");
    EXPECT_EQ(script.Def.ParamKinds[0], 15);
    EXPECT_EQ(script.Def.ParamTypes[0], typeARRAY);
    // Two Format headings with open arrays were parsed, yet the name is listed once, and the
    // VovArray parameter of Put adds nothing. The count is taken before Bold, which has an open
    // array too.
    ASSERT_EQ(ArrayParamMethods->Count(), 1);
    EXPECT_EQ(ArrayParamMethods->Strings(0), "Format");
    THeading aliased("procedure Bold(Days: array of LongWord);");  // the elements' alias resolves too
    EXPECT_EQ(aliased.Def.ParamKinds[0], 22);
    EXPECT_EQ(aliased.Def.ParamTypes[0], typeCARDINAL);
}

TEST_F(HeadingTest, DefaultsAreKeptPerGroupNegativesIncluded) {
    THeading h("procedure P(A: Integer; B: Integer = -5; C: Double = 2.5; S: string = #65#66'x'; F: Boolean = True);");
    // Defaults are stored under the zero-based position of the parameter. A has none, so the four
    // entries lie at 1 to 4 and the count is not the highest index.
    ASSERT_EQ(h.Def.Defaults.GetCount(), 4);
    Variant v;
    h.Def.Defaults.Get(1, v);
    EXPECT_EQ(v.Type(), varInteger);
    EXPECT_EQ(v.VInteger, -5);
    h.Def.Defaults.Get(2, v);
    EXPECT_DOUBLE_EQ(v.VDouble, 2.5);
    h.Def.Defaults.Get(3, v);
    // Character codes and quoted text join into one string: #65 is A, #66 is B, then x.
    EXPECT_EQ(ToString(v), "ABx");
    h.Def.Defaults.Get(4, v);
    EXPECT_EQ(v.Type(), varBoolean);
}

TEST_F(HeadingTest, UnknownTypesAreListedOnceInUpperCase) {
    THeading a("procedure P(A: TWidget; B: TWidget; C: TWidgetClass);");
    // An unregistered type is taken for a class, or for a class reference when its name contains
    // Class, as TWidgetClass does.
    EXPECT_EQ(a.Def.ParamTypes, (std::vector<std::int32_t>{typeCLASS, typeCLASS, typeCLASSREF, 0}));
    // TWidget occurs twice in the heading but once in the list. The exact count relies on the list
    // being empty when the test begins.
    ASSERT_EQ(UnresolvedTypes->Count(), 2);
    EXPECT_EQ(UnresolvedTypes->Strings(0), "TWIDGET");
    EXPECT_EQ(UnresolvedTypes->Strings(1), "TWIDGETCLASS");
}

TEST_F(HeadingTest, RegisteredTypesResolveByKind) {
    List().AddEnumTypeByDef("TAlign = (alNone, alTop)");
    List().AddDynamicArrayType("TIntegers", "Integer", nullptr);
    List().AddInterfaceType("IThing", TGUID{1, 2, 3, {4}}, "", TGUID(), nullptr);
    THeading h("function F(A: TAlign; B: IThing): TIntegers;");
    // An enumeration is passed as an integer. A dynamic array shares typeCLASS with real classes,
    // so ResultIsDynArray is what tells the two apart.
    EXPECT_EQ(h.Def.ParamTypes, (std::vector<std::int32_t>{typeINTEGER, typeINTERFACE, typeCLASS}));
    EXPECT_TRUE(h.Def.ResultIsDynArray);
}

TEST_F(HeadingTest, FaultyHeadingsFailWithTheirTexts) {
    // The texts are matched exactly, including the final full stop that some have and others lack.
    // A trailing semicolon changes the fault: after "A: Integer;" another parameter name is
    // awaited, after "A: Integer" the closing bracket.
    const std::pair<const char*, const char*> cases[] = {
        {"proc P;", "function expected."},
        {"procedure ;", "Identifier expected"},
        {"procedure P(A: Integer;", "Identifier expected"},
        {"procedure P(A: Integer", ") expected."},
        {"function F;", ": expected."},
        {"procedure P(A: array Integer);", "of expected."},
        {"procedure P(A: Integer) @", "Illegal character"},
        {"procedure P(A: Integer = ;);", "Identifier expected"},
    };
    for (const auto& [header, message] : cases) EXPECT_EQ(Failure(header), message) << header;
}

TEST_F(HeadingTest, CommentsAndLineBreaksAreSkipped) {
    THeading h("procedure {a comment\r\nover two lines} P(\r\n  A: Integer);\r\n stdcall;");
    EXPECT_EQ(h.Def.Name, "P");
    EXPECT_EQ(h.Def.ParamCount, 1);
    EXPECT_EQ(h.Def.CallConv, ccStdCall);
}

namespace {

// Copies of what the parser reports, since the parser itself is gone when ParseProperty returns.
struct TPropertyResult {
    std::string Name, Read, Write, TypeName;
    bool IsDefault = false;
    std::int32_t Groups = 0;
};

TPropertyResult ParseProperty(const std::string& text) {
    TPascalParser parser;
    parser.Scanner->SetSourceCode(text);
    // Loads the first token. Parse_Property starts from the current token, so the source has to be
    // set and this call made before it.
    parser.Call_SCANNER();
    TPropertyResult r;
    r.Name = parser.Parse_Property(r.Read, r.Write, r.IsDefault, *DefinitionList);
    // The type name and group count are not returned but left in the parser, so they are read
    // after the parse.
    r.TypeName = parser.TypeName;
    r.Groups = parser.GroupCount;
    return r;
}

std::string PropertyFailure(const std::string& text) {
    try {
        ParseProperty(text);
    } catch (const TZOVOrovuzFailure& e) {
        return e.Message();
    }
    return "no failure";
}

}  // namespace

TEST_F(HeadingTest, PropertyDeclarationsGiveAccessorsTypeAndGroups) {
    TPropertyResult r = ParseProperty("property Pixels[X, Y: Integer]: TColor read GetPixel write SetPixel;");
    EXPECT_EQ(r.Name, "Pixels");
    EXPECT_EQ(r.Read, "GetPixel");
    EXPECT_EQ(r.Write, "SetPixel");
    EXPECT_EQ(r.TypeName, "TColor");
    // Groups are separated by semicolons, not by names: "X, Y: Integer" is one group, while "I:
    // Integer; const S: string" below makes two.
    EXPECT_EQ(r.Groups, 1);
    EXPECT_FALSE(r.IsDefault);
    // After the closing semicolon, default marks the default property. Before it, as in the Tag
    // declaration below, default introduces a value.
    r = ParseProperty("property Items[I: Integer; const S: string]: TObject read GetItem; default;");
    EXPECT_TRUE(r.IsDefault);
    EXPECT_EQ(r.Groups, 2);
    // Runs through the remaining specifiers in one declaration, also without a final semicolon.
    // Their operands are identifiers here; the number in the next declaration is refused.
    r = ParseProperty("property Tag: Integer index Zero stored IsStored default Nought nodefault implements ITag");
    EXPECT_TRUE(r.Read.empty());
    EXPECT_EQ(PropertyFailure("property Tag: Integer default 0;"), "Identifier expected");
    // A word that is no known specifier is reported against implements, so the message does not
    // name the word at fault.
    EXPECT_EQ(PropertyFailure("property Tag: Integer readonly;"), "implements expected.");
    EXPECT_EQ(PropertyFailure("procedure Tag;"), "property expected.");
    EXPECT_EQ(PropertyFailure("property Tag Integer;"), ": expected.");
    EXPECT_EQ(PropertyFailure("property Tag[I: Integer: Integer;"), "] expected.");
}

TEST_F(HeadingTest, UsesClausesListTheirUnits) {
    // Like the property helper, this primes the scanner with one token before parsing. The names
    // are added to the caller's list.
    const auto uses = [](const std::string& text, TStringList& names) {
        TPascalParser parser;
        parser.Scanner->SetSourceCode(text);
        parser.Call_SCANNER();
        parser.ParseUsesClause(names);
    };
    TStringList names;
    uses("uses Forms, Dialogs,\r\n  Unit2;", names);
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Strings(2), "Unit2");
    TStringList bad;
    try {
        uses("uses Forms Dialogs;", bad);
        // Reached only if the parser accepted the clause, which would otherwise pass unnoticed.
        ADD_FAILURE();
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "; expected.");
    }
    try {
        uses("unit X;", bad);
        ADD_FAILURE();
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "uses expected.");
    }
}
