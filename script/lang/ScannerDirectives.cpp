// Compiler directives: conditional regions, defines and include files.
#include "framework/core/Format.h"
#include "framework/platform/CodePage.h"
#include "framework/platform/Files.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"
#include "script/lang/Scanner.h"
#include "script/lang/ScripterServices.h"

namespace {

// None stands for a word that is no known directive: ScanCondDir raises an error for it, while
// SkipInactiveRegion passes over it.
enum class Directive { None, Include, Define, Undef, IfDef, IfNDef, Else, EndIf };

// The substring tests, in this order: a word holding "IFNDEF" does not hold "IFDEF".
Directive Classify(const std::string& word) {
    // Tests for substrings, because the word still carries its leading directive character and the
    // character that ended it: "#ifdef X" arrives as "#IFDEF ".
    auto has = [&](const char* part) { return word.find(part) != std::string::npos; };
    // The short form depends on the blank kept at the word's end: "#i defs" arrives as "#I ".
    if (has("INCLUDE") || has("I ")) return Directive::Include;
    if (has("DEFINE")) return Directive::Define;
    if (has("UNDEF")) return Directive::Undef;
    if (has("IFDEF")) return Directive::IfDef;
    if (has("IFNDEF")) return Directive::IfNDef;
    if (has("ELSE")) return Directive::Else;
    if (has("ENDIF")) return Directive::EndIf;
    return Directive::None;
}

// Changes ASCII letters only, whatever the locale. Define names pass through here wherever they
// are stored or tested, which makes them case-insensitive.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A define name may hold more than an identifier: "LIST[1,2] rest" is read as LIST[1,2], since the
// blank is not in the set.
const TCharSet& DefineNameChars() {
    static const TCharSet set = IdentifierChars() | CharSet("(),-.[]");
    return set;
}

}  // namespace

// Expects Ch on the directive character. The region test comes after CarryOut, since the directive
// itself may have opened an inactive region or ended an active one.
void TVOVScanner::ScanCondDir(unsigned char directiveChar, const TCharSet& terminators) {
    const std::string word = ReadDirectiveWord(terminators);
    if (Classify(word) == Directive::None) throw TZOVOrovuzFailure("Invalid compiler directive");
    CarryOut(word);
    if (!DefStack.IsActive()) SkipInactiveRegion(directiveChar, terminators);
}

// The set holds characters that may continue the word besides the identifier ones. The first
// character outside both sets is taken too and stays at the end of the word.
std::string TVOVScanner::ReadDirectiveWord(const TCharSet& terminators) {
    std::string word(1, static_cast<char>(Ch));
    while (!IsEndAt(1)) {
        const unsigned char c = GetNextChar();
        word += static_cast<char>(c);
        // The break is consumed here, so it must be counted here. The test below uses `c`, as this
        // call may have moved Ch on to the LF.
        if (c == '\r' || c == '\n') TakeLineBreak();
        if (!IdentifierChars().test(c) && !terminators.test(c)) break;
    }
    return Upper(word);
}

// Stops with the identifier character still ahead, so ReadName can start on it. Line breaks on the
// way are crossed and counted. `skipped` receives the characters passed, from which Include learns
// the opening quote.
void TVOVScanner::SkipToIdentifier(std::string* skipped) {
    while (!IsEndAt(1) && !IdentifierChars().test(LA(1))) {
        GetNextChar();
        if (skipped) *skipped += static_cast<char>(Ch);
        if (Ch == '\r' || Ch == '\n') TakeLineBreak();
    }
}

// Gives an empty name, without moving, when the next character is not in the set.
std::string TVOVScanner::ReadName(const TCharSet& chars) {
    std::string name;
    while (!IsEndAt(1) && chars.test(LA(1))) name += static_cast<char>(GetNextChar());
    return name;
}

void TVOVScanner::TakeClosingBrace() {
    if (LA(1) == '}' && !IsEndAt(1)) GetNextChar();
}

void TVOVScanner::CarryOut(const std::string& word) {
    // A look-ahead reads past directives without carrying out any that leave a trace in the
    // engine; conditional ones only move the region stack, which the look-ahead restores.
    const Directive directive = Classify(word);
    switch (directive) {
    case Directive::Include:
        if (LookingAhead) break;
        Include();
        return;
    case Directive::Define:
        if (LookingAhead) break;
        DefineName();
        return;
    case Directive::Undef:
        if (LookingAhead) break;
        SkipToIdentifier();
        if (Scripter) Scripter->RemoveDefine(Upper(ReadName(IdentifierChars())));
        TakeClosingBrace();
        return;
    default:
        CarryOutConditional(word);
        return;
    }
    // Reached only in a look-ahead over an include, a define or an undef: the name is read and
    // dropped, so that scanning goes on behind it.
    SkipToIdentifier();
    ReadName(directive == Directive::Define ? DefineNameChars() : IdentifierChars());
    TakeClosingBrace();
}

