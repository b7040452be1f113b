/*
 * Colours Pascal source, with a fountain that holds colours, brackets and reserved words and a
 * parser that scans by first character, or by token kind for wrapped pieces. FElements carries the
 * context from token to token and changes what a word means: AnkProc enters the property and asm
 * states and leaves them at their closing words, and a ";" also ends a property. Inside asm,
 * words, numbers and symbols are relabelled tokAsmBlock, which IsReserveWord refuses, so the asm
 * colour wins over the reserved one.
 */
#include "editor/fountains/DelphiFountain.h"

#include "framework/core/Properties.h"

using namespace FountainChars;

namespace {
// One value holds the whole context, so the states do not nest: property and asm are both entered
// from normal alone, and the word "asm" inside a property declaration does not switch.
constexpr int ElementsNormal = 0, ElementsProperty = 1, ElementsAsm = 2;
}

const TClassInfo& TDelphiFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TDelphiFountain::Ank, &TDelphiFountain::SetAnk>("Ank", TypeInfos::FountainColor),
        Property<&TDelphiFountain::AsmBlock, &TDelphiFountain::SetAsmBlock>("AsmBlock", TypeInfos::FountainColor),
        Property<&TDelphiFountain::Comment, &TDelphiFountain::SetComment>("Comment", TypeInfos::FountainColor),
        Property<&TDelphiFountain::DBCS, &TDelphiFountain::SetDBCS>("DBCS", TypeInfos::FountainColor),
        Property<&TDelphiFountain::Int, &TDelphiFountain::SetInt>("Int", TypeInfos::FountainColor),
        Property<&TDelphiFountain::Str, &TDelphiFountain::SetStr>("Str", TypeInfos::FountainColor),
        Property<&TDelphiFountain::Symbol, &TDelphiFountain::SetSymbol>("Symbol", TypeInfos::FountainColor),
    };
    static const TClassInfo info = ClassInfoOf<TDelphiFountain>("TDelphiFountain", &TFountain::StaticClass(), props);
    return info;
}

TDelphiFountain::TDelphiFountain(TComponent* owner) : TFountain(owner) { InitDefaults(); }

void TDelphiFountain::CreateFountainColors() {
    for (auto* color : {&FAnk, &FAsmBlock, &FComment, &FDBCS, &FInt, &FStr, &FSymbol}) *color = CreateFountainColor();
}

TClass TDelphiFountain::GetParserClass() { return &TDelphiFountainParser::StaticClass(); }

void TDelphiFountain::InitBracketItems() {
    AddBracket("{", "}");
    AddBracket("(*", "*)");
}

void TDelphiFountain::InitFileExtList() {
    for (const char* ext : {".pas", ".dpr", ".inc"}) FileExtList()->Add(ext);
}

void TDelphiFountain::InitReserveWordList() {
    AddReserveWords(
        {"absolute",      "abstract",     "and",       "array",       "as",         "asm",         "assembler",
         "automated",     "begin",        "case",      "cdecl",       "class",      "const",       "constructor",
         "default",       "destructor",   "dispid",    "dispinterface", "div",      "do",          "downto",
         "dynamic",       "else",         "end",       "except",      "export",     "exports",     "external",
         "far",           "file",         "finalization", "finally",  "for",        "forward",     "function",
         "goto",          "if",           "implementation", "in",     "inherited",  "initialization", "inline",
         "interface",     "is",           "label",     "library",     "message",    "mod",         "near",
         "nil",           "nodefault",    "not",       "object",      "of",         "or",          "out",
         "overload",      "override",     "packed",    "pascal",      "private",    "procedure",   "program",
         "property",      "protected",    "public",    "published",   "raise",      "readonly",    "record",
         "register",      "repeat",       "resident",  "resourcestring", "safecall", "set",        "shl",
         "shr",           "stdcall",      "stored",    "string",      "then",       "threadvar",   "to",
         "try",           "type",         "unit",      "until",       "uses",       "var",         "virtual",
         "while",         "with",         "writeonly", "xor"});
}

const TClassInfo& TDelphiFountainParser::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TDelphiFountainParser>("TDelphiFountainParser", &TFountainParser::StaticClass());
    return info;
}

TDelphiFountainParser::TDelphiFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

void TDelphiFountainParser::InitMethodTable() {
    // The base entries go in first, so that those below take their place for the same characters.
    TFountainParser::InitMethodTable();
    SetByteProc('#', &TDelphiFountainParser::CharCodeProc);
    SetByteProc('$', &TDelphiFountainParser::HexPrefixProc);
    SetByteProc(';', &TDelphiFountainParser::PropertyCancelProc);
    SetByteProc('\'', &TDelphiFountainParser::SingleQuotationProc);
    SetByteProc('/', &TDelphiFountainParser::SlashProc);
    SetTokenProc(tokCharCode, &TDelphiFountainParser::ControlCodeProc);
    SetTokenProc(tokCharCodeHex, &TDelphiFountainParser::ControlCodeHexProc);
    // The rest of a wrapped asm word goes back through AnkProc, which labels it tokAsmBlock again
    // while FElements is still ElementsAsm.
    SetTokenProc(tokAsmBlock, &TDelphiFountainParser::AnkProc);
}

