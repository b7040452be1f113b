// Classes and records of the vuvEdevad translator: their bodies with visibility sections, fields,
// method headings, nested types and properties. A body is fenced: the main code jumps over it.
#include <initializer_list>
#include <string>

#include "framework/core/Format.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"

namespace {

bool IsOneOf(const std::string& word, std::initializer_list<const char*> words) {
    for (const char* candidate : words)
        if (StrEql(word, candidate)) return true;
    return false;
}

}  // namespace

// With -1 the caller stands on the word before the name, which is read here; with a symbol it
// stands on the name itself, as Parse_GeneratedRecord does. Parsing ends after "end", and a
// following ";" is left for the caller.
std::int32_t TVUVEdevadParser::Parse_ClassStmt(TVOVModifierList modifiers, TVOVClassKind kind, std::int32_t id) {
    Gen(OP_SKIP, 0, 0, 0);
    const std::int32_t end = NewLabel();
    Gen(OP_GO, end, 0, 0);
    DeclarationMode = true;
    Call_SCANNER();
    std::int32_t klass = id;
    if (id == -1) {
        klass = Parse_Ident();
        SetKind(klass, KindTYPE);
    }
    if (CurrSubID() != 0) SymbolTable->SetLocal(klass);
    std::int32_t ancestor = 0;
    if (IsCurrText("(")) {
        DeclarationMode = false;
        Call_SCANNER();
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        // An ID below VOVTypes.Count() is already in the type table and needs no later check.
        ancestor = CurrToken.ID;
        // An ancestor not declared yet is looked for when the program is linked.
        if (NewIdentifier) SetLevel(ancestor, -1);
        else if (ancestor >= VOVTypes.Count()) Scripter->AddIdToCheck(ancestor, CurrToken.Position);
        Call_SCANNER();
        Match(")");
        DeclarationMode = true;
        Call_SCANNER();
    }
    LevelStack.PushClass(klass, ancestor, modifiers, kind, true);
    // The first member's name was read before the class was open.
    if (NewIdentifier && CurrToken.TokenClass == tcId) SetLevel(CurrToken.ID, klass);
    // Class bodies nest through Parse_ClassMember, so the outer value is kept and put back rather
    // than reset to false.
    const bool inClassBody = InClassBody;
    InClassBody = true;
    TVOVModifierList visibility = ModifierBit(modPUBLIC);
    while (!AtEnd() && !IsWord("end")) {
        // A section word takes no ";" and holds until the next one; members before the first such
        // word are public.
        if (IsWord("public") || IsWord("private") || IsWord("protected")) {
            visibility = ModifierBit(IsWord("public") ? modPUBLIC : IsWord("private") ? modPRIVATE : modPROTECTED);
            DeclarationMode = true;
            Call_SCANNER();
            continue;
        }
        Parse_ClassMember(visibility);
        Match(";");
        // Member names are new symbols, whatever the scopes around hold.
        DeclarationMode = true;
        Call_SCANNER();
    }
    DeclarationMode = false;
    InClassBody = inClassBody;
    LevelStack.Pop();
    // Set after the members are parsed, so the jump emitted at the start passes the rows they
    // left.
    SetLabelHere(end);
    Match("end");
    Call_SCANNER();
    return klass;
}

void TVUVEdevadParser::Parse_ClassMember(TVOVModifierList visibility) {
    const TVOVModifierList statics = visibility | ModifierBit(modSTATIC);
    if (IsWord("class")) {
        // The word after "class" decides: "class function F" is a static member, while "class
        // TInner" opens a nested class. Where a member word follows, "class" is dropped first,
        // because the parser called expects its own word as the current token.
        const std::string next = NextText();
        if (IsOneOf(next, {"function", "operator", "procedure"})) {
            Call_SCANNER();
            Parse_FunctionStmt(tsMethod, statics);
        } else if (StrEql(next, "property")) {
            Call_SCANNER();
            Parse_PropertyStmt(statics);
        } else if (IsOneOf(next, {"var", "const"})) {
            Call_SCANNER();
            Parse_VarSection(true, statics);
        } else if (StrEql(next, "record")) {
            Call_SCANNER();
            Parse_ClassStmt(statics, ckStructure, -1);
        } else if (StrEql(next, "enum")) {
            Call_SCANNER();
            Parse_EnumStmt(-1);
        } else {
            // Here "class" stays current, since Parse_ClassStmt itself moves on to the name.
            Parse_ClassStmt(visibility, ckClass, -1);
        }
    } else if (IsWord("function") || IsWord("operator") || IsWord("procedure")) {
        Parse_FunctionStmt(tsMethod, visibility);
    } else if (IsWord("constructor") || IsWord("destructor")) {
        Parse_FunctionStmt(IsWord("constructor") ? tsConstructor : tsDestructor, visibility);
    } else if (IsWord("property")) {
        Parse_PropertyStmt(visibility);
    } else if (IsWord("record")) {
        Parse_ClassStmt(visibility, ckStructure, -1);
    } else if (IsWord("enum")) {
        Parse_EnumStmt(-1);
    } else if (IsWord("var") || IsWord("const")) {
        Parse_VarSection(true, visibility);
    } else {
        // A field needs no "var".
        Parse_VarStmt(true, visibility, false);
    }
}

