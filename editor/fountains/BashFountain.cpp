/*
 * Colours shell script text: the fountain holds the colours, brackets and word lists, and the
 * parser named by GetParserClass cuts a row into tokens and picks their colours. The byte table
 * chooses a scanner by a token's first character; the token table chooses one for the rest of a
 * token cut by wrapping. The parser reads the command and shell-variable lists back from the
 * fountain and casts FFountain without a check, so it must be built on a TBashFountain. A token's
 * text is tried against the word lists before its kind decides the colour.
 */
#include "editor/fountains/BashFountain.h"

#include "framework/core/Properties.h"

using namespace FountainChars;

namespace {
constexpr TTypeInfo StringListType = ClassTypeInfo("TStringList", &TStringList::StaticClass);
}

// The setters of the two word-list properties Assign into the lists the fountain already owns, so
// no ownership passes in with the pointer.
const TClassInfo& TBashFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TBashFountain::Ank, &TBashFountain::SetAnk>("Ank", TypeInfos::FountainColor),
        Property<&TBashFountain::Comment, &TBashFountain::SetComment>("Comment", TypeInfos::FountainColor),
        Property<&TBashFountain::DBCS, &TBashFountain::SetDBCS>("DBCS", TypeInfos::FountainColor),
        Property<&TBashFountain::Int, &TBashFountain::SetInt>("Int", TypeInfos::FountainColor),
        Property<&TBashFountain::Str, &TBashFountain::SetStr>("Str", TypeInfos::FountainColor),
        Property<&TBashFountain::Symbol, &TBashFountain::SetSymbol>("Symbol", TypeInfos::FountainColor),
        Property<&TBashFountain::Variable, &TBashFountain::SetVariable>("Variable", TypeInfos::FountainColor),
        Property<&TBashFountain::Command, &TBashFountain::SetCommand>("Command", TypeInfos::FountainColor),
        Property<&TBashFountain::ShellVariable, &TBashFountain::SetShellVariable>("ShellVariable", TypeInfos::FountainColor),
        Property<&TBashFountain::CommandWordList, &TBashFountain::SetCommandWordList>("CommandWordList", StringListType),
        Property<&TBashFountain::ShellVariableWordList, &TBashFountain::SetShellVariableWordList>("ShellVariableWordList",
                                                                                                  StringListType),
    };
    static const TClassInfo info = ClassInfoOf<TBashFountain>("TBashFountain", &TFountain::StaticClass(), props);
    return info;
}

// The lists must exist before their Init methods add to them. Those methods are virtual, but
// during construction the calls reach the versions of this class, so a subclass that overrides one
// has to fill its list from its own constructor.
TBashFountain::TBashFountain(TComponent* owner) : TFountain(owner) {
    InitDefaults();
    FCommandWordList = CreateSortedList();
    InitCommandWordList();
    FShellVariableWordList = CreateSortedList();
    InitShellVariableWordList();
}

TBashFountain::~TBashFountain() = default;

// This loop is what gives the fields their colour objects, so a colour added to the class has to
// join it as well as the property table.
void TBashFountain::CreateFountainColors() {
    for (auto* color : {&FAnk, &FComment, &FDBCS, &FInt, &FStr, &FSymbol, &FVariable, &FCommand, &FShellVariable})
        *color = CreateFountainColor();
}

TClass TBashFountain::GetParserClass() { return &TBashFountainParser::StaticClass(); }

void TBashFountain::InitBracketItems() {
    AddBracket("${", "}");
    AddBracket("$(", ")");
}

void TBashFountain::InitFileExtList() { FileExtList()->Add(".sh"); }

void TBashFountain::InitReserveWordList() {
    AddReserveWords({"case", "do", "done", "elif", "else", "esac", "fi", "for", "function", "if", "in", "select", "then",
                     "time", "until", "while"});
}

