/*
 * Reads Pascal declarations by recursive descent with one token of look-ahead: routine headings go
 * into the method definition that Definition points to, property declarations and uses clauses
 * into the caller's variables. Call_SCANNER moves Token on, and the parse routines expect their
 * first token to be there already. Parse_Heading loads the scanner from the definition's header
 * itself; for Parse_Property and ParseUsesClause the caller must have done so. Text that does not
 * fit ends in a TZOVOrovuzFailure, with whatever was stored up to that point left in place.
 */
#include "script/host/PascalParser.h"

#include "framework/core/StringRoutines.h"
#include "framework/core/Strings.h"
#include "script/engine/DeclarationLists.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"

TPascalParser::TPascalParser() : Scanner(std::make_unique<TPascalScanner>()) {}

TPascalParser::~TPascalParser() = default;

void TPascalParser::Call_SCANNER() {
    // Skips separators, so the parse routines do not meet them. The ID_EOF test ends the loop at
    // the end of the text even if that token is classed as a separator.
    do Scanner->ReadToken();
    while (Scanner->Token.TokenClass == tcSeparator && Scanner->Token.ID != ID_EOF);
    Token = Scanner->Token;
}

// Ignores case, as Pascal does: `VAR` matches "var".
bool TPascalParser::IsCurrText(std::string_view s) const { return SameText(Token.Text, s); }

void TPascalParser::Match(const std::string& s) {
    // On a mismatch Token is not moved. Some callers use this only to raise the message, with a
    // word they have already ruled out.
    if (!IsCurrText(s)) throw TZOVOrovuzFailure(s + " expected.");
    Call_SCANNER();
}