// Finds and loads the file, then suspends the current text and continues in the new one. Each
// failure is raised before the push, so the stack then still matches the text being read.
void TVOVScanner::Include() {
    std::string before;
    SkipToIdentifier(&before);
    std::string name = ReadName(IdentifierChars());
    // The point belongs to the name only when an identifier character follows it: "defs.inc" is
    // read as "defs", then ".inc".
    if (LA(1) == '.' && IdentifierChars().test(LA(2)) && !IsEndAt(2)) {
        GetNextChar();
        name += '.' + ReadName(IdentifierChars());
    }
    const char opening = before.empty() ? 0 : before.back();
    if ((opening == '"' && LA(1) == '"') || (opening == '<' && LA(1) == '>')) GetNextChar();
    // The extension is appended as it stands, with no point inserted.
    if (name.find('.') == std::string::npos && Owner && !Owner->IncludeFileExt.empty()) name += Owner->IncludeFileExt;
    const std::string fullName = Scripter ? Scripter->FindFullName(name) : std::string();
    if (fullName.empty()) throw TZOVOrovuzFailure(Format("File %s not found", {name}));
    // With 32 texts suspended the next include is refused, which also stops a file that includes
    // itself.
    if (ScannerStack.Count() >= kMaxIncludeDepth) throw TZOVOrovuzFailure("Include files nested too deeply");
    std::string text = platform::ReadWholeFile(fullName);
    // Must come before the push: the saved position has to lie behind the brace, or the brace
    // would be scanned as program text after the return.
    TakeClosingBrace();
    ScannerStack.Push({LineNumber, Column, Ch, Position, FSource});
    // Line breaks inside the file are not counted: its tokens carry the directive's line.
    SetSource(std::make_shared<const std::string>(text + "\xFF\xFF\xFF"));
    Position = 0;
    Column = 0;
    // An included file starts as program code, not as page text.
    ScannerState = scanProg;
}

void TVOVScanner::DefineName() {
    SkipToIdentifier();
    const std::string name = Upper(ReadName(DefineNameChars()));
    if (Scripter) {
        Scripter->AddDefine(name);
        // These names also act as switches: defining upcase_on appends an OP_UPCASE_ON row and
        // then the OP_DEFINE row.
        const std::pair<const char*, std::int32_t> switches[] = {
            {"DECLARE_ON", OP_DECLARE_ON},         {"DECLARE_OFF", OP_DECLARE_OFF},
            {"UPCASE_ON", OP_UPCASE_ON},           {"UPCASE_OFF", OP_UPCASE_OFF},
            {"OPTIMIZATION_ON", OP_OPTIMIZATION_ON}, {"OPTIMIZATION_OFF", OP_OPTIMIZATION_OFF}};
        TVOVCode& code = Scripter->Code();
        for (const auto& [switchName, op] : switches)
            if (name == switchName) code.Add(op, 0, 0, 0);
        Scripter->Define(name);
        code.Add(OP_DEFINE, Scripter->SymbolTable().CodeStringConst(name), 0, 0);
    }
    TakeClosingBrace();
}

bool TVOVScanner::CarryOutConditional(const std::string& word) {
    switch (Classify(word)) {
    case Directive::IfDef:
    case Directive::IfNDef: {
        const bool isIfDef = Classify(word) == Directive::IfDef;
        SkipToIdentifier();
        const std::string name = Upper(ReadName(IdentifierChars()));
        const bool defined = Scripter && Scripter->IsDefined(name);
        TakeClosingBrace();
        // The region is active when both sides agree: IFDEF with a defined name, or IFNDEF with an
        // undefined one. Without a Scripter no name counts as defined.
        DefStack.Push(isIfDef ? TDefStack::kIfDef : TDefStack::kIfNDef, name, isIfDef == defined);
        return true;
    }
    case Directive::Else: {
        TakeClosingBrace();
        // Items are numbered from 1, so Count() is the top one. ELSE needs an open IFDEF or IFNDEF
        // there; a second ELSE for the same condition is an error.
        if (DefStack.Count() == 0 || DefStack.GetItem(DefStack.Count()).Kind == TDefStack::kElse)
            throw TZOVOrovuzFailure("Invalid compiler directive");
        const TDefRec& open = DefStack.GetItem(DefStack.Count());
        // The ELSE goes on top of its condition instead of replacing it, with the opposite flag.
        DefStack.Push(TDefStack::kElse, open.Name, !open.Flag);
        return true;
    }
    case Directive::EndIf: {
        TakeClosingBrace();
        // Finds the condition beneath its ELSE and removes both. With IFDEF A, IFDEF B and ELSE on
        // the stack, top goes from 3 to 2, two records are popped and A stays open.
        int top = DefStack.Count();
        while (top > 0 && DefStack.GetItem(top).Kind == TDefStack::kElse) --top;
        if (top == 0) throw TZOVOrovuzFailure("Invalid compiler directive");
        while (DefStack.Count() >= top) DefStack.Pop();
        return true;
    }
    default:
        return false;
    }
}

void TVOVScanner::SkipInactiveRegion(unsigned char directiveChar, const TCharSet& terminators) {
    // Only the conditional directives are looked at: every other one is part of the region.
    while (!DefStack.IsActive()) {
        for (;;) {
            // Only the current text is searched: a region that is inactive inside an include file
            // has to end in that same file.
            if (IsEndAt(1)) throw TZOVOrovuzFailure("Missing ENDIF directive");
            GetNextChar();
            if (Ch == '\r' || Ch == '\n') TakeLineBreak();
            else if (platform::IsLeadByte(Ch) && !IsEndAt(1) && LA(1) != '\r' && LA(1) != '\n') GetNextChar();
            else if (Ch == directiveChar && terminators.test(LA(1)) && !IsEndAt(1)) break;
        }
        const std::string word = ReadDirectiveWord(terminators);
        const Directive directive = Classify(word);
        // Nested conditions are pushed as well, so that an inner ENDIF closes the inner region and
        // not the one being skipped.
        if (directive == Directive::IfDef || directive == Directive::IfNDef || directive == Directive::Else ||
            directive == Directive::EndIf)
            CarryOutConditional(word);
    }
}