// Reserved words are tested before this list: "time" is coloured as reserved, while "times" is
// found here.
void TBashFountain::InitCommandWordList() {
    for (const char* word :
         {"alias",   "bg",    "bind",    "break",    "builtin", "cd",      "command", "compgen", "complete", "continue",
          "dirs",    "disown", "echo",   "enable",   "eval",    "exec",    "exit",    "export",  "fc",       "fg",
          "getopts", "hash",  "help",    "history",  "jobs",    "kill",    "let",     "local",   "logout",   "popd",
          "printf",  "pushd", "pwd",     "read",     "readonly", "return", "set",     "shift",   "shopt",    "source",
          "suspend", "times", "trap",    "type",     "typeset", "ulimit",  "umask",   "unalias", "unset",    "wait"})
        FCommandWordList->Add(word);
}

// The names stand without "$" because the look-up takes the whole token. PATH in "PATH=x" is found
// here, while "$PATH" is one tokVariable token and gets the Variable colour.
void TBashFountain::InitShellVariableWordList() {
    for (const char* word :
         {"auto_resume", "BASH",       "BASH_ENV",     "BASH_VERSINFO", "BASH_VERSION", "CDPATH",     "COLUMNS",
          "COMP_CWORD",  "COMP_LINE",  "COMP_POINT",   "COMP_WORDS",    "COMPREPLY",    "DIRSTACK",   "EUID",
          "FCEDIT",      "FIGNORE",    "FUNCNAME",     "GLOBIGNORE",    "GROUPS",       "histchars",  "HISTCMD",
          "HISTCONTROL", "HISTFILE",   "HISTFILESIZE", "HISTIGNORE",    "HISTSIZE",     "HOME",       "HOSTFILE",
          "HOSTNAME",    "HOSTTYPE",   "IFS",          "IGNOREEOF",     "INPUTRC",      "LANG",       "LC_ALL",
          "LC_COLLATE",  "LC_CTYPE",   "LC_MESSAGES",  "LC_NUMERIC",    "LINENO",       "LINES",      "MACHTYPE",
          "MAIL",        "MAILCHECK",  "MAILPATH",     "OLDPWD",        "OPTARG",       "OPTERR",     "OPTIND",
          "OSTYPE",      "PATH",       "PIPESTATUS",   "PPID",          "PS1",          "PS2",        "PS3",
          "PS4",         "PWD",        "RANDOM",       "REPLY",         "SECONDS",      "SHELLOPTS",  "SHLVL",
          "TIMEFORMAT",  "TMOUT",      "UID"})
        FShellVariableWordList->Add(word);
}

const TClassInfo& TBashFountainParser::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TBashFountainParser>("TBashFountainParser", &TFountainParser::StaticClass());
    return info;
}

TBashFountainParser::TBashFountainParser(TFountain* fountain) : TFountainParser(fountain) { InitMethodTable(); }

void TBashFountainParser::InitMethodTable() {
    // The base fills the tables first, so the entries below replace its choices for the same
    // characters.
    TFountainParser::InitMethodTable();
    SetByteProc('0', &TBashFountainParser::ZeroProc);
    SetByteProc('$', &TBashFountainParser::VariableProc);
    SetByteProc('\'', &TBashFountainParser::SingleQuotationProc);
    SetByteProc('"', &TBashFountainParser::DoubleQuotationProc);
    SetByteProc('`', &TBashFountainParser::BackQuotationProc);
    SetByteProc('#', &TBashFountainParser::CommenterProc);
    // A wrapped piece no longer starts with the character that chose its scanner, so these kinds
    // need entries by token kind as well.
    SetTokenProc(tokVariable, &TBashFountainParser::VariableProc);
    SetTokenProc(tokBackQuote, &TBashFountainParser::BackQuotationProc);
    SetTokenProc(tokCommandWord, &TBashFountainParser::CommandWordProc);
    SetTokenProc(tokShellVariable, &TBashFountainParser::ShellVariableWordProc);
}

void TBashFountainParser::ZeroProc() { ZeroOrHex(tokHex); }