void TPascalParser::Parse_Ident(std::string& name) {
    // Words such as `array` must pass as identifiers too, since Parse_Type reads them through
    // here.
    if (Token.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    name = Token.Text;
    Call_SCANNER();
}

// Adds one parameter per name and keeps the result's slot behind them: `A, B` in an empty list
// gives a ParamCount of 2, 3 slots, and the names in slots 0 and 1. The types follow later, when
// Parse_FormalParameter has read them.
void TPascalParser::Parse_IdentList() {
    for (;;) {
        std::string name;
        Parse_Ident(name);
        ++Definition->ParamCount;
        Definition->ResizeParams(Definition->ParamCount + 1);
        Definition->ParamNames[static_cast<std::size_t>(Definition->ParamCount - 1)] = name;
        if (!IsCurrText(",")) return;
        Call_SCANNER();
    }
}

// Returns the type's name after aliases are replaced and sets its id, kind and size. Names are
// tried in order: registered basic types, run-time types of the definition list, then its classes.
// A size of -1 means that no class definition gave one.
std::string TPascalParser::Parse_Type(std::int32_t& typeId, std::int32_t& kind, std::int32_t& size) {
    kind = 0;
    DynArrayFlag = false;
    size = -1;
    std::string name;
    Parse_Ident(name);
    if (const std::string alias = FindTypeAlias(name, true); !alias.empty()) name = alias;
    if (SameText(name, "array")) {
        // Nested arrays fold into one: `array of array of Integer` leaves kind 22 and the name
        // Integer, with the depth not kept.
        while (SameText(name, "array")) {
            kind = 22;
            Match("of");
            Parse_Ident(name);
        }
        // The elements' type may be an alias too ("array of LongWord").
        if (const std::string alias = FindTypeAlias(name, true); !alias.empty()) name = alias;
        if (SameText(name, "const")) name = "TVarRec";
    } else if (SameText(name, "vovarray")) {
        typeId = typeARRAY;
        kind = 15;
        return name.substr(0, 255);
    }
    name = name.substr(0, 255);
    if (const std::int32_t id = VOVTypes.GetTypeID(name); id >= 0) {
        typeId = id;
        return name;
    }
    // The answer for a class, and for a name nothing below recognises.
    typeId = typeCLASS;
    // The list of the definition being parsed goes before the global one.
    TVOVDefinitionList* list = Definition && Definition->DefList ? Definition->DefList : DefinitionList;
    if (const TVOVRTTITypeDefinition* rtti = list ? list->FindRTTITypeDefByName(name) : nullptr) {
        typeId = rtti->GetFinalType();
    } else if (const TVOVClassDefinition* c = list ? list->FindClassDefByName(name) : nullptr) {
        // Enumerations travel as integers. A dynamic array keeps typeCLASS and is told apart by
        // DynArrayFlag alone, which the next Parse_Type clears.
        if (c->ClassKind == TVOVClassKind::ckEnum) typeId = typeINTEGER;
        else if (c->ClassKind == TVOVClassKind::ckDynamicArray) DynArrayFlag = true;
        else if (c->ClassKind == TVOVClassKind::ckInterface) typeId = typeINTERFACE;
        size = c->RecordSize;
    } else {
        const std::string upper = UpperCase(name);
        // An unknown name is noted and does not stop the parse. Its type is judged from the
        // spelling: `TPanelClass` contains CLASS and becomes typeCLASSREF, `TPanel` stays
        // typeCLASS.
        AddUnresolvedType(upper);
        if (SameText(name, "IInterface")) typeId = typeINTERFACE;
        else if (upper.find("CLASS") != std::string::npos) typeId = typeCLASSREF;
    }
    return name;
}

void TPascalParser::Parse_FormalParameter() {
    bool byRef = false;
    bool isOut = false;
    if (IsCurrText("var")) {
        byRef = true;
        Call_SCANNER();
    } else if (IsCurrText("const")) {
        Call_SCANNER();
    } else if (IsCurrText("out")) {
        byRef = true;
        isOut = true;
        Call_SCANNER();
    }
    // Marks where this group begins: after one earlier parameter, `A, B: Integer` fills slots 1
    // and 2.
    const std::int32_t first = Definition->ParamCount;
    Parse_IdentList();
    // An explicit Self takes the first place but is no parameter of the script's call.
    if (Definition->ExplicitSelf && GroupCount == 1 && first == 0 && Definition->ParamCount == 1 &&
        Definition->ParamNames[0] == "Self")
        Definition->ParamCount = 0;
    // The type of a parameter declared without one: typeINTERFACE for `out`, typeVOID otherwise.
    // Parse_Type overwrites it when a colon follows.
    std::int32_t typeId = isOut ? typeINTERFACE : typeVOID;
    std::int32_t kind = 0;
    std::int32_t size = -1;
    std::string typeName;
    if (IsCurrText(":")) {
        Call_SCANNER();
        typeName = Parse_Type(typeId, kind, size);
    }
    // Gives each name of the group the same type. When Self was taken out, `first` and ParamCount
    // are both 0, nothing is stored, and the next group starts again in slot 0.
    for (std::int32_t i = first; i < Definition->ParamCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Definition->ParamTypes[at] = typeId;
        Definition->ParamKinds[at] = kind;
        Definition->ParamTypeNames[at] = typeName;
        Definition->ByRefs[at] = byRef;
        Definition->ParamSizes[at] = size;
    }
    if (IsCurrText("=")) {
        Call_SCANNER();
        // A group without default adds no placeholder: `A: Integer; B: Integer = 5` leaves a
        // single entry, so positions in Defaults are not parameter positions.
        Definition->Defaults.Add(Parse_DefaultValue());
    }
}

Variant TPascalParser::Parse_DefaultValue() {
    // The sign is a token of its own, so it is remembered here and applied once the number is
    // read.
    const bool negative = IsCurrText("-");
    if (negative) Call_SCANNER();
    Variant value;
    switch (Token.TokenClass) {
    case tcIntegerConst: case tcFloatConst: case tcStringConst: value = Token.Value; break;
    case tcId:
        // Names of constants the host routines use for defaults.
        if (IsCurrText("True")) value = Variant(true);
        else if (IsCurrText("False")) value = Variant(false);
        else if (IsCurrText("nil")) value = Variant(0);
        else value = Variant(Token.Text);
        break;
    default: throw TZOVOrovuzFailure("Identifier expected");
    }
    Call_SCANNER();
    if (negative) {
        // Only integers and doubles are negated; a sign before another kind of value has no
        // effect.
        if (value.Type() == varInteger) value = Variant(-value.VInteger);
        else if (value.Type() == varDouble) value = Variant(-value.VDouble);
    }
    return value;
}

void TPascalParser::Parse_FormalParameters() {
    // Counts groups, not names. Parse_FormalParameter needs it to see that it is in the first
    // group, the only place for an explicit Self.
    GroupCount = 1;
    Parse_FormalParameter();
    while (IsCurrText(";")) {
        Call_SCANNER();
        ++GroupCount;
        Parse_FormalParameter();
    }
}

void TPascalParser::Parse_Heading() {
    TVOVMethodDefinition& def = *Definition;
    // Starts from empty lists, so a definition can be parsed again without keeping old parameters.
    def.ParamCount = 0;
    def.ParamTypes.clear();
    def.ParamKinds.clear();
    def.ParamTypeNames.clear();
    def.ParamNames.clear();
    def.ByRefs.clear();
    def.ParamSizes.clear();
    // Parameters are added one at a time; the reserve spares short headings repeated reallocation.
    def.ReserveParams(8);
    // A routine without parameters still needs the slot for its result.
    def.ResizeParams(1);
    Scanner->SetSourceCode(def.Header);
    Call_SCANNER();
    if (IsCurrText("class")) {
        def.Modifiers |= ModifierBit(modSTATIC);
        Call_SCANNER();
    }
    if (IsCurrText("function")) def.TypeSub = tsFunction;
    else if (IsCurrText("procedure")) def.TypeSub = tsProcedure;
    else if (IsCurrText("constructor")) def.TypeSub = tsConstructor;
    else if (IsCurrText("destructor")) def.TypeSub = tsDestructor;
    else Match("function");
    // If the word was none of the four, Match has thrown before this, so the token skipped is
    // always the routine's kind.
    Call_SCANNER();
    Parse_Ident(def.Name);
    if (IsCurrText("(")) {
        Call_SCANNER();
        if (!IsCurrText(")")) Parse_FormalParameters();
        Match(")");
    }
    for (std::int32_t i = 0; i < def.ParamCount; ++i)
        if (def.ParamKinds[static_cast<std::size_t>(i)] == 22) {
            // Noted once per routine, however many array parameters it has.
            AddArrayParamMethod(def.Name);
            break;
        }
    // Cuts off a leftover slot: with Self as the only parameter the lists hold 2 slots while
    // ParamCount is back at 0, and 1 remains.
    def.ResizeParams(def.ParamCount + 1);
    const auto result = static_cast<std::size_t>(def.ParamCount);
    if (def.TypeSub == tsConstructor) {
        // A constructor's heading names no result type, so it is set here. Procedures and
        // destructors leave the slot at type 0.
        def.ParamTypes[result] = typeCLASS;
        def.ByRefs[result] = true;
    } else if (def.TypeSub == tsFunction) {
        Match(":");
        // Taken before Parse_Type, so this is the name as written, while ParamTypeNames gets the
        // one after aliases are replaced.
        TypeName = Token.Text;
        def.TypeName = TypeName;
        std::int32_t typeId = typeVOID;
        std::int32_t kind = 0;
        std::int32_t size = -1;
        def.ParamTypeNames[result] = Parse_Type(typeId, kind, size);
        def.ParamTypes[result] = typeId;
        def.ParamSizes[result] = size;
        def.ByRefs[result] = true;
        // Speaks of the result type only, because Parse_Type clears the flag on entry and was last
        // called for the result.
        if (DynArrayFlag) {
            DynArrayFlag = false;
            def.ResultIsDynArray = true;
        }
    }
    Parse_Directives();
}

// Reads `; stdcall; virtual` as ccStdCall plus modVIRTUAL; of two calling conventions the later
// one wins. The first word it does not know ends the reading, and nothing after it is looked at.
void TPascalParser::Parse_Directives() {
    TVOVMethodDefinition& def = *Definition;
    while (IsCurrText(";")) {
        Call_SCANNER();
        if (IsCurrText("cdecl")) def.CallConv = ccCDecl;
        else if (IsCurrText("pascal")) def.CallConv = ccPascal;
        else if (IsCurrText("stdcall")) def.CallConv = ccStdCall;
        else if (IsCurrText("safecall")) def.CallConv = ccSafeCall;
        else if (IsCurrText("virtual") || IsCurrText("override")) def.Modifiers |= ModifierBit(modVIRTUAL);
        else return;
        Call_SCANNER();
    }
}

std::string TPascalParser::Parse_Property(std::string& readName, std::string& writeName, bool& isDefault,
                                          TVOVDefinitionList& defList) {
    readName.clear();
    writeName.clear();
    isDefault = false;
    Match("property");
    std::string name;
    Parse_Ident(name);
    // Tells the caller afterwards whether the property has indexes: 0 without brackets, 1 for `[X,
    // Y: Integer]`, 2 for `[X: Integer; Y: Integer]`.
    GroupCount = 0;
    if (IsCurrText("[")) {
        // The index parameters are parsed like a routine's, which needs a definition to store them
        // in. This one is dropped after the brackets, and only GroupCount remains.
        TVOVMethodDefinition indexes(&defList, "", nullptr, 0, nullptr, false);
        TVOVMethodDefinition* saved = Definition;
        Definition = &indexes;
        Call_SCANNER();
        Parse_FormalParameters();
        Definition = saved;
        Match("]");
    }
    Match(":");
    TypeName = Token.Text;
    std::string typeName;
    Parse_Ident(typeName);
    // The specifiers may come in any order, and only the names after `read` and `write` are kept.
    while (!IsCurrText(";") && Token.ID != ID_EOF) {
        std::string dropped;
        if (IsCurrText("read")) {
            Call_SCANNER();
            Parse_Ident(readName);
        } else if (IsCurrText("write")) {
            Call_SCANNER();
            Parse_Ident(writeName);
        } else if (IsCurrText("index") || IsCurrText("stored") || IsCurrText("default") || IsCurrText("implements")) {
            Call_SCANNER();
            Parse_Ident(dropped);
        } else if (IsCurrText("nodefault")) {
            Call_SCANNER();
        } else {
            // The word is known not to be "implements" here, so this always throws.
            Match("implements");
        }
    }
    if (IsCurrText(";")) {
        Call_SCANNER();
        // A `default` after the semicolon marks the class's default property, unlike the one
        // inside the loop, which gives a default value.
        isDefault = IsCurrText("default");
    }
    return name;
}

// Needs at least one name and the closing semicolon. Names are added as they are read, so those
// before an error are already in the list.
void TPascalParser::ParseUsesClause(TStrings& names) {
    Match("uses");
    for (;;) {
        std::string name;
        Parse_Ident(name);
        names.Add(name);
        if (!IsCurrText(",")) break;
        Call_SCANNER();
    }
    Match(";");
}
