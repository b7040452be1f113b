// Namespaces, classes, structures and enumerations. Their bodies are fenced: the main code jumps
// over them, and member initialisers run as static initialisation code.
#include "script/engine/CallConv.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

// Parses namespaces, classes, structures and enumerations, and registers them with the script
// engine. Each construct reads its name through Parse_TypeName, pushes a class record on
// LevelStack so that its members are declared inside it, and pops the record at its end. Class and
// enumeration bodies sit between an OP_GO and its label, while a namespace body is registered as
// static initialisation of the class around it. Pushes and pops have to stay paired, because the
// current class is taken from that stack.
std::int32_t TZODOvavoParser::Parse_TypeName() {
    DeclarationMode = true;
    Call_SCANNER();
    DeclarationMode = false;
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    const std::int32_t id = CurrToken.ID;
    SetKind(id, KindTYPE);
    Call_SCANNER();
    return id;
}

void TZODOvavoParser::Parse_NamespaceStmt(TVOVModifierList modifiers) {
    // Has to come before PushClass, while the current class is still the enclosing one, and before
    // the body adds rows, since the position is the last row ahead of them.
    Scripter->AddStaticInit(CurrClassID(), LastCodeLine());
    const std::int32_t space = Parse_TypeName();
    Scripter->AddModuleNamespace(ModuleIndex, space);
    LevelStack.PushClass(space, 0, modifiers | ModifierBit(modSTATIC), ckClass, true);
    // Remembers whether this call added the entry. If the namespace was already in use, as when it
    // is reopened inside itself, the entry belongs to an outer construct and must survive the end
    // of this one.
    const bool used = UsingStack.IndexOf(TVOVStackItem(space)) < 0;
    if (used) UsingStack.Push(TVOVStackItem(space));
    Gen(OP_USE_NAMESPACE, space, 0, 0);
    Gen(OP_HALT_OR_NOP, 0, 0, 0);
    SkipColons();
    Parse_StatementsUntil({"End"});
    Skip("end");
    // Match checks the word without moving on; the scanner call after the closing row does that.
    Match("namespace");
    Gen(OP_END_OF_NAMESPACE, space, 0, 0);
    Call_SCANNER();
    LevelStack.Pop();
    if (used) UsingStack.Delete(TVOVStackItem(space));
}

// Nested classes come back here through Parse_ClassMember, each with a jump and label of its own,
// so an inner body is skipped independently of the outer one.
std::int32_t TZODOvavoParser::Parse_ClassStmt(TVOVModifierList modifiers, TVOVClassKind classKind) {
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t after = NewLabel();
    Gen(OP_GO, after, 0, 0);
    const std::int32_t klass = Parse_TypeName();
    SkipColons();
    // Stays 0 when there is no Inherits clause.
    std::int32_t ancestor = 0;
    if (IsWord("Inherits")) {
        Call_SCANNER();
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        ancestor = CurrToken.ID;
        // An ancestor not declared yet is looked for when the program is linked.
        if (NewIdentifier) SetLevel(ancestor, -1);
        else if (!IsBaseType(GetName(ancestor))) Scripter->AddIdToCheck(ancestor, CurrToken.Position);
        Call_SCANNER();
        Skip(":");
        SkipColons();
    }
    LevelStack.PushClass(klass, ancestor, modifiers, classKind, true);
    while (!AtEnd() && !IsWord("End")) Parse_ClassMember();
    LevelStack.Pop();
    SetLabelHere(after);
    Skip("end");
    // The closing word has to fit the opening one: a structure ends with "End Structure", a class
    // with "End Class".
    Skip(classKind == ckStructure ? "structure" : "class");
    return klass;
}

void TZODOvavoParser::Parse_ClassMember() {
    const TVOVModifierList modifiers = Parse_ModifierList();
    if (IsWord("Function") || IsWord("Operator") || IsWord("Sub")) {
        Parse_FunctionStmt(tsMethod, modifiers, ccStdCall);
    } else if (IsWord("Declare")) {
        Parse_DeclareStmt(tsMethod, modifiers);
    } else if (IsWord("Property")) {
        Parse_PropertyStmt(modifiers);
    } else if (IsWord("Dim")) {
        // Raised before the scanner call because that call already reads the first variable's
        // name.
        DeclarationMode = true;
        Call_SCANNER();
        Parse_DimStmt(true, modifiers);
    } else if (IsWord("Class") || IsWord("Structure")) {
        Parse_ClassStmt(modifiers, IsWord("Class") ? ckClass : ckStructure);
    } else if (IsWord("Enum")) {
        Parse_EnumStmt();
    }
    // Anything else is no member: it fails here unless it is an empty line.
    Skip(":");
}

// Members are separated by commas or colons and end at "End". DeclarationMode alternates within
// the loop: on while a member name is scanned, off while its value is.
std::int32_t TZODOvavoParser::Parse_EnumStmt() {
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t after = NewLabel();
    Gen(OP_GO, after, 0, 0);
    const std::int32_t enumeration = Parse_TypeName();
    // The enumeration's class record keeps its names as written.
    LevelStack.PushClass(enumeration, 0, ModifierBit(modSTATIC), ckEnum, false);
    Match(":");
    // Member names are new symbols, whatever other scopes hold.
    DeclarationMode = true;
    Call_SCANNER();
    SkipColons();
    std::int32_t counter = 0;
    while (!AtEnd() && !IsWord("End")) {
        Parse_ModifierList();
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        const std::int32_t member = CurrToken.ID;
        Scripter->AddField(enumeration, member, ModifierBit(modSTATIC));
        SetTypeID(member, enumeration);
        // Lowered before the token after the name is read, so that names in the value expression
        // refer to existing symbols.
        DeclarationMode = false;
        Call_SCANNER();
        // Values count on from the last one, from 0 at the first member.
        Parse_EnumMemberValue(enumeration, member, counter, [this] { return Parse_Expression(); });
        // Raised before the separators are skipped, since skipping them also reads the next
        // member's name.
        DeclarationMode = true;
        if (IsCurrText(",")) Call_SCANNER();
        SkipColons();
    }
    DeclarationMode = false;
    Skip("end");
    Match("enum");
    LevelStack.Pop();
    SetLabelHere(after);
    Call_SCANNER();
    return enumeration;
}