// "$HOME" is taken with its whole name, "$?" as two characters, and "$12" as "$1", which leaves
// "2" for the next token. A "$" before anything else, the row's end included, becomes a
// one-character symbol.
void TBashFountainParser::VariableProc() {
    FToken = tokVariable;
    if (FWrapped) {  // the rest of a name cut by wrapping
        SkipAnk();
        return;
    }
    ++FP;  // the "$"
    const unsigned char c = Cur();
    // Taking "$#" as a pair here keeps its "#" from starting a comment as the next token.
    if (c != 0 && std::string_view("!#$*-?@").find(static_cast<char>(c)) != std::string_view::npos) ++FP;
    else if (IsDigit(c)) ++FP;
    else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) SkipAnk();
    else FToken = tokSymbol;
}

void TBashFountainParser::EscapedQuotedText(char quote) {
    // A wrapped row starts inside the text, so it has no opening quote to step over.
    if (!FWrapped) ++FP;  // the opening quote
    while (!AtRowEnd()) {
        // The backslash and quote are passed together, so that quote cannot end the text. Reading
        // FP[1] stays within the row because a backslash is not its closing NUL.
        if (*FP == '\\' && FP[1] == quote) {
            FP += 2;
        } else if (*FP == quote) {
            // One quote ends the text, two in a row do not: "a""b" is a single token. Text with no
            // closing quote runs to the row's end.
            ++FP;
            if (*FP != quote) return;
            ++FP;
        } else {
            StepChar();
        }
    }
}

void TBashFountainParser::DoubleQuotationProc() {
    FToken = tokDoubleQuote;
    EscapedQuotedText('"');
}

void TBashFountainParser::BackQuotationProc() {
    FToken = tokBackQuote;
    EscapedQuotedText('`');
}

// Goes on with a command word cut by wrapping. The piece is scanned by its first byte like any
// other token, then the kind is put back, since InWordList does not look up wrapped pieces.
void TBashFountainParser::CommandWordProc() {
    CallByteProc();
    FToken = tokCommandWord;
}

void TBashFountainParser::ShellVariableWordProc() {
    CallByteProc();
    FToken = tokShellVariable;
}

bool TBashFountainParser::InWordList(const TStringList* list) {
    // A wrapped piece is just part of a word, so comparing it could give a false match or miss the
    // real one.
    if (FWrapped || FToken == tokEol || FToken == tokBracket || FToken == tokComment) return false;
    int index;
    return list->Find(TokenString(), index);
}

bool TBashFountainParser::IsCommandWord() {
    return InWordList(static_cast<TBashFountain*>(FFountain)->CommandWordList());
}

bool TBashFountainParser::IsShellVariableWord() {
    return InWordList(static_cast<TBashFountain*>(FFountain)->ShellVariableWordList());
}

// Keeps the same precedence as TokenToFountainColor: reserved, then command, then shell variable.
// The kind stays as it came in when none of them matches.
void TBashFountainParser::WrappedTokenIsReserveWord(TTokenKind& kind) {
    if (IsReserveWord()) kind = tokReserve;
    else if (IsCommandWord()) kind = tokCommandWord;
    else if (IsShellVariableWord()) kind = tokShellVariable;
}

TFountainColor* TBashFountainParser::TokenToFountainColor() {
    auto* f = static_cast<TBashFountain*>(FFountain);
    if (IsReserveWord()) return f->Reserve();
    if (IsCommandWord()) return f->Command();
    if (IsShellVariableWord()) return f->ShellVariable();
    switch (FToken) {
    case tokBracket: return BracketColor();
    case tokVariable: return f->Variable();
    case tokBackQuote:
    // Serves wrapped pieces, for which the look-up by text above returns false.
    case tokCommandWord: return f->Command();
    case tokShellVariable: return f->ShellVariable();
    default:
        // The colours are passed by position, so their order must stay Symbol, Int, Comment,
        // Reserve, Ank, DBCS, Str.
        return ClassColor(FToken, {f->Symbol(), f->Int(), f->Comment(), f->Reserve(), f->Ank(), f->DBCS(), f->Str()});
    }
}
