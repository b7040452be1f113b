// Classes, structures, enumerations and namespaces of the dezA translator. Their bodies are
// fenced: the main code jumps over them, and member initialisers run as static
// initialisation code.
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/dezA/DezAParser.h"

// DeclarationMode is on only while the name itself is scanned, and the name is marked as a type
// before the scanner moves on. On return the token after the name is current, so callers can test
// for ":" or "{" at once.
std::int32_t TVOVCParser::Parse_FencedTypeName() {
    DeclarationMode = true;
    Call_SCANNER();
    DeclarationMode = false;
    const std::int32_t id = DeclaredName();
    SetKind(id, KindTYPE);
    Call_SCANNER();
    return id;
}

// The GO row is generated before the body with a label that is set only after it, so normal flow
// passes over whatever rows the members produce. A nested class comes back here through
// Parse_ClassMember and gets its own jump inside the outer one.
std::int32_t TVOVCParser::Parse_ClassStmt(TVOVModifierList modifiers, TVOVClassKind kind) {
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t after = NewLabel();
    Gen(OP_GO, after, 0, 0);
    const std::int32_t klass = Parse_FencedTypeName();
    std::int32_t ancestor = 0;
    if (IsCurrText(":")) {
        Call_SCANNER();
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        ancestor = CurrToken.ID;
        // An ancestor not declared yet is looked for when the program is linked.
        if (NewIdentifier) SetLevel(ancestor, -1);
        else if (GetKind(ancestor) == KindTYPE) Scripter->AddIdToCheck(ancestor, CurrToken.Position);
        Call_SCANNER();
    }
    // The class goes on the level stack only once its ancestor is known, with 0 standing for no
    // ancestor, and before any member is parsed. The Pop after the loop must match this push.
    LevelStack.PushClass(klass, ancestor, modifiers, kind, UpCase);
    Match("{");
    Call_SCANNER();
    while (!IsCurrText("}") && !AtEnd()) Parse_ClassMember();
    LevelStack.Pop();
    SetLabelHere(after);
    Match("}");
    Call_SCANNER();
    return klass;
}

// The first word after the modifiers picks the member parser. Without a keyword, the tokens ahead
// decide: "T f(" is a routine returning T, while "T x" is a field of type T.
void TVOVCParser::Parse_ClassMember() {
    const TVOVModifierList modifiers = Parse_ModifierList();
    if (IsWord("function")) {
        Parse_FunctionStmt(modifiers, typeVARIANT, "");
    } else if (IsWord("property")) {
        Parse_PropertyStmt(modifiers);
    } else if (IsWord("var")) {
        Parse_VarStmt(true, modifiers, typeVARIANT, false);
        Match(";");
        Call_SCANNER();
    } else if (IsWord("class") || IsWord("structure")) {
        // The word is tested again to choose the kind; this happens before Parse_ClassStmt runs
        // and moves the scanner past it.
        Parse_ClassStmt(modifiers, IsWord("class") ? ckClass : ckStructure);
    } else if (IsWord("enum")) {
        Parse_EnumStmt();
    } else if (CurrToken.TokenClass == tcId) {
        TVOVToken next;
        NextToken(next);
        const bool named = next.TokenClass == tcId;
        if ((named && Next2Text() == "(") || next.Text == "~" || next.Text == "operator") {
            Parse_FunctionStmt(modifiers, CurrToken.ID, "");
        } else if (named || AtDeclaration()) {
            Parse_VarStmt(true, modifiers, CurrToken.ID, false);
            Match(";");
            Call_SCANNER();
        } else {
            // A constructor needs "function": a bare Name(...) is no member.
            Match("function");
        }
    } else {
        Match("function");
    }
}

// Inside a class, the class name may resolve to a routine of the same name. When the routine's
// level is a type with an equal name, that type's id is returned; every other id, including zero
// and negative ones, comes back unchanged.
std::int32_t TVOVCParser::TypeNamed(std::int32_t id) const {
    if (id <= 0 || GetKind(id) != KindSUB) return id;
    const std::int32_t level = GetLevel(id);
    return level > 0 && GetKind(level) == KindTYPE && GetName(level) == GetName(id) ? level : id;
}

// Members become static fields of the enumeration whose type is the enumeration itself. The body
// is jumped over in the same way as that of a class.
std::int32_t TVOVCParser::Parse_EnumStmt() {
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t after = NewLabel();
    Gen(OP_GO, after, 0, 0);
    const std::int32_t enumeration = Parse_FencedTypeName();
    LevelStack.PushClass(enumeration, 0, ModifierBit(modSTATIC), ckEnum, UpCase);
    Match("{");
    std::int32_t counter = 0;
    // The scanner is called at the top of each round, first past "{" and later past a comma. Since
    // "}" is tested straight after, both an empty body and a trailing comma, as in "{A, B,}", are
    // accepted.
    for (;;) {
        DeclarationMode = true;
        Call_SCANNER();
        DeclarationMode = false;
        if (IsCurrText("}")) break;
        Parse_ModifierList();
        const std::int32_t member = DeclaredName();
        Scripter->AddField(enumeration, member, ModifierBit(modSTATIC));
        SetTypeID(member, enumeration);
        Call_SCANNER();
        // Values count up from 0 or from the last explicit value.
        Parse_EnumMemberValue(enumeration, member, counter, [this] { return Parse_AssignmentExpression(); });
        if (!IsCurrText(",")) break;
    }
    Match("}");
    LevelStack.Pop();
    SetLabelHere(after);
    Call_SCANNER();
    return enumeration;
}

// The static initialisation row is registered before the namespace is pushed, so it belongs to the
// enclosing class record. Pushing first would make CurrClassID name the wrong owner.
void TVOVCParser::Parse_NamespaceStmt(TVOVModifierList modifiers) {
    Scripter->AddStaticInit(CurrClassID(), LastCodeLine());
    const std::int32_t space = Parse_FencedTypeName();
    Scripter->AddModuleNamespace(ModuleIndex, space);
    LevelStack.PushClass(space, 0, modifiers | ModifierBit(modSTATIC), ckClass, UpCase);
    Match("{");
    // Remembers whether this call put the namespace on the using stack. If it was there already,
    // it is neither pushed twice nor deleted at the end, so the outer use stays in force.
    const bool used = UsingStack.IndexOf(TVOVStackItem(space)) < 0;
    if (used) UsingStack.Push(TVOVStackItem(space));
    Gen(OP_USE_NAMESPACE, space, 0, 0);
    Gen(OP_HALT_OR_NOP, 0, 0, 0);
    Parse_Block();
    Gen(OP_END_OF_NAMESPACE, space, 0, 0);
    Call_SCANNER();
    LevelStack.Pop();
    if (used) UsingStack.Delete(TVOVStackItem(space));
}