void TVUVEdevadParser::Parse_PropertyStmt(TVOVModifierList modifiers) {
    const std::int32_t klass = CurrClassID();
    DeclarationMode = true;
    Call_SCANNER();
    // The property's own name is new, but the type and accessor names after it must be looked up.
    DeclarationMode = false;
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    const std::int32_t property = CurrToken.ID;
    SetKind(property, KindPROP);
    SetTypeID(property, typeVARIANT);
    Call_SCANNER();
    const int indexCount = IsCurrText("[") ? Parse_PropertyIndexes() : 0;
    if (IsCurrText(":")) {
        Call_SCANNER();
        SetTypeID(property, Parse_TypeID());
    }
    std::int32_t reader = 0, writer = 0;
    while (IsWord("read") || IsWord("write")) {
        const bool write = IsWord("write");
        // A second "read" or "write" is still the current word here, so expecting ";" rejects the
        // repetition.
        if ((write ? writer : reader) != 0) Match(";");
        Call_SCANNER();
        const std::int32_t accessor = Parse_Accessor(klass);
        if (write) {
            writer = accessor;
            continue;
        }
        reader = accessor;
        // For "Items[I1,I2] read GetItem" indexCount is 2, so GetItem must take two parameters. A
        // reader that is not a routine counts as 0 and can serve only a property without indexes.
        // The messages speak of the indexes: a reader of two parameters with one index given has
        // "Not enough parameters".
        const std::int32_t parameters = GetKind(reader) == KindSUB ? GetCount(reader) : 0;
        if (parameters > indexCount) throw TZOVOrovuzFailure("Not enough parameters");
        if (parameters < indexCount) throw TZOVOrovuzFailure("Too many parameters");
    }
    // The current word cannot be "read" here, so this reports a property with no accessor.
    if (reader == 0 && writer == 0) Match("read");
    // The member is entered once "default" is known, which comes after it.
    if (IsCurrText(";") && StrEql(NextText(), "default")) {
        modifiers |= ModifierBit(modDEFAULT);
        // "default" is a text here, not a name.
        StringNameMode = true;
        // The first call reaches "default" and the second the token after it, where
        // Parse_ClassStmt expects its ";".
        Call_SCANNER();
        Call_SCANNER();
    }
    Scripter->AddProperty(klass, property, modifiers);
    if (reader != 0) Scripter->SetPropertyAccessor(klass, property, reader, false);
    if (writer != 0) Scripter->SetPropertyAccessor(klass, property, writer, true);
    SetCount(property, indexCount);
    Scripter->SetPropertyIndexCount(klass, property, indexCount);
}

int TVUVEdevadParser::Parse_PropertyIndexes() {
    // Only the count matters: the accessors declare the parameters, so the names leave no
    // symbols behind.
    const std::int32_t card = SymbolTable->Card();
    int count = 0;
    DeclarationMode = true;
    Call_SCANNER();
    // For "[I, J: integer; K: string]" the count is 3: a comma goes straight to the next name, and
    // a ";" starts the next group. Anything else leaves the loop for Match("]") to judge.
    while (!IsCurrText("]") && !AtEnd()) {
        if (IsWord("var") || IsWord("const")) Call_SCANNER();
        if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
        ++count;
        Call_SCANNER();
        if (IsCurrText(",")) {
            Call_SCANNER();
            continue;
        }
        if (IsCurrText(":")) {
            // A type name must be looked up, not declared. It is a single token: the first call
            // reads it and the second moves past it.
            DeclarationMode = false;
            Call_SCANNER();
            Call_SCANNER();
            DeclarationMode = true;
        }
        if (!IsCurrText(";")) break;
        Call_SCANNER();
    }
    DeclarationMode = false;
    Match("]");
    // Must come before the next token is read: a symbol made for the token after "]" would
    // otherwise be erased with the index names.
    SymbolTable->EraseTail(card);
    Call_SCANNER();
    return count;
}

std::int32_t TVUVEdevadParser::Parse_Accessor(std::int32_t klass) {
    if (CurrToken.TokenClass != tcId) throw TZOVOrovuzFailure("Identifier expected");
    // The lookup happens at once, so the accessor must be known before the property; the source
    // made by StaticArraySource puts GetItem and SetItem ahead of Items.
    const TVOVMemberInfo member = Scripter->FindMember(klass, CurrToken.Text, true, false);
    // A property over nothing would read and write nothing, silently.
    if (!member.Found) throw TZOVOrovuzFailure(Format("Undeclared identifier %s", {CurrToken.Text}));
    Call_SCANNER();
    return member.ID;
}