// "#13" becomes tokCharCode and "#$0D" becomes tokCharCodeHex. The prefix is stepped over here and
// not in the two procs it calls, because those also resume wrapped pieces, which start straight at
// the digits.
void TDelphiFountainParser::CharCodeProc() {
    ++FP;  // the "#"
    if (Cur() == '$') {
        ++FP;
        ControlCodeHexProc();
    } else {
        ControlCodeProc();
    }
}

void TDelphiFountainParser::ControlCodeProc() {
    FToken = tokCharCode;
    SkipWhile(IsDigit);
}

void TDelphiFountainParser::ControlCodeHexProc() {
    FToken = tokCharCodeHex;
    SkipWhile(IsHexDigit);
}

// HexProc expects to start at the digits, so the "$" of "$FF" is passed first.
void TDelphiFountainParser::HexPrefixProc() {
    ++FP;  // the "$"
    HexProc();
}

void TDelphiFountainParser::SlashProc() { SlashOrComment(); }

// Leaves the asm state alone, so a ";" between instructions does not end the block; SymbolProc
// then labels it tokAsmBlock.
void TDelphiFountainParser::PropertyCancelProc() {
    if (FElements == ElementsProperty) FElements = ElementsNormal;
    SymbolProc();
}

// The base scans the number and sets its kind, so the relabelling has to come after that call.
void TDelphiFountainParser::IntegerProc() {
    TFountainParser::IntegerProc();
    if (FElements == ElementsAsm) FToken = tokAsmBlock;
}

void TDelphiFountainParser::SymbolProc() {
    TFountainParser::SymbolProc();
    if (FElements == ElementsAsm) FToken = tokAsmBlock;
}

// Follows the context through the words. In "property Width: Integer read FWidth;" the first word
// enters the property state, "read" becomes tokReserve, and the ";" returns to normal through
// PropertyCancelProc. Branches that match a word return without SkipAnk and so rely on IsKeyWord
// to have moved past it.
void TDelphiFountainParser::AnkProc() {
    FToken = tokAnk;
    switch (FElements) {
    case ElementsNormal:
        // The token keeps the kind tokAnk, so "asm" itself is coloured as a reserved word; the asm
        // colour starts with the next token.
        if (IsKeyWord("asm")) FElements = ElementsAsm;
        else if (IsKeyWord("property")) FElements = ElementsProperty;
        else TFountainParser::AnkProc();
        return;
    case ElementsProperty:
        // These words end a declaration that had no ";" before them. They stay tokAnk and take the
        // Reserve colour from the word list, which holds them all.
        for (const char* word : {"end", "function", "private", "procedure", "protected", "public", "published"}) {
            if (IsKeyWord(word)) {
                FElements = ElementsNormal;
                return;
            }
        }
        // Not in the reserved list, so outside a property these three remain plain identifiers.
        if (IsKeyWord("index") || IsKeyWord("read") || IsKeyWord("write")) FToken = tokReserve;
        else SkipAnk();
        return;
    case ElementsAsm:
        // Returns before the relabelling below, so the closing "end" is coloured as reserved and
        // not as asm text.
        if (IsKeyWord("end")) {
            FElements = ElementsNormal;
            return;
        }
        TFountainParser::AnkProc();
        FToken = tokAsmBlock;
        return;
    default: TFountainParser::AnkProc(); return;
    }
}

// Words such as "and", "or" and "shl" are both reserved words and instructions; inside an asm
// block this test leaves them the AsmBlock colour.
bool TDelphiFountainParser::IsReserveWord() { return FToken != tokAsmBlock && TFountainParser::IsReserveWord(); }

TFountainColor* TDelphiFountainParser::TokenToFountainColor() {
    auto* f = static_cast<TDelphiFountain*>(FFountain);
    if (IsReserveWord()) return f->Reserve();
    switch (FToken) {
    case tokBracket: return BracketColor();
    case tokCharCode:
    case tokCharCodeHex: return f->Str();
    case tokAsmBlock: return f->AsmBlock();
    default:
        // Passed by position: Symbol, Int, Comment, Reserve, Ank, DBCS, Str. Swapping two would
        // swap their colours without a compile error.
        return ClassColor(FToken, {f->Symbol(), f->Int(), f->Comment(), f->Reserve(), f->Ank(), f->DBCS(), f->Str()});
    }
}
