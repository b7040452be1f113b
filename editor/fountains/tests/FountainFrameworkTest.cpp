/*
 * Checks what the fountains share whatever their language: colours and brackets that report their
 * changes, the reserved word list, the walk over all colours of a fountain, the conditions for
 * making a parser, and storage in INI files. A change in a colour or bracket travels up to its
 * fountain, which then calls the events in its NotifyEventList with itself as sender; the
 * Listening helper counts those calls. The storage tests write a changed fountain, read it into a
 * fresh one and compare the stored lines of both.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "editor/fountains/BashFountain.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/DelphiFountain.h"
#include "editor/fountains/EditorFountain.h"
#include "editor/fountains/HTMLFountain.h"
#include "editor/fountains/IBFountain.h"
#include "editor/fountains/JavaFountain.h"
#include "editor/fountains/RubyFountain.h"
#include "editor/fountains/TextFountain.h"
#include "editor/fountains/XMLFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"
#include "framework/core/AbstractError.h"
#include "framework/core/IniFiles.h"
#include "framework/core/Properties.h"

namespace {

// Counts the notifications a fountain sends to the editors listening to it.
class TListener : public TObject {
public:
    void ViewChanged(TObject* sender) {
        ++Count;
        Sender = sender;
    }
    // Builds the event anew on each call. Remove can still find the one that Add was given because
    // both name the same method and object.
    TNotifyEvent Event() { return TNotifyEvent::Of<&TListener::ViewChanged>(this); }
    int Count = 0;
    TObject* Sender = nullptr;
};

// Registers its listener for as long as it lives. Declare it after the fountain, so that it is
// destroyed first and can still take its event off the list. Do not copy it: the copy's listener
// would never have been added.
struct Listening {
    explicit Listening(TFountain& fountain) : Fountain(fountain) { fountain.NotifyEventList()->Add(Listener.Event()); }
    ~Listening() { Fountain.NotifyEventList()->Remove(Listener.Event()); }
    TFountain& Fountain;
    TListener Listener;
};

}  // namespace

TEST(FountainColor, SettersNotifyOnlyOnChangeAndReachEveryListener) {
    TCppFountain fountain(nullptr);
    Listening a(fountain), b(fountain);
    TFountainColor* comment = NamedColor(fountain, "Comment");

    // clNone and the empty style are what the colour already has, so neither call is a change and
    // nobody is told.
    comment->SetBkColor(clNone);
    comment->SetStyle({});
    EXPECT_EQ(a.Listener.Count, 0);

    comment->SetBkColor(clYellow);
    EXPECT_EQ(a.Listener.Count, 1);
    EXPECT_EQ(b.Listener.Count, 1);
    // The sender is the fountain, not the colour that was changed.
    EXPECT_EQ(a.Listener.Sender, &fountain);

    TFountainColor other;
    other.SetColor(clRed);
    other.SetStyle({TFontStyle::fsBold});
    fountain.SetReserve(&other);  // assigning copies all three fields and notifies once
    EXPECT_EQ(a.Listener.Count, 2);
    // Equal in value but not the same object: the fountain keeps its own colour, and the local one
    // may go away.
    EXPECT_TRUE(*fountain.Reserve() == other);
    EXPECT_NE(fountain.Reserve(), &other);

    TStringList unrelated;
    // A source of an unrelated class is refused with an exception.
    EXPECT_THROW(comment->Assign(&unrelated), Exception);
}

TEST(FountainBrackets, AssignNotifiesOnceAndTheFifteenthPairIsRefused) {
    TCppFountain fountain(nullptr);
    Listening listening(fountain);

    // This collection belongs to no fountain, so filling it does not reach the listener.
    TFountainBracketCollection three;
    for (const char* left : {"(", "[", "{"}) {
        TFountainBracketItem* item = three.Add();
        item->LeftBracket = left;
        item->RightBracket = ")";
        item->ItemColor()->SetColor(clGreen);
    }
    fountain.SetBrackets(&three);
    // Three pairs, each with two texts and a colour, replace the default one under a single
    // notification.
    EXPECT_EQ(listening.Listener.Count, 1);
    ASSERT_EQ(fountain.Brackets()->Count(), 3);
    EXPECT_EQ(fountain.Brackets()->BracketItems(2)->LeftBracket, "{");
    EXPECT_EQ(fountain.Brackets()->BracketItems(2)->ItemColor()->Color(), clGreen);

    // A bracket's colour reports through its collection to the editors.
    fountain.Brackets()->BracketItems(0)->ItemColor()->SetBkColor(clAqua);
    EXPECT_EQ(listening.Listener.Count, 2);

    TFountainBracketCollection full;
    for (int i = 0; i < TFountainBracketCollection::MaxBrackets; ++i) full.Add();
    // Written out instead of using EXPECT_THROW because the message is checked too. The refused
    // call must leave the count at 14.
    try {
        full.Add();
        FAIL() << "a fifteenth pair was added";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TFountainBracketCollection\r\nYou can not add item over 14");
    }
    EXPECT_EQ(full.Count(), 14);

    TFountainBracketCollection fifteen;
    for (int i = 0; i < 14; ++i) fifteen.Add();
    // Naming the base class goes round the limit check in the bracket collection's own Add, which
    // is how a source with 15 pairs can be made at all.
    fifteen.TCollection::Add();  // more than the row state can carry
    EXPECT_THROW(fountain.SetBrackets(&fifteen), Exception);
    // The copy stops at the fifteenth pair, so the fountain holds the 14 taken before the
    // exception instead of its earlier three.
    EXPECT_EQ(fountain.Brackets()->Count(), 14);
    // The update bracket must be closed even when the copy throws; a count left above zero would
    // hold back every later change notification of this collection.
    EXPECT_EQ(fountain.Brackets()->UpdateCount(), 0);
}

TEST(FountainWords, TheListIgnoresCaseAndReplacingItNotifiesOnce) {
    TCppFountain fountain(nullptr);
    // A parser made before the list changes, as one painting pass keeps it, sees every change.
    auto parser = fountain.CreateParser();
    // Parses the same row again with the same parser and notes for each token whether the list
    // holds it. The row holds "BEGIN" and the longer "begins", so a match on the first letters
    // alone would show up.
    auto reserved = [&parser] {
        std::vector<bool> words;
        parser->NewData("BEGIN begins", {});
        while (parser->NextToken() != tokEol) words.push_back(parser->IsReserveWord());
        return words;
    };
    EXPECT_EQ(reserved(), (std::vector<bool>{false, false}));

    Listening listening(fountain);
    TStringList words;
    words.Add("Begin");
    words.Add("begin");
    fountain.SetReserveWordList(&words);
    EXPECT_EQ(listening.Listener.Count, 1);
    EXPECT_EQ(listening.Listener.Sender, &fountain);
    // "Begin" and "begin" count as the same word, so one is kept.
    EXPECT_EQ(fountain.ReserveWordList()->Count(), 1);

    EXPECT_EQ(reserved(), (std::vector<bool>{true, false}));
    parser->NewData("BEGIN", {});
    parser->NextToken();
    EXPECT_EQ(parser->TokenToFountainColor(), fountain.Reserve());

    // Also a word added while the list is being updated.
    fountain.ReserveWordList()->BeginUpdate();
    // The notification is held back until EndUpdate, yet the parser must already find the new
    // word.
    fountain.ReserveWordList()->Add("BEGINS");
    EXPECT_EQ(reserved(), (std::vector<bool>{true, true}));
    fountain.ReserveWordList()->EndUpdate();
}

TEST(FountainColorWalk, ItalicAndSameColorReachBracketColoursToo) {
    TCppFountain fountain(nullptr);
    EXPECT_FALSE(fountain.HasItalicFontStyle(&fountain));
    fountain.Brackets()->BracketItems(0)->ItemColor()->SetStyle({TFontStyle::fsItalic});
    EXPECT_TRUE(fountain.HasItalicFontStyle(&fountain));

    NamedColor(fountain, "Str")->SetColor(clRed);
    NamedColor(fountain, "Str")->SetStyle({TFontStyle::fsBold});
    TFountainColor background;
    background.SetBkColor(clYellow);
    // Only the background is copied. The red and bold set on Str just above must survive, which is
    // checked at the end.
    fountain.SameFountainColor(&fountain, &background, {TFountainColorOperation::coBkColor});
    for (const char* name : {"Reserve", "Ank", "Comment", "DBCS", "Int", "Str", "Symbol", "PreProcessor"})
        EXPECT_EQ(NamedColor(fountain, name)->BkColor(), clYellow) << name;
    EXPECT_EQ(fountain.Brackets()->BracketItems(0)->ItemColor()->BkColor(), clYellow);
    EXPECT_EQ(NamedColor(fountain, "Str")->Color(), clRed);
    EXPECT_EQ(NamedColor(fountain, "Str")->Style(), TFontStyles({TFontStyle::fsBold}));
}

TEST(FountainParser, NeedsAFountainAndALanguage) {
    try {
        // The constructor must throw; FAIL is reached only if a parser without a fountain is
        // accepted.
        TCppFountainParser parser(nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TFountainParser.Create need instance of TFountain");
    }
    // The base class names no parser class of its own, so asking it for a parser is an abstract
    // error.
    TFountain plain(nullptr);
    EXPECT_THROW(plain.CreateParser(), EAbstractError);
}

TEST(FountainParser, ABracketIndexNoLongerInTheCollectionGivesTheRowNoTokens) {
    TCppFountain fountain(nullptr);
    TRowAttributeData state;
    // The index may come from a state saved before brackets were removed. Five lies beyond the
    // collection, and the parser must give an empty row instead of reaching for that item.
    state.BracketIndex = 5;
    EXPECT_TRUE(Tokens(fountain, "int a;", state).empty());
    // Here the index is valid but the pair has no right text to search for, and the row again
    // gives no tokens.
    fountain.Brackets()->BracketItems(0)->RightBracket.clear();
    state.BracketIndex = 0;
    EXPECT_TRUE(Tokens(fountain, "int a;", state).empty());
}

namespace {

// The path depends only on the name, so tests using the same name share a file and must not run at
// the same time.
std::string TempIni(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("tess_fountain_") + name + ".ini")).string();
}

// The INI lines a fountain is stored as.
std::string StoredLines(TFountain& fountain, const std::string& file, const char* ident) {
    // Writes first, as the INI object below reads the file when it is created.
    fountain.WriteIni(file, "FOUNTAIN", ident);
    TStringList lines;
    TMemIniFile ini(file);
    ini.ReadSectionValues("FOUNTAIN", lines);
    std::string text;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = lines[i];
        // Cuts the ident off the front, so that lines stored under "A" and under "B" can be
        // compared. Neither ident may be the beginning of the other, or lines of both would be
        // mixed.
        if (line.rfind(ident, 0) == 0) text += line.substr(std::string(ident).size()) + "\n";
    }
    return text;
}

// Changes a colour, the brackets and both lists of a fountain of class F, stores it, and expects a
// fresh F to hold the same after reading. F needs a constructor taking an owner and a colour named
// Reserve.
template <class F>
void ExpectStoredAndReadBackEqual() {
    const std::string file = TempIni(F::StaticClass().Name);
    // A file left by a run that broke off could otherwise supply values that this run never wrote.
    std::filesystem::remove(file);
    F original(nullptr);
    NamedColor(original, "Reserve")->SetColor(clNavy);
    NamedColor(original, "Reserve")->SetStyle({TFontStyle::fsBold, TFontStyle::fsUnderline});
    original.Brackets()->Clear();
    TFountainBracketItem* bracket = original.Brackets()->Add();
    bracket->LeftBracket = "<<";
    bracket->RightBracket = ">>";
    bracket->ItemColor()->SetBkColor(clSilver);
    TStringList words;
    words.SetText("zeta\r\nalpha\r\n");
    original.SetReserveWordList(&words);
    TStringList extensions;
    extensions.SetText(".one\r\n");
    original.SetFileExtList(&extensions);

    // Starts with the defaults of F, so a value that is not read back shows up as a difference.
    F restored(nullptr);
    original.WriteIni(file, "FOUNTAIN", "A");
    restored.ReadIni(file, "FOUNTAIN", "A");
    // The two calls write to the same file under different idents, so it does not matter which of
    // them is evaluated first.
    EXPECT_EQ(StoredLines(restored, file, "B"), StoredLines(original, file, "A")) << F::StaticClass().Name;
    EXPECT_EQ(restored.Brackets()->Count(), 1);
    EXPECT_EQ(restored.Brackets()->BracketItems(0)->ItemColor()->BkColor(), clSilver);
    EXPECT_EQ(restored.ReserveWordList()->Count(), 2);  // the stored list replaces the default one whole
    EXPECT_TRUE(restored.HasExt(".ONE"));
    EXPECT_EQ(restored.FileExtList()->Count(), 1);
    std::filesystem::remove(file);
}

}  // namespace

// A new fountain class has to be added to this list to be covered.
TEST(FountainStorage, EveryFountainIsStoredInAnIniFileAndReadBackEqual) {
    ExpectStoredAndReadBackEqual<TTextFountain>();
    ExpectStoredAndReadBackEqual<TCppFountain>();
    ExpectStoredAndReadBackEqual<TJavaFountain>();
    ExpectStoredAndReadBackEqual<TBashFountain>();
    ExpectStoredAndReadBackEqual<TIBFountain>();
    ExpectStoredAndReadBackEqual<TXMLFountain>();
    ExpectStoredAndReadBackEqual<THTMLFountain>();
    ExpectStoredAndReadBackEqual<TRubyFountain>();
    ExpectStoredAndReadBackEqual<TDelphiFountain>();
    ExpectStoredAndReadBackEqual<TEditorFountain>();
}

TEST(FountainStorage, LanguageOptionsAndWordListsTravelToo) {
    const std::string file = TempIni("options");
    std::filesystem::remove(file);
    TEditorFountain editor(nullptr);
    editor.Commenter = "//";
    editor.Quotation = "\"";
    editor.Url = true;
    editor.Colors()->Select()->SetBkColor(clRed);
    // Both fountains of this test go into one file and one section, kept apart by the idents
    // EDITOR and BASH.
    editor.WriteIni(file, "FOUNTAIN", "EDITOR");
    TEditorFountain editorBack(nullptr);
    editorBack.ReadIni(file, "FOUNTAIN", "EDITOR");
    EXPECT_EQ(editorBack.Commenter, "//");
    EXPECT_EQ(editorBack.Quotation, "\"");
    EXPECT_TRUE(editorBack.Url);
    EXPECT_FALSE(editorBack.Mail);
    EXPECT_EQ(editorBack.Colors()->Select()->BkColor(), clRed);

    TBashFountain bash(nullptr);
    bash.CommandWordList()->Add("mycommand");
    bash.WriteIni(file, "FOUNTAIN", "BASH");
    TBashFountain bashBack(nullptr);
    bashBack.ReadIni(file, "FOUNTAIN", "BASH");
    // The 50 default commands and the added one; the shell variables were not touched and keep
    // their 66.
    EXPECT_EQ(bashBack.CommandWordList()->Count(), 51);
    EXPECT_EQ(bashBack.ShellVariableWordList()->Count(), 66);
    std::filesystem::remove(file);
}
