// Properties of dezA classes: a property member whose reads and writes call its get and set
// accessors, routines named after the property.
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/dezA/DezAParser.h"

// A type is present only if a name follows the current word: in `int Size` the type is read past,
// while in `Size {` nothing is read and VARIANT is returned.
std::int32_t TVOVCParser::Parse_TypeBeforeName() {
    TVOVToken next;
    NextToken(next);
    if (next.TokenClass != tcId) return typeVARIANT;
    std::int32_t type = CurrToken.ID;
    if (NewIdentifier && type == SymbolTable->Card()) {
        // Cut before the next read: once that read adds a symbol for the name, the type's would no
        // longer be the last.
        SymbolTable->EraseTail(type - 1);
        type = typeVARIANT;
    }
    Call_SCANNER();
    return type;
}

// Reads the type, name and index list in declaration mode, then hands each accessor to
// Parse_Accessor. The property's type must be set before that, because the accessors copy it to
// their result and value symbols.
void TVOVCParser::Parse_PropertyStmt(TVOVModifierList modifiers) {
    const std::int32_t klass = CurrClassID();
    DeclarationMode = true;
    Call_SCANNER();
    const std::int32_t type = Parse_TypeBeforeName();
    const std::int32_t property = DeclaredName();
    SetKind(property, KindPROP);
    SetTypeID(property, type);
    // "this" is the class's default property: o[i] reads it.
    if (CurrToken.Text == "this") modifiers |= ModifierBit(modDEFAULT);
    Scripter->AddProperty(klass, property, modifiers);
    Call_SCANNER();
    std::vector<TIndexParameter> indexes;
    if (IsCurrText("[")) {
        do {
            Call_SCANNER();
            TIndexParameter index;
            if (IsWord("ref") || IsWord("out")) {
                index.ByRef = true;
                Call_SCANNER();
            }
            index.Type = Parse_TypeBeforeName();
            if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
            index.Name = CurrToken.Text;
            // Indexes are kept as plain descriptions, not symbols, because each accessor needs its
            // own copies right behind its this symbol.
            indexes.push_back(index);
            Call_SCANNER();
        } while (IsCurrText(","));
        Match("]");
        Call_SCANNER();
    }
    DeclarationMode = false;
    Match("{");
    Call_SCANNER();
    bool read = false, write = false;
    while (IsWord("get") || IsWord("set")) {
        bool& seen = IsWord("get") ? read : write;
        // The current token is "get" or "set", so this Match cannot succeed: that is how a second
        // accessor of the same kind is refused. The Match for "get" after the loop likewise
        // refuses a property with no accessor.
        if (seen) Match("}");
        seen = true;
        Parse_Accessor(property, modifiers, indexes);
    }
    if (!read && !write) Match("get");
    Match("}");
    Call_SCANNER();
}

// Lays out the symbols as Parse_FunctionStmt does: routine, result, this, then the indexes and,
// for a setter, "value" last. With one index and the setter at 70, this is 72, the index 73 and
// "value" 74, so the count is 2; the getter's is 1.
void TVOVCParser::Parse_Accessor(std::int32_t property, TVOVModifierList modifiers,
                                 const std::vector<TIndexParameter>& indexes) {
    const bool write = IsWord("set");
    const std::int32_t klass = CurrClassID();
    const std::int32_t sub = AppSymbol(GetName(property) + (write ? "_set" : "_get"), CurrLevel());
    Scripter->SetPropertyAccessor(klass, property, sub, write);
    LevelStack.PushSub(sub, klass, modifiers);
    const std::int32_t result = AppSymbol("result", sub);
    const std::int32_t self = AppSymbol("this", sub);
    SetTypeID(result, GetTypeID(property));
    for (const TIndexParameter& index : indexes) {
        const std::int32_t parameter = AppSymbol(index.Name, sub);
        SetTypeID(parameter, index.Type);
        if (index.ByRef) SetByRef(parameter, 1);
    }
    if (write) SetTypeID(AppSymbol("value", sub), GetTypeID(property));
    SetKind(sub, KindSUB);
    SetCount(sub, SymbolTable->Card() - self);
    SetNext(sub, result);
    SetTypeSub(sub, tsMethod);
    const bool afterSeparator = Code->Card > 0 && Code->Row(Code->Card).Op == OP_SEPARATOR;
    SetVariant(sub, Variant(afterSeparator ? Code->Card : Code->Card + 1));
    SetTypeID(self, klass);
    // The scope is opened twice, on the parser's own stack for the names in the body and as a row
    // for the run; both are closed after the block.
    WithStack.Push(TVOVStackItem(self));
    Gen(OP_BEGIN_WITH, self, 0, 0);
    Call_SCANNER();
    Match("{");
    Parse_Block();
    Gen(OP_END_WITH, 0, 0, 0);
    WithStack.Pop();
    Gen(OP_RET, 0, 0, 0);
    // Popped before the token after the "}" is read, which belongs to the property again.
    LevelStack.Pop();
    LinkVariables(sub, false);
    Call_SCANNER();
}
