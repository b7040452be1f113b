/*
 * Colours C and C++ source, with a fountain that supplies colours, reserved words and the block
 * comment bracket, and a parser that scans the tokens. The parser's tables pick a scanner by first
 * character or, for a piece cut by wrapping, by token kind. FElements carries state from one token
 * to the next: AnkProc sets it to 1 at "property", and a ";" or an access word sets it back to 0.
 * While it is 1, "index", "read" and "write" count as reserved words; elsewhere they are plain
 * identifiers.
 */
#include "editor/fountains/CppFountain.h"

#include "framework/core/Properties.h"

using namespace FountainChars;

const TClassInfo& TCppFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCppFountain::Ank, &TCppFountain::SetAnk>("Ank", TypeInfos::FountainColor),
        Property<&TCppFountain::Comment, &TCppFountain::SetComment>("Comment", TypeInfos::FountainColor),
        Property<&TCppFountain::DBCS, &TCppFountain::SetDBCS>("DBCS", TypeInfos::FountainColor),
        Property<&TCppFountain::Int, &TCppFountain::SetInt>("Int", TypeInfos::FountainColor),
        Property<&TCppFountain::Str, &TCppFountain::SetStr>("Str", TypeInfos::FountainColor),
        Property<&TCppFountain::Symbol, &TCppFountain::SetSymbol>("Symbol", TypeInfos::FountainColor),
        Property<&TCppFountain::PreProcessor, &TCppFountain::SetPreProcessor>("PreProcessor", TypeInfos::FountainColor),
    };
    static const TClassInfo info = ClassInfoOf<TCppFountain>("TCppFountain", &TFountain::StaticClass(), props);
    return info;
}

TCppFountain::TCppFountain(TComponent* owner) : TFountain(owner) { InitDefaults(); }

void TCppFountain::CreateFountainColors() {
    for (auto* color : {&FAnk, &FComment, &FDBCS, &FInt, &FStr, &FSymbol, &FPreProcessor}) *color = CreateFountainColor();
}

TClass TCppFountain::GetParserClass() { return &TCppFountainParser::StaticClass(); }

void TCppFountain::InitBracketItems() { AddBracket("/*", "*/"); }

void TCppFountain::InitFileExtList() {
    for (const char* ext : {".cpp", ".c", ".hpp", ".h"}) FileExtList()->Add(ext);
}

void TCppFountain::InitReserveWordList() {
    AddReserveWords({"asm",      "auto",     "break",   "case",      "catch",    "char",     "class",    "const",
                     "continue", "default",  "delete",  "do",        "double",   "else",     "enum",     "extern",
                     "float",    "for",      "friend",  "goto",      "if",       "inline",   "int",      "long",
                     "new",      "operator", "private", "protected", "public",   "register", "return",   "short",
                     "signed",   "sizeof",   "static",  "struct",    "switch",   "template", "this",     "throw",
                     "try",      "typedef",  "union",   "unsigned",  "virtual",  "void",     "volatile", "while"});
}

const TClassInfo& TCppFountainParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCppFountainParser>("TCppFountainParser", &TFountainParser::StaticClass());
    return info;
}

// The virtual call reaches this class's table even when a subclass is being built, so a subclass
// with its own entries must call InitMethodTable again in its constructor.
TCppFountainParser::TCppFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

void TCppFountainParser::InitMethodTable() {
    TFountainParser::InitMethodTable();
    SetByteProc('0', &TCppFountainParser::ZeroProc);
    SetByteProc('\'', &TCppFountainParser::SingleQuotationProc);
    SetByteProc('"', &TCppFountainParser::DoubleQuotationProc);
    SetByteProc('/', &TCppFountainParser::SlashProc);
    SetByteProc('#', &TCppFountainParser::PreProcessorProc);
    SetByteProc(';', &TCppFountainParser::PropertyCancelProc);
    SetTokenProc(tokCppHex, &TCppFountainParser::CppHexProc);
    SetTokenProc(tokPreProcessor, &TCppFountainParser::PreProcessorProc);
}

void TCppFountainParser::ZeroProc() { ZeroOrHex(tokCppHex); }

// Resumes a number cut by wrapping, where the "0x" is already behind: if "0x1F" is cut before the
// "F", the rest must still be read as a digit and not as a word.
void TCppFountainParser::CppHexProc() {
    FToken = tokCppHex;
    SkipWhile(IsHexDigit);
}

void TCppFountainParser::SlashProc() { SlashOrComment(); }

// Stops before "//" so that SlashProc takes the comment as its own token: "#endif // x" gives
// "#endif " first. It is also the token entry for its kind, so a wrapped line keeps its colour.
void TCppFountainParser::PreProcessorProc() {
    FToken = tokPreProcessor;
    while (!AtRowEnd() && !(Cur() == '/' && At(1) == '/')) StepChar();
}

// SymbolProc still has to run after the state is reset, as it is what consumes the ";".
void TCppFountainParser::PropertyCancelProc() {
    if (FElements == 1) FElements = 0;
    SymbolProc();
}

void TCppFountainParser::AnkProc() {
    FToken = tokAnk;
    if (FElements == 0) {
        // The matching branches return without SkipAnk, so they rely on IsKeyWord to move past the
        // word.
        if (IsKeyWord("property")) {
            FElements = 1;
            return;
        }
    } else if (FElements == 1) {
        if (IsKeyWord("index") || IsKeyWord("read") || IsKeyWord("write")) {
            // These words are not in the reserved list, so the kind set here is what gives them
            // the Reserve colour.
            FToken = tokReserve;
            return;
        }
        if (IsKeyWord("private") || IsKeyWord("protected") || IsKeyWord("public") || IsKeyWord("published")) {
            // The token stays tokAnk; "private", "protected" and "public" are then coloured
            // through the reserved list.
            FElements = 0;
            return;
        }
    }
    SkipAnk();
}

TFountainColor* TCppFountainParser::TokenToFountainColor() {
    auto* f = static_cast<TCppFountain*>(FFountain);
    if (IsReserveWord()) return f->Reserve();
    switch (FToken) {
    case tokBracket: return BracketColor();
    case tokCppHex: return f->Int();
    case tokPreProcessor: return f->PreProcessor();
    default:
        // The colours go by position, so this order has to match the one ClassColor's argument
        // declares.
        return ClassColor(FToken, {f->Symbol(), f->Int(), f->Comment(), f->Reserve(), f->Ank(), f->DBCS(), f->Str()});
    }
}
