/*
 * Checks how key macros are recorded, played back and kept as text, without a real window or
 * keyboard. A test subclass of the recorder writes each platform call and status change into one
 * log, so the tests can compare their exact order. Records go in between BeginRec and EndRec, and
 * the list that results is then played with Execute or saved. Two helpers pass the text through
 * memory streams, so most file format tests need no disk. In the log the status appears as a
 * number: 0 is no macro, 1 recording, 2 waiting with a macro, 3 playing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/CustomKeyMacro.h"
#include "editor/KeyMacroText.h"
#include "editor/tests/TempFolder.h"
#include "framework/core/MemoryStream.h"

namespace {

// The defaults stand for a key with no modifiers held, so a case spells out only the values it is
// about. The order is that of the numbers in a saved line.
TKeyMacroData Rec(std::uint32_t msg, std::uint16_t code, std::int32_t keyData = 1, std::uint8_t shift = 0,
                  std::uint8_t ctrl = 0, std::uint8_t alt = 0) {
    return {msg, code, keyData, shift, ctrl, alt};
}

// The recorder with its platform side replaced by a log of what was asked of it.
class TLoggingKeyMacro : public TCustomKeyMacro {
public:
    explicit TLoggingKeyMacro(TComponent* owner = nullptr) : TCustomKeyMacro(owner) {
        SetName("kmTest");
        // The object listens to its own change event, so status changes and platform calls share
        // one log and their order can be checked.
        OnChange = TNotifyEvent::Of<&TLoggingKeyMacro::Changed>(this);
    }
    // The recording has to end here and not in the base destructor: by then this part of the
    // object is gone, and virtual calls would no longer reach the RestoreOriginalWndProc below.
    ~TLoggingKeyMacro() override { EndForDestruction(); }

    // Passes a record to the base's Record, in place of a key message arriving from the system.
    void Type(const TKeyMacroData& data) { Record(data); }

    // The answer HasControl gives. While it is false, BeginRec does nothing.
    bool Control = true;
    std::vector<std::string> Log;
    std::vector<TKeyMacroData> Played;
    // Runs inside PlayRecord, after the record has been added to Played, so a record whose handler
    // cancels or throws still counts as played.
    std::function<void(const TKeyMacroData&)> OnPlay;
    // Makes PlayRecord return false, which ends the playback after the current record.
    bool Quit = false;
    // A second log owned by the test. Log dies with the object, so what the destructor does can be
    // read only here.
    std::vector<std::string>* Outside = nullptr;

protected:
    bool HasControl() const override { return Control; }
    void SetRecordingWndProc() override { Note("hook"); }
    void RestoreOriginalWndProc() override { Note("unhook"); }
    void BeginPlayback() override { Note("save keys"); }
    void EndPlayback() override { Note("restore keys"); }
    bool PlayRecord(const TKeyMacroData& data) override {
        Played.push_back(data);
        if (OnPlay) OnPlay(data);
        return !Quit;
    }
    void ShowInformation(const std::string& text) override { Note("info: " + text); }
    void ShowError(const std::string& text) override { Note("error: " + text); }

private:
    void Note(const std::string& text) {
        Log.push_back(text);
        if (Outside) Outside->push_back(text);
    }
    // Reads the status at the moment of the event, so the number logged is the one already in
    // force when listeners are told.
    void Changed(TObject*) { Note("change " + std::to_string(static_cast<int>(Status()))); }
};

const std::string Aiueo = "\x82\xA0";  // あ

std::string Saved(TCustomKeyMacro& macro) {
    TMemoryStream stream;
    macro.SaveToStream(stream);
    return std::string(stream.Bytes());
}

bool LoadText(TCustomKeyMacro& macro, const std::string& text) {
    TMemoryStream stream;
    stream.WriteOwned(text);
    // Writing leaves the position at the end of the text, and a load from there would find nothing
    // to read.
    stream.SetPosition(0);
    return macro.LoadFromStream(stream);
}

}  // namespace

// Codes are written in decimal, so 0x82A0 becomes 33440 and 0xB1 becomes 177. Character records
// end in a note showing the character, with the high byte of a two-byte code first. A control byte
// is spelled out as # and its number, so 0x0D0A gives #13#10. A key-down record has no note.
TEST(KeyMacroFile, WritesEachRecordExactly) {
    struct Case {
        TKeyMacroData Data;
        std::string Line;
    } cases[] = {
        {Rec(KeyMacroImeChar, 0x82A0, 1), "WM_IME_CHAR: 646, CharCode: 33440, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // " + Aiueo},
        {Rec(KeyMacroKeyDown, 13, 1835009), "CN_KEYDOWN: 48384, CharCode: 13, KeyData: 1835009, Shift: 0, Ctrl: 0, Alt: 0"},
        {Rec(KeyMacroChar, 13, 1835009), "CN_CHAR: 48386, CharCode: 13, KeyData: 1835009, Shift: 0, Ctrl: 0, Alt: 0 // #13"},
        {Rec(KeyMacroChar, 'A', 1966081, 129, 0, 1), "CN_CHAR: 48386, CharCode: 65, KeyData: 1966081, Shift: 129, Ctrl: 0, Alt: 1 // A"},
        {Rec(KeyMacroChar, 0xB1, -1073479679, 0, 128), "CN_CHAR: 48386, CharCode: 177, KeyData: -1073479679, Shift: 0, Ctrl: 128, Alt: 0 // \xB1"},
        {Rec(KeyMacroChar, '\'', 1), "CN_CHAR: 48386, CharCode: 39, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // '"},
        // Not a character any input method makes, but the line must stay one line.
        {Rec(KeyMacroImeChar, 0x0D0A), "WM_IME_CHAR: 646, CharCode: 3338, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // #13#10"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyMacroLine(c.Data), c.Line);

    TKeyMacroDataList list;
    list.Add(cases[1].Data);
    list.Add(cases[2].Data);
    // Each line ends in a line break, the last one too.
    EXPECT_EQ(KeyMacroText(list), cases[1].Line + "\r\n" + cases[2].Line + "\r\n");
}

TEST(KeyMacroFile, SaveLoadSaveIsByteIdentical) {
    TLoggingKeyMacro macro;
    macro.BeginRec();
    // The characters are chosen for their notes: a slash after the comment slashes, a lone quote,
    // and a digit that would be one number too many if the note were read.
    for (const auto& data : {Rec(KeyMacroImeChar, 0x82A0), Rec(KeyMacroKeyDown, 13, 1835009),
                             Rec(KeyMacroChar, 13, 1835009), Rec(KeyMacroChar, '/', -1, 129, 128, 1),
                             Rec(KeyMacroChar, '\''), Rec(KeyMacroChar, '7'), Rec(KeyMacroImeChar, 0x0D0A)})
        macro.Type(data);
    macro.EndRec();
    const std::string first = Saved(macro);

    TLoggingKeyMacro loaded;
    ASSERT_TRUE(LoadText(loaded, first));
    // Loading alone makes the macro ready to play; no recording has to come first.
    EXPECT_EQ(loaded.Status(), TKeyMacroStatus::msWaiting);
    EXPECT_EQ(loaded.MacroData().All(), macro.MacroData().All());
    EXPECT_EQ(Saved(loaded), first);
}

TEST(KeyMacroFile, ReadsNumbersNotWordsOrComments) {
    TKeyMacroDataList list;
    ReadKeyMacroText("\r\n  CN_CHAR: 48386, CharCode: 65, KeyData: -3, Shift: 1, Ctrl: 2, Alt: 3, 99 // 12345\n"
                     "x1 48384 y 13 1.5 0 0 0 0 'open\r"
                     "// a note alone\n"
                     "646 33440 1 0 0 0",
                     list);
    ASSERT_EQ(list.Count(), 3);
    // The first six whole numbers make the record. The 99 after them is ignored, and so is the
    // 12345 in the note.
    EXPECT_EQ(list.Items(0), Rec(KeyMacroChar, 65, -3, 1, 2, 3));
    // "x1" and "y" are words and "1.5" is not a whole number, so all three are passed over. The
    // numbers left are 48384, 13 and four zeros, which is why KeyData is 0 and not 1. The unclosed
    // quote reaches only to the end of its line.
    EXPECT_EQ(list.Items(1), Rec(KeyMacroKeyDown, 13, 0, 0, 0, 0));
    // The labels are optional, and the last line needs no line break. The line that holds only a
    // note made no record.
    EXPECT_EQ(list.Items(2), Rec(KeyMacroImeChar, 33440, 1, 0, 0, 0));
}

class KeyMacroLoadFailure : public TempFolderTest {};

TEST_F(KeyMacroLoadFailure, LeavesNothingAndSaysSo) {
    const std::string good = "CN_CHAR: 48386, CharCode: 65, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // A\r\n";
    // The range cases go one past what a field holds: 65536 for a 16-bit code, 2147483648 and
    // -2147483649 for signed 32-bit key data, 256 and -1 for a byte. Most texts begin with a good
    // line, so records already read before the error have to be thrown away too.
    const std::string bad[] = {
        good + "CN_CHAR: 48386, CharCode: 65, KeyData: 1, Shift: 0, Ctrl: 0 // A\r\n" + good,  // short middle line
        good + good + "CN_CHAR: 48386, CharCode: 65, KeyData: 1, Shift: 0, Ctrl: 0",          // short last line
        good + "CN_CHAR: 48386, CharCode: 65536, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0\r\n",
        good + "CN_CHAR: 48386, CharCode: 65, KeyData: 2147483648, Shift: 0, Ctrl: 0, Alt: 0\r\n",
        good + "CN_CHAR: 48386, CharCode: 65, KeyData: -2147483649, Shift: 0, Ctrl: 0, Alt: 0\r\n",
        good + "CN_CHAR: 48386, CharCode: 65, KeyData: 1, Shift: 256, Ctrl: 0, Alt: 0\r\n",
        good + "CN_CHAR: 48386, CharCode: 65, KeyData: 1, Shift: 0, Ctrl: -1, Alt: 0\r\n",
        good + "CN_CHAR: 48386, CharCode: 65, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 99999999999999999999999\r\n",
        good + "WM_KEYDOWN: 256, CharCode: 65, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0\r\n",  // another message
        good + "WM_SETTEXT: 12, CharCode: 0, KeyData: 4096, Shift: 0, Ctrl: 0, Alt: 0\r\n",
        good + "CN_CHAR: 48386, CharCode: x65, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0\r\n",  // digits inside a word
        "garbage\r\n",
    };
    for (const std::string& text : bad) {
        TLoggingKeyMacro macro;
        macro.SetShowDialog(true);
        // A valid macro is loaded first, so the checks below also show that a failed load does not
        // leave the old one in place.
        ASSERT_TRUE(LoadText(macro, good));
        macro.Log.clear();
        EXPECT_FALSE(LoadText(macro, text)) << text;
        EXPECT_EQ(macro.Status(), TKeyMacroStatus::msNone) << text;
        EXPECT_EQ(macro.MacroData().Count(), 0) << text;
        ASSERT_FALSE(macro.Log.empty());
        // The error text comes after the status change and ends with the component's name, set in
        // the constructor.
        EXPECT_EQ(macro.Log.back(), "error: Invalid data loaded.kmTest") << text;
    }

    // Without SetShowDialog(true) a failed load only returns false and reports the change to
    // status 0.
    TLoggingKeyMacro quiet;
    EXPECT_FALSE(quiet.LoadFromFile(Path("missing.key")));
    EXPECT_EQ(quiet.Log, (std::vector<std::string>{"change 0"}));
}

TEST_F(KeyMacroLoadFailure, FilesRoundTripAndAFailedSaveKeepsTheOldFile) {
    TLoggingKeyMacro macro;
    macro.BeginRec();
    macro.Type(Rec(KeyMacroImeChar, 0x82A0));
    macro.EndRec();
    macro.SaveToFile(Path("a.key"));
    EXPECT_EQ(Read("a.key"), "WM_IME_CHAR: 646, CharCode: 33440, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // " + Aiueo + "\r\n");

    TLoggingKeyMacro loaded;
    ASSERT_TRUE(loaded.LoadFromFile(Path("a.key")));
    EXPECT_EQ(loaded.MacroData().All(), macro.MacroData().All());

    // The target is a folder: nothing can replace it, and nothing in it is harmed.
    std::filesystem::create_directories(FFolder / "dir.key");
    Write("dir.key/inside.txt", "keep");
    EXPECT_THROW(macro.SaveToFile(Path("dir.key")), Exception);
    EXPECT_EQ(Read("dir.key/inside.txt"), "keep");
}

TEST(KeyMacroRecording, DropsTheEchoOfEachInputMethodCharacter) {
    TKeyMacroDataList list;
    list.Add(Rec(KeyMacroImeChar, 0x82A0));
    list.Add(Rec(KeyMacroChar, 0x82));  // the echo: dropped
    list.Add(Rec(KeyMacroChar, 'a'));   // typed after it: kept
    // Echoes are counted, not matched by value. One input method character is waiting for one
    // echo, and 0x82 used that up, so "a" is kept.
    list.Add(Rec(KeyMacroImeChar, 0x82A2));
    list.Add(Rec(KeyMacroImeChar, 0x82A4));
    // Two echoes are still due here. A key-down record passes without using one up, then the
    // characters 1 and 2 are dropped for them, and "c" is the first to be kept.
    list.Add(Rec(KeyMacroKeyDown, 'B'));
    list.Add(Rec(KeyMacroChar, 1));
    list.Add(Rec(KeyMacroChar, 2));
    list.Add(Rec(KeyMacroChar, 'c'));
    std::vector<TKeyMacroData> expected = {Rec(KeyMacroImeChar, 0x82A0), Rec(KeyMacroChar, 'a'),
                                           Rec(KeyMacroImeChar, 0x82A2), Rec(KeyMacroImeChar, 0x82A4),
                                           Rec(KeyMacroKeyDown, 'B'), Rec(KeyMacroChar, 'c')};
    EXPECT_EQ(list.All(), expected);

    // A recording thrown away takes its awaited echo with it.
    list.Add(Rec(KeyMacroImeChar, 0x82A0));
    list.Clear();
    list.Add(Rec(KeyMacroChar, 'd'));
    EXPECT_EQ(list.All(), std::vector<TKeyMacroData>{Rec(KeyMacroChar, 'd')});
}

TEST(KeyMacroStatus, MovesAndTellsEveryChange) {
    TLoggingKeyMacro macro;
    using L = std::vector<std::string>;
    macro.EndRec();
    macro.CancelRec();
    macro.Execute();
    macro.CancelExe();
    EXPECT_EQ(macro.Log, L{}) << "operations that do not fit the status are ignored";

    macro.BeginRec();
    // The second call finds a recording already running and adds nothing to the log.
    macro.BeginRec();
    macro.Type(Rec(KeyMacroChar, 'a'));
    macro.EndRec();
    // Listeners hear of the new status before the hook is set, and again before it is removed.
    EXPECT_EQ(macro.Log, (L{"change 1", "hook", "change 2", "unhook"}));

    macro.Log.clear();
    macro.Execute();
    // Playback encloses its status changes in the opposite way: the keys are saved before status 3
    // is announced and restored before status 2 is.
    EXPECT_EQ(macro.Log, (L{"save keys", "change 3", "restore keys", "change 2"}));
    EXPECT_EQ(macro.Played, std::vector<TKeyMacroData>{Rec(KeyMacroChar, 'a')});

    macro.Log.clear();
    macro.BeginRec();
    macro.CancelRec();
    // Cancelling first ends the recording in the normal way, passing through status 2 and removing
    // the hook, and then drops the records and goes to 0.
    EXPECT_EQ(macro.Log, (L{"change 1", "hook", "change 2", "unhook", "change 0"}));
    EXPECT_EQ(macro.MacroData().Count(), 0);
    macro.Log.clear();
    macro.Execute();
    EXPECT_EQ(macro.Log, L{}) << "nothing to play";

    macro.BeginRec();
    macro.Log.clear();
    // Clearing during a recording takes the same path as a cancel, so the hook does not stay
    // behind.
    macro.Clear();
    EXPECT_EQ(macro.Log, (L{"change 2", "unhook", "change 0"}));

    macro.Control = false;
    macro.Log.clear();
    macro.BeginRec();
    EXPECT_EQ(macro.Log, L{}) << "no control to record from";
}

TEST(KeyMacroStatus, PlaybackStopsOnCancelAndComesBackFromErrors) {
    TLoggingKeyMacro macro;
    macro.SetShowDialog(true);
    macro.BeginRec();
    for (char c : std::string("abc")) macro.Type(Rec(KeyMacroChar, static_cast<std::uint16_t>(c)));
    macro.EndRec();

    macro.OnPlay = [&](const TKeyMacroData& data) {
        // CancelExe is called from inside the playback and only changes the status. Execute sees
        // that after "b" returns, so "c" is not played.
        if (data.CharCode == 'b') macro.CancelExe();
    };
    macro.Log.clear();
    macro.Execute();
    EXPECT_EQ(macro.Played.size(), 2u);
    // Status 2 is reported twice: once by the cancel itself, and once when Execute finishes after
    // restoring the keys.
    EXPECT_EQ(macro.Log, (std::vector<std::string>{"save keys", "change 3", "change 2", "info: Cancel Execute kmTest",
                                                   "restore keys", "change 2"}));

    macro.Played.clear();
    macro.OnPlay = [](const TKeyMacroData& data) {
        if (data.CharCode == 'a') throw std::runtime_error("handler failed");
    };
    macro.Log.clear();
    // The exception reaches the caller, but only after the keys are restored and the status is
    // back to waiting, so the macro can be played again.
    EXPECT_THROW(macro.Execute(), std::runtime_error);
    EXPECT_EQ(macro.Status(), TKeyMacroStatus::msWaiting);
    EXPECT_EQ(macro.Log.back(), "change 2");
    EXPECT_EQ(macro.Log[macro.Log.size() - 2], "restore keys");

    // A quit taken off the queue stops the playback without a word.
    macro.OnPlay = nullptr;
    macro.Quit = true;
    macro.Played.clear();
    macro.Log.clear();
    macro.Execute();
    EXPECT_EQ(macro.Played.size(), 1u);
    // Dialogs are still switched on here, yet no info line appears, unlike after a cancel.
    EXPECT_EQ(macro.Log, (std::vector<std::string>{"save keys", "change 3", "restore keys", "change 2"}));
}

TEST(KeyMacroStatus, DestructionEndsTheRecordingWithoutTelling) {
    std::vector<std::string> log;
    // Created with new so that the test decides when the destructor runs and can read the outside
    // log afterwards.
    auto* macro = new TLoggingKeyMacro;
    macro->Outside = &log;
    macro->BeginRec();
    // Drops the entries made by BeginRec, so what remains comes from the destructor alone: the
    // hook is removed, but no status change is reported.
    log.clear();
    delete macro;
    EXPECT_EQ(log, std::vector<std::string>{"unhook"});
}
