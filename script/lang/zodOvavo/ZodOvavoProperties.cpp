// Properties of zodOvavo classes: a property member read through its Get block (the routine
// P_get) and written through its Set block (P_set, whose last parameter is the value).
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"

// Reads the heading, then one or two accessor blocks in either order. The property is added to the
// class first, because Parse_Accessor attaches its routines to that entry.
void TZODOvavoParser::Parse_PropertyStmt(TVOVModifierList modifiers) {
    const std::int32_t klass = CurrClassID();
    DeclarationMode = true;
    Call_SCANNER();
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    const std::int32_t property = CurrToken.ID;
    SetKind(property, KindPROP);
    SetTypeID(property, typeVARIANT);
    Scripter->AddProperty(klass, property, modifiers);
    Call_SCANNER();
    std::vector<TIndexParameter> indexes;
    if (IsCurrText("(")) {
        // At least one index is needed once "(" is written, since "()" fails the identifier test.
        do {
            Call_SCANNER();
            if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
            TIndexParameter index;
            index.Name = CurrToken.Text;
            index.Type = typeVARIANT;
            Call_SCANNER();
            if (IsWord("As")) {
                // The type refers to something that exists already, so declaration mode is off
                // while it is read and on again for the next index name.
                DeclarationMode = false;
                Call_SCANNER();
                index.Type = Parse_TypeID();
                DeclarationMode = true;
            }
            // Only name and type are kept, as each accessor makes its own parameter symbols from
            // them.
            indexes.push_back(index);
        } while (IsCurrText(","));
        Match(")");
        DeclarationMode = false;
        Call_SCANNER();
    }
    DeclarationMode = false;
    if (IsWord("As")) {
        Call_SCANNER();
        // The type must be known before the blocks are read: Parse_Accessor copies it to the
        // getter's result and the setter's value.
        SetTypeID(property, Parse_TypeID());
    }
    Skip(":");
    SkipColons();
    bool read = false, write = false;
    while (IsWord("Get") || IsWord("Set")) {
        bool& seen = IsWord("Get") ? read : write;
        // The current word is "Get" or "Set" here, so this match cannot succeed: a second block of
        // the same kind is rejected.
        if (seen) Match("end");
        seen = true;
        Parse_Accessor(property, modifiers, indexes);
    }
    if (!read && !write) Match("get");
    SetCount(property, static_cast<std::int32_t>(indexes.size()));
    Scripter->SetPropertyIndexCount(klass, property, static_cast<int>(indexes.size()));
    Skip("end");
    Skip("property");
}

void TZODOvavoParser::Parse_Accessor(std::int32_t property, TVOVModifierList modifiers,
                                     const std::vector<TIndexParameter>& indexes) {
    const bool write = IsWord("Set");
    const std::string keyword = write ? "set" : "get";
    const std::int32_t klass = CurrClassID();
    Call_SCANNER();
    std::string valueName = "Value";
    if (write && IsCurrText("(")) {
        // Only the name counts: no symbol is made for it here.
        const std::int32_t card = SymbolTable->Card();
        Call_SCANNER();
        valueName = CurrToken.Text;
        Call_SCANNER();
        Match(")");
        // Cut back before the next token is read, so that a symbol made for that token survives.
        SymbolTable->EraseTail(card);
        Call_SCANNER();
    }
    const std::int32_t sub = AppSymbol(GetName(property) + (write ? "_set" : "_get"), CurrLevel());
    Scripter->SetPropertyAccessor(klass, property, sub, write);
    LevelStack.PushSub(sub, klass, modifiers);
    // The order of these symbols is the routine's layout: result, instance, index parameters, and
    // for a setter the value last.
    const std::int32_t result = AppSymbol("result", sub);
    const std::int32_t self = AppSymbol("Me", sub);
    SetTypeID(result, GetTypeID(property));
    for (const TIndexParameter& index : indexes) SetTypeID(AppSymbol(index.Name, sub), index.Type);
    if (write) SetTypeID(AppSymbol(valueName, sub), GetTypeID(property));
    SetKind(sub, KindSUB);
    // Counts the symbols after "Me", so it has to run before the body adds more. For P(i), the
    // getter has 1 parameter and the setter 2, i and the value.
    SetCount(sub, SymbolTable->Card() - self);
    SetNext(sub, result);
    SetTypeSub(sub, tsMethod);
    // The routine starts at the SEPARATOR row just written, if there is one, so that its line is
    // included; otherwise at the next row. With 40 rows that means row 40 or row 41.
    const bool afterSeparator = Code->Card > 0 && Code->Row(Code->Card).Op == OP_SEPARATOR;
    SetVariant(sub, Variant(afterSeparator ? Code->Card : Code->Card + 1));
    SetTypeID(self, klass);
    WithStack.Push(TVOVStackItem(self));
    Gen(OP_BEGIN_WITH, self, 0, 0);
    Parse_StatementsUntil({"End"});
    Gen(OP_END_WITH, 0, 0, 0);
    WithStack.Pop();
    Gen(OP_RET, 0, 0, 0);
    // The level is left before the words after "End" are read, so these are bound outside the
    // accessor.
    LevelStack.Pop();
    LinkVariables(sub, !write);
    Skip("end");
    Skip(keyword);
    SkipColons();
}
