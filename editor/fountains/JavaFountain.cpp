/*
 * Colours Java source through a fountain that holds colours, keywords and extensions, and a parser
 * that splits rows into tokens. The parser starts from the inherited byte table and overrides the
 * bytes for zero, both quotes and the slash, where Java needs more than the default scan.
 * Hexadecimal numbers have a kind of their own, yet share the integer colour. Block comments come
 * from the bracket list, and line comments from the slash handler.
 */
#include "editor/fountains/JavaFountain.h"

#include "framework/core/Properties.h"

using namespace FountainChars;

const TClassInfo& TJavaFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TJavaFountain::Ank, &TJavaFountain::SetAnk>("Ank", TypeInfos::FountainColor),
        Property<&TJavaFountain::Comment, &TJavaFountain::SetComment>("Comment", TypeInfos::FountainColor),
        Property<&TJavaFountain::DBCS, &TJavaFountain::SetDBCS>("DBCS", TypeInfos::FountainColor),
        Property<&TJavaFountain::Int, &TJavaFountain::SetInt>("Int", TypeInfos::FountainColor),
        Property<&TJavaFountain::Str, &TJavaFountain::SetStr>("Str", TypeInfos::FountainColor),
        Property<&TJavaFountain::Symbol, &TJavaFountain::SetSymbol>("Symbol", TypeInfos::FountainColor),
    };
    static const TClassInfo info = ClassInfoOf<TJavaFountain>("TJavaFountain", &TFountain::StaticClass(), props);
    return info;
}

TJavaFountain::TJavaFountain(TComponent* owner) : TFountain(owner) { InitDefaults(); }

// The reserve colour is not created here, since this class does not declare it; the parser gets it
// from the inherited Reserve().
void TJavaFountain::CreateFountainColors() {
    for (auto* color : {&FAnk, &FComment, &FDBCS, &FInt, &FStr, &FSymbol}) *color = CreateFountainColor();
}

TClass TJavaFountain::GetParserClass() { return &TJavaFountainParser::StaticClass(); }

void TJavaFountain::InitBracketItems() { AddBracket("/*", "*/"); }

void TJavaFountain::InitFileExtList() {
    for (const char* ext : {".java", ".class"}) FileExtList()->Add(ext);
}

void TJavaFountain::InitReserveWordList() {
    AddReserveWords({"abstract",  "boolean",    "break",        "byte",      "case",       "catch",   "char",
                     "class",     "const",      "continue",     "default",   "do",         "double",  "else",
                     "extends",   "final",      "finally",      "float",     "for",        "goto",    "if",
                     "implements", "import",    "instanceof",   "int",       "interface",  "long",    "native",
                     "new",       "package",    "private",      "protected", "public",     "return",  "short",
                     "static",    "super",      "switch",       "synchronized", "this",    "throw",   "throws",
                     "transient", "try",        "void",         "volatile",  "while"});
}

const TClassInfo& TJavaFountainParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TJavaFountainParser>("TJavaFountainParser", &TFountainParser::StaticClass());
    return info;
}

TJavaFountainParser::TJavaFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

void TJavaFountainParser::InitMethodTable() {
    TFountainParser::InitMethodTable();
    // Zero is split off from the other digits because it may open a hexadecimal number.
    SetByteProc('0', &TJavaFountainParser::ZeroProc);
    SetByteProc('\'', &TJavaFountainParser::SingleQuotationProc);
    SetByteProc('"', &TJavaFountainParser::DoubleQuotationProc);
    SetByteProc('/', &TJavaFountainParser::SlashProc);
    // Registered by token kind and not by first byte, so a number can be carried on where no "0x"
    // stands in front.
    SetTokenProc(tokJavaHex, &TJavaFountainParser::JavaHexProc);
}

void TJavaFountainParser::ZeroProc() { ZeroOrHex(tokJavaHex); }

// Expects FP to be past the prefix. For "0x1F" it takes "1F"; started on the zero it would stop at
// the "x", which is no hexadecimal digit.
void TJavaFountainParser::JavaHexProc() {
    FToken = tokJavaHex;
    SkipWhile(IsHexDigit);
}

void TJavaFountainParser::SlashProc() { SlashOrComment(); }

TFountainColor* TJavaFountainParser::TokenToFountainColor() {
    auto* f = static_cast<TJavaFountain*>(FFountain);
    if (IsReserveWord()) return f->Reserve();
    switch (FToken) {
    case tokBracket: return BracketColor();
    // This kind is private to the Java parser and has no place in the positional list below, so it
    // is mapped by hand.
    case tokJavaHex: return f->Int();
    default:
        return ClassColor(FToken, {f->Symbol(), f->Int(), f->Comment(), f->Reserve(), f->Ank(), f->DBCS(), f->Str()});
    }
}
