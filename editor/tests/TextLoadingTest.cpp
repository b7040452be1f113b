// Loading a text file into the display-row model: line ends of every kind, pairs split between
// read blocks, Ctrl+Z and zero bytes that end the text, wrapping once after the load.
#include <gtest/gtest.h>

#include <string>

#include "ModelClient.h"
#include "TempFolder.h"
#include "editor/EditorScreenStrings.h"
#include "framework/core/MemoryStream.h"

namespace {

// With 8191 bytes in front, a CR has index 8191, the last of the first 8192 bytes, and the LF
// after it is the first byte of the next 8192.
const std::string Line8191 = std::string(8191, 'x');

// An expected row written without an attribute is one that ends in a line break; raEof marks a
// last row that has none.
struct TLoadCase {
    const char* Name;
    std::string Bytes;
    TRowImages Expected;
};

TEST(TextLoading, RowsFromTheBytes) {
    // Texts with a zero byte are built with their length, 9 in both cases, because a plain literal
    // would stop at the zero. The literal after \x1a is split, since the letter c is a hex digit
    // and would be read as part of the escape.
    const std::vector<TLoadCase> cases = {
        {"last line without a break", "a\r\nb", {{"a"}, {"b", raEof}}},
        {"last line with a break", "a\r\nb\r\n", {{"a"}, {"b"}}},
        {"CR, LF and CR LF each end one line", "a\rb\nc\r\n\r\nd", {{"a"}, {"b"}, {"c"}, {""}, {"d", raEof}}},
        {"CR LF split between two blocks is one break", Line8191 + "\r\ny", {{Line8191}, {"y", raEof}}},
        {"a CR that ends a block before a letter", Line8191 + "\ry", {{Line8191}, {"y", raEof}}},
        {"a line across blocks", std::string(20000, 'q') + "\r\n", {{std::string(20000, 'q')}}},
        {"Ctrl+Z ends the text", "a\r\nb\x1a" "c\r\nd", {{"a"}, {"b", raEof}}},
        {"a zero byte ends the text", std::string("a\r\nb\0c\r\nd", 9), {{"a"}, {"b", raEof}}},
        {"a zero byte in a later block", Line8191 + "\r\n" + std::string("ab\0cd\r\nef", 9), {{Line8191}, {"ab", raEof}}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        TEditorScreenStrings model;
        TMemoryStream stream;
        stream.Write(c.Bytes.data(), static_cast<std::int64_t>(c.Bytes.size()));
        // Writing leaves the position behind the last byte, so without this step the load would
        // start at the end of the stream.
        stream.SetPosition(0);
        model.LoadFromStream(stream);
        EXPECT_EQ(Rows(model), c.Expected) << c.Name;
        // The model's count of line ends must agree with its rows: "a\r\nb" has one raCrlf row and
        // one raEof row, which gives 1.
        int lineEnds = 0;
        for (const TRowImage& row : c.Expected) lineEnds += row.Attribute == raCrlf ? 1 : 0;
        EXPECT_EQ(model.CrlfRowCount(), lineEnds) << c.Name;
    }
}

class TextFileLoading : public TempFolderTest {};

TEST_F(TextFileLoading, WrapsOnceRecordsNoUndoAndTellsTheClients) {
    TEditorScreenStrings model;
    TModelClient client;
    model.Reference(&client);
    model.WrapOption()->SetWrapByte(80);
    model.SetWordWrap(true);
    // This edit gives the load something to clear away: an old row, and an undo step that must be
    // gone afterwards. The counter is then set to zero so that it shows the load alone.
    model.UpdateList(0, 0, "old\r\n");
    client.InitViews = 0;
    const std::string sjis = "\x93\xfa\x96\x7b\x8c\xea";  // "日本語"
    model.LoadFromFile(Write("a.txt", std::string(100, 'a') + "\r\n" + sjis + "\r\n"));
    // At 80 columns the 100 letters become a wrapped row of 80 and a row of 20 that carries the
    // line break.
    EXPECT_EQ(Rows(model), (TRowImages{{std::string(80, 'a'), raWrapped}, {std::string(20, 'a'), raCrlf}, {sjis}}));
    EXPECT_FALSE(model.UndoObj()->CanUndo());
    EXPECT_EQ(client.InitViews, 1);
    // A load that fails still empties the model: the three rows of the file before are gone, not
    // kept.
    EXPECT_THROW(model.LoadFromFile(Path("missing.txt")), Exception);
    EXPECT_EQ(model.Count(), 0);
}

}  // namespace

namespace {

// Three routes must end in the same rows: loading with wrap on, setting the text with wrap on, and
// loading unwrapped and then switching wrap on.
TEST(TextLoading, WrappingWhileLoadingOrSettingGivesTheRowsOfARewrap) {
    std::string text;
    const std::string pieces[] = {"abc ", "\x93\xfa\x96\x7b", "\t", "\xb1\xb2", "\x81\x42", "(", "xyz", "\x81\x75"};
    for (int line = 0; line < 200; ++line) {
        for (int i = 0; i < (line * 7) % 60; ++i) text += pieces[(line + i * 3) % 8];
        text += line % 5 == 0 ? "\n" : "\r\n";
    }
    text += "last";
    const auto load = [&text](TEditorScreenStrings& model) {
        TMemoryStream stream;
        stream.Write(text.data(), static_cast<std::int64_t>(text.size()));
        stream.SetPosition(0);
        model.LoadFromStream(stream);
    };
    for (const int width : {20, 37, 80}) {
        TEditorScreenStrings wrapped, set, rewrapped;
        for (TEditorScreenStrings* model : {&wrapped, &set, &rewrapped}) {
            model->WrapOption()->SetWrapByte(width);
            model->WrapOption()->SetLeading(true);
            model->WrapOption()->SetWordBreak(width == 37);
        }
        wrapped.SetWordWrap(true);
        load(wrapped);
        set.SetWordWrap(true);
        set.SetTextStr(text);
        load(rewrapped);
        rewrapped.SetWordWrap(true);
        // There are 200 broken lines and "last", 201 in all, so a larger count proves that some
        // line was wrapped. Wrapped rows and the last row add nothing to the 200 line ends.
        EXPECT_GT(wrapped.Count(), 201) << width;
        EXPECT_EQ(Rows(wrapped), Rows(rewrapped)) << width;
        EXPECT_EQ(Rows(set), Rows(rewrapped)) << width;
        for (const TEditorScreenStrings* model : {&wrapped, &set, &rewrapped}) EXPECT_EQ(model->CrlfRowCount(), 200);
    }
}

}  // namespace

namespace {

// A text the model keeps as it is gives the rows of the same text copied in, short or long,
// with a zero byte ending it; editing afterwards leaves the kept bytes to the rows not edited.
TEST(TextLoading, TakenTextGivesTheRowsOfASetText) {
    const std::string cases[] = {"", "a\r\nb", "a\rb\nc\r\n", std::string("ab\0cd\r\nef", 9),
                                 std::string(40000, 'q') + "\r\n\x93\xfa\x96\x7b\nend",
                                 std::string("x\r\n", 3) + std::string(70000, 'y') + std::string("\0z", 2)};
    for (const std::string& text : cases) {
        TEditorScreenStrings set, taken;
        set.SetTextStr(text);
        taken.TakeText(text);
        EXPECT_EQ(Rows(taken), Rows(set)) << text.size();
        EXPECT_EQ(taken.GetTextStr(), set.GetTextStr()) << text.size();
        // The empty text and the one cut to "ab" stop here: replacing row 0 is a fair check only
        // if another row stays unedited beside it.
        if (taken.Count() < 2) continue;
        taken.UpdateList(0, 1, "new\r\n");
        set.UpdateList(0, 1, "new\r\n");
        EXPECT_EQ(Rows(taken), Rows(set)) << text.size();
    }
}

// The start of the text is copied as the whole text begins: wrapped rows joined, line ends where
// the lines end, none after a last line without one, and never past the room given.
TEST(TextLoading, TheTextsStartIsTheStartOfTheWholeText) {
    const std::string cases[] = {"", "a", "a\r\n\r\nbc\r\n", std::string(50, 'w') + "\r\n\x93\xfa\x96\x7b\r\nend"};
    for (const std::string& text : cases) {
        TEditorScreenStrings model;
        // The 50 letters take rows of 20, 20 and 10, so the copy has to cross two row ends that
        // put no line break into the text.
        model.WrapOption()->SetWrapByte(20);
        model.SetWordWrap(true);
        model.SetTextStr(text);
        const std::string whole = model.GetTextStr();
        // The room runs from nothing to two bytes more than the whole text, so the copy is cut at
        // every byte, also between CR and LF and inside a double-byte character.
        for (std::size_t most = 0; most <= whole.size() + 2; ++most) {
            // One byte more than the room is filled with '#', so that a write just past the end,
            // even of a closing zero, shows up in start[most].
            std::string start(most + 1, '#');
            const std::size_t copied = model.CopyTextStart(start.data(), most);
            EXPECT_EQ(start.substr(0, copied), whole.substr(0, most)) << text << " " << most;
            EXPECT_EQ(start[most], '#') << text << " " << most;
        }
    }
}

}  // namespace
