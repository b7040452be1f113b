/*
 * Holds the settings side of Ruby colouring: colours, reserved words, user keywords and two
 * options, which TRubyFountainParser reads. A changed option travels from the config's setter
 * through Changed and OnChange to NotifyEditors, which tells the editors. The user keyword list is
 * put under watch by the fountain, and the parser compares a word list version to learn when its
 * own copies are stale. The constructor order matters, because the config and the user list are
 * created after the defaults.
 */
#include "editor/fountains/RubyFountain.h"

#include "editor/fountains/RubyFountainParser.h"
#include "framework/core/Properties.h"

namespace {
constexpr TTypeInfo StringListType = ClassTypeInfo("TStringList", &TStringList::StaticClass);
}

const TClassInfo& TRubyFountainConfig::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRubyFountainConfig::OneLineString, &TRubyFountainConfig::SetOneLineString>("OneLineString",
                                                                                              TypeInfos::Boolean, 0),
        Property<&TRubyFountainConfig::OneLineRegexp, &TRubyFountainConfig::SetOneLineRegexp>("OneLineRegexp",
                                                                                              TypeInfos::Boolean, 0),
    };
    static const TClassInfo info =
        ClassInfoOf<TRubyFountainConfig>("TRubyFountainConfig", &TNotifyPersistent::StaticClass(), props);
    return info;
}

void TRubyFountainConfig::SetOneLineString(bool value) {
    // An equal value returns early, so setting an option to what it already is does not disturb
    // the editors.
    if (FOneLineString == value) return;
    FOneLineString = value;
    Changed();
}

void TRubyFountainConfig::SetOneLineRegexp(bool value) {
    if (FOneLineRegexp == value) return;
    FOneLineRegexp = value;
    Changed();
}

// A source of another type, or null, fails the cast and is left to the base class. Otherwise the
// fields are copied directly and not through the setters, so that two differing options cause one
// Changed call instead of two.
void TRubyFountainConfig::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TRubyFountainConfig*>(source);
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    FOneLineString = other->FOneLineString;
    FOneLineRegexp = other->FOneLineRegexp;
    Changed();
}

const TClassInfo& TRubyFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRubyFountain::UserKeyWordList, &TRubyFountain::SetUserKeyWordList>("UserKeyWordList", StringListType),
        Property<&TRubyFountain::Ank, &TRubyFountain::SetAnk>("Ank", TypeInfos::FountainColor),
        Property<&TRubyFountain::Comment, &TRubyFountain::SetComment>("Comment", TypeInfos::FountainColor),
        Property<&TRubyFountain::Int, &TRubyFountain::SetInt>("Int", TypeInfos::FountainColor),
        Property<&TRubyFountain::Str, &TRubyFountain::SetStr>("Str", TypeInfos::FountainColor),
        Property<&TRubyFountain::Symbol, &TRubyFountain::SetSymbol>("Symbol", TypeInfos::FountainColor),
        Property<&TRubyFountain::GlobalVar, &TRubyFountain::SetGlobalVar>("GlobalVar", TypeInfos::FountainColor),
        Property<&TRubyFountain::InstanceVar, &TRubyFountain::SetInstanceVar>("InstanceVar", TypeInfos::FountainColor),
        Property<&TRubyFountain::ClassVar, &TRubyFountain::SetClassVar>("ClassVar", TypeInfos::FountainColor),
        Property<&TRubyFountain::Constant, &TRubyFountain::SetConstant>("Constant", TypeInfos::FountainColor),
        Property<&TRubyFountain::RubySymbol, &TRubyFountain::SetRubySymbol>("RubySymbol", TypeInfos::FountainColor),
        Property<&TRubyFountain::Regexp, &TRubyFountain::SetRegexp>("Regexp", TypeInfos::FountainColor),
        Property<&TRubyFountain::Definition, &TRubyFountain::SetDefinition>("Definition", TypeInfos::FountainColor),
        Property<&TRubyFountain::UserKeyWord, &TRubyFountain::SetUserKeyWord>("UserKeyWord", TypeInfos::FountainColor),
    };
    static const TClassInfo info = ClassInfoOf<TRubyFountain>("TRubyFountain", &TFountain::StaticClass(), props);
    return info;
}

TRubyFountain::TRubyFountain(TComponent* owner) : TFountain(owner) {
    // FConfig and FUserKeyWordList are still null during this call, so an override reached from it
    // must not use them.
    InitDefaults();
    FConfig = std::make_unique<TRubyFountainConfig>();
    FConfig->OnChange = TNotifyEvent::Of<&TRubyFountain::NotifyEditors>(this);
    FUserKeyWordList = std::make_unique<TStringList>();
    FUserKeyWordList->SetDuplicates(dupAccept);
    // Sorted order serves the halving search in the parser's FindStrictly; accepting duplicates
    // keeps a repeated entry from being refused.
    FUserKeyWordList->SetSorted(true);
    WatchWordList(FUserKeyWordList.get());
    // Comes last, when the list exists, has its sorting rules and is being watched.
    InitUserKeyWordList();
}

TRubyFountain::~TRubyFountain() = default;

void TRubyFountain::NotifyEditors(TObject*) {
    // The pair encloses no change of its own: closing the update is what sends the notice.
    NotifyEventList()->BeginUpdate();
    NotifyEventList()->EndUpdate();
}

void TRubyFountain::CreateFountainColors() {
    // A new colour in the header needs an entry here as well, or its field stays without an object
    // from this method.
    for (auto* color : {&FAnk, &FComment, &FInt, &FStr, &FSymbol, &FGlobalVar, &FInstanceVar, &FClassVar, &FConstant,
                        &FRubySymbol, &FRegexp, &FDefinition, &FUserKeyWord})
        *color = CreateFountainColor();
}

TClass TRubyFountain::GetParserClass() { return &TRubyFountainParser::StaticClass(); }

void TRubyFountain::InitFileExtList() {
    for (const char* ext : {".rb", ".wrb", ".cgi"}) FileExtList()->Add(ext);
}

// Kept in this order, unsorted, each small-letter word before the same word in capitals: the
// parser scans the list in order and finds words by a case-sensitive search.
void TRubyFountain::InitReserveWordList() {
    // Both settings must come before the words are added. A sorted list would move the entries out
    // of the order written below, and accepting duplicates lets "begin" and "BEGIN" stand side by
    // side whatever the list thinks of case.
    ReserveWordList()->SetSorted(false);
    ReserveWordList()->SetDuplicates(dupAccept);
    AddReserveWords({"alias", "and",    "begin",  "BEGIN", "break", "case",   "class",  "def",    "defined", "do",
                     "else",  "elsif",  "end",    "END",   "ensure", "false", "for",    "if",     "in",      "module",
                     "next",  "nil",    "not",    "or",    "redo",  "rescue", "retry",  "return", "self",    "super",
                     "then",  "true",   "undef",  "unless", "until", "when",  "while",  "yield"});
}
