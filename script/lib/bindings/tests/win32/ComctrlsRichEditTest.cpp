/*
 * Works a rich edit control from scripts and checks what reaches the window: character and
 * paragraph formats, searches, selected text, files and printing. The fixture places controls on a
 * form and hands them to scripts by name; the tests then ask the window itself through EM_
 * messages, read the saved files or look through the calls a recording spooler collected. A
 * converter class defined here stands behind one file extension, to show which files pass through
 * it.
 */
#include "framework/ui/WinApi.h"

#include <richedit.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ListErrors.h"
#include "framework/core/Format.h"
#include "framework/ui/Printer.h"
#include "framework/ui/RichEdit.h"
#include "framework/ui/Screen.h"
#include "framework/ui/tests/RecordingSpooler.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/host/DefinitionList.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

// A converter that writes and reads letters in capitals, for the extension it is registered for.
class TShoutingConversion : public TConversion {
    TESS_CLASS(TShoutingConversion)
public:
    int ConvertReadStream(TStream& stream, char* buffer, int bufSize) override {
        // The base class does the reading; only the bytes it reports are changed, as the rest of
        // the buffer is not filled. The cast to unsigned char is needed because toupper is
        // undefined for a negative char.
        const int count = TConversion::ConvertReadStream(stream, buffer, bufSize);
        std::transform(buffer, buffer + count, buffer, [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
        return count;
    }
    int ConvertWriteStream(TStream& stream, const char* buffer, int bufSize) override {
        // The caller's buffer is const, so the capitals are made in a copy. A negative size counts
        // as 0 here; converted as it is to size_t it would ask for an enormous string.
        std::string shouted(buffer, static_cast<std::size_t>(std::max(bufSize, 0)));
        for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return TConversion::ConvertWriteStream(stream, shouted.data(), bufSize);
    }
};

const TClassInfo& TShoutingConversion::StaticClass() {
    // One static object made on first use, so its address stays the same and can be registered as
    // the identity of the class.
    static const TClassInfo info = ClassInfoOf<TShoutingConversion>("TShoutingConversion", &TConversion::StaticClass());
    return info;
}

namespace {

struct TFindCase {
    const char* Text;
    const char* Printed;
};

// Asks for the format of the current selection, so callers select first. cbSize tells the control
// that the longer CHARFORMAT2A is meant.
CHARFORMAT2A SelectionFormat(HWND rich) {
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    SendMessageA(rich, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
}

// Read as bytes, so line ends and rich text codes compare exactly as saved.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A path in the temporary folder as a script writes it.
std::string TempPath(const std::string& name) {
    // GetTempPathA returns the folder with its closing backslash, so the name can follow directly.
    // The process number keeps two runs at once from sharing files.
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "tess_rich_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

// Doubles each backslash: C:\Temp becomes C:\\Temp.
std::string Escaped(std::string path) {
    std::string out;
    for (char c : path) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out;
}

class ComctrlsRichEdit : public ::testing::Test {
protected:
    std::string Run(const std::string& text) {
        std::map<std::string, TObject*> objects{{"Form1", &Form.Form()}};
        for (auto& [name, control] : Controls) objects[name] = control;
        return bindingtest::RunDezA("using comctrls;\nusing classes;\n" + text, objects);
    }
    // The form given to the constructor owns the control, and the map only borrows it. The pending
    // messages are worked off before the test goes on.
    TRichEdit* Place(const std::string& name, int top) {
        auto* rich = new TRichEdit(&Form.Form());
        rich->SetParent(&Form.Form());
        rich->SetBounds(8, top, 300, 120);
        Controls[name] = rich;
        testkit::PumpUntilIdle();
        return rich;
    }

    // Members are destroyed in reverse order, so the form and its controls go while the engine is
    // still there.
    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
    std::map<std::string, TControl*> Controls;
};

TEST_F(ComctrlsRichEdit, ScriptsFormatTheSelectionAndTheDefaultTextInTheControl) {
    auto* rich = Place("Rich", 8);
    rich->SetText("alpha beta gamma");
    // Six characters in and four long: the word "beta".
    rich->SetSelStart(6);
    rich->SetSelLength(4);
    rich->SelAttributes()->SetName("Courier New");
    // Font styles and the agreeing attributes travel as their masks (bold 1, italic 2); the engine
    // knows no font names.
    EXPECT_EQ(Run("var a = Rich.SelAttributes;\n"
                  "a.Style = 3;\na.Color = 255;\na.Size = 14;\na.Protected = true;\na.Charset = 128;\na.Pitch = 2;\n"
                  "print a.Style, a.Color, a.Size, a.Protected, a.Charset, a.Pitch, a.Height == " +
                  std::to_string(MulDiv(14, Screen->PixelsPerInch(), 72)) + ";\n"
                  "print a.ConsistentAttributes;\n"
                  "Rich.DefAttributes.Size = 9;\nprint Rich.DefAttributes.Size, Rich.DefAttributes.ConsistentAttributes;"),
              "3\n255\n14\ntrue\n128\n2\ntrue\n255\n9\n0\n");
    CHARFORMAT2A format = SelectionFormat(rich->Handle());
    // Underline is part of the mask though it is not expected, so the comparison also shows that
    // it stayed off.
    EXPECT_EQ(format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_PROTECTED), static_cast<DWORD>(CFE_BOLD | CFE_ITALIC | CFE_PROTECTED));
    EXPECT_EQ(format.crTextColor, RGB(255, 0, 0));
    // The window measures in twentieths of a point: 14 * 20 = 280.
    EXPECT_EQ(format.yHeight, 280);
    EXPECT_STREQ(format.szFaceName, "Courier New");
    // A selection across formats agrees on nothing that differs; assigning copies the format.
    rich->SetSelStart(3);
    // "ha be" begins in plain text and ends inside the formatted word. The sum 96 is 32 + 64, the
    // two attributes that are off in both parts.
    rich->SetSelLength(5);
    EXPECT_EQ(Run("var a = Rich.SelAttributes;\nprint a.ConsistentAttributes;\n"
                  "var d = TTextAttributes.Create(Rich, atDefaultText);\na.Assign(d);\nprint a.Size, a.Style;\nd.Free();"),
              "96\n9\n0\n");  // only strike-out and underline agree (bits 5 and 6)
    EXPECT_EQ(SelectionFormat(rich->Handle()).dwEffects & CFE_BOLD, 0u);
}

TEST_F(ComctrlsRichEdit, ScriptsIndentAlignBulletAndSetTabStopsOfParagraphs) {
    auto* rich = Place("Rich", 8);
    // Two paragraphs, both selected, so the formats set by the script apply to the pair.
    rich->SetText("one\r\ntwo");
    rich->SelectAll();
    // Built from the framework's own message text, so a change of its wording does not break the
    // test.
    const std::string badIndex = Format(SListIndexError, {40}) + "\n";
    // Tab is indexed by a byte: 256 is 0.
    EXPECT_EQ(Run("TParaAttributes p = Rich.Paragraph;\np.Alignment = taCenter;\np.FirstIndent = 10;\np.LeftIndent = 20;\n"
                  "p.RightIndent = 5;\np.Numbering = nsBullet;\np.TabCount = 2;\np.Tab[0] = 36;\np.Tab[1] = 72;\n"
                  "print p.Alignment, p.FirstIndent, p.LeftIndent, p.RightIndent, p.Numbering, p.TabCount, p.Tab[1], p.Tab[256];\n"
                  "try { p.Tab[40] = 1; } catch (e) { print e.Description; }"),
              "2\n10\n20\n5\n1\n2\n72\n36\n" + badIndex);
    PARAFORMAT2 format{};
    format.cbSize = sizeof format;
    SendMessageA(rich->Handle(), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(format.wAlignment, PFA_CENTER);
    // The attributes are in points and the window keeps twentieths of them: 10 becomes 200, 20
    // becomes 400, 5 becomes 100, and the tab stop at 72 becomes 1440.
    EXPECT_EQ(format.dxStartIndent, 200);
    EXPECT_EQ(format.dxOffset, 400);
    EXPECT_EQ(format.dxRightIndent, 100);
    EXPECT_EQ(format.wNumbering, PFN_BULLET);
    // Checked first, because the second tab stop means something only if there are two.
    ASSERT_EQ(format.cTabCount, 2);
    EXPECT_EQ(format.rgxTabs[1], 1440);
}

TEST_F(ComctrlsRichEdit, FindTextTakesEachSearchOptionAndSelectedTextFillsTheScriptsBuffer) {
    auto* rich = Place("Rich", 8);
    rich->SetText("Find the find, FIND findings");
    // The arguments are the text, the start, the length to search and the option mask: 1 whole
    // word, 2 match case, 3 both. The words begin at 0, 9, 15 and 20. From 16 over 12 characters
    // only "findings" is left, which is found at 20 but not as a whole word, and three characters
    // are too few to hold "find". Positions count from the start of the text, not of the search.
    const TFindCase cases[] = {
        {"print Rich.FindText('find', 0, 28, 0);", "0\n"},
        {"print Rich.FindText('find', 0, 28, 2);", "9\n"},  // match case
        {"print Rich.FindText('find', 1, 27, 1);", "9\n"},  // whole word
        {"print Rich.FindText('FIND', 1, 27, 3);", "15\n"},
        {"print Rich.FindText('find', 16, 12, 1);", "-1\n"},
        {"print Rich.FindText('find', 16, 12, 0);", "20\n"},
        {"print Rich.FindText('find', 0, 3, 0);", "-1\n"},
        // The options travel as their mask: a set literal is not taken for one.
        {"print Rich.FindText('find', 0, 28, [stMatchCase]);", "error@3: Incompatible types\n"},
    };
    for (const TFindCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
    rich->SetSelStart(5);
    rich->SetSelLength(3);
    // The size includes the closing null: with room for 2 only one character of "the" fits, and
    // the returned count says so.
    EXPECT_EQ(Run("var s = '';\nprint Rich.GetSelTextBuf(s, 64), s;\nprint Rich.GetSelTextBuf(s, 2), s;"), "3\nthe\n1\nt\n");
}

TEST_F(ComctrlsRichEdit, LinesTravelAsRichTextOrThroughTheConverterOfTheirExtension) {
    auto* rich = Place("Rich", 8);
    auto* other = Place("Other", 140);
    rich->SetText("alpha beta");
    // "beta" is made bold, so the file has a format to carry and not just letters.
    rich->SetSelStart(6);
    rich->SetSelLength(4);
    rich->SelAttributes()->SetStyle({TFontStyle::fsBold});
    const std::string rtf = TempPath("saved.rtf"), shout = TempPath("saved.shout"), plain = TempPath("saved.txt");
    EXPECT_EQ(Run("Rich.Lines.SaveToFile('" + Escaped(rtf) + "');\nOther.Lines.LoadFromFile('" + Escaped(rtf) + "');\n"
                  "print Other.Text;"),
              "alpha beta\n");
    EXPECT_TRUE(FileText(rtf).starts_with("{\\rtf")) << FileText(rtf);
    // The second letter of "beta" in the other control: bold there means the format survived
    // saving and loading.
    other->SetSelStart(7);
    other->SetSelLength(1);
    EXPECT_TRUE(SelectionFormat(other->Handle()).dwEffects & CFE_BOLD);
    // A registered converter serves its extension; others get the default, which a script may
    // not replace by a class that converts nothing.
    TCustomRichEdit::RegisterConversionFormat("shout", &TShoutingConversion::StaticClass());
    // With plain text on, a saved file holds the bare characters, so it can be compared whole.
    other->SetPlainText(true);
    other->SetText("quiet words");
    // The same text is saved twice, and only the extension decides whether the converter touches
    // it. Both refused assignments raise errors, and the load after them shows that the default
    // converter still works.
    EXPECT_EQ(Run("Other.Lines.SaveToFile('" + Escaped(shout) + "');\nOther.Lines.SaveToFile('" + Escaped(plain) + "');\n"
                  "try { Rich.RegisterConversionFormat('bad', TRichEdit); } catch (e) { print e.Description; }\n"
                  "try { Rich.DefaultConverter = TRichEdit; } catch (e) { print e.Description; }\n"
                  "Other.Lines.LoadFromFile('" + Escaped(plain) + "');\nprint Other.Text;\n"),
              "TRichEdit is not a text conversion class\nTRichEdit is not a text conversion class\nquiet words\n");
    EXPECT_EQ(FileText(shout), "QUIET WORDS");
    EXPECT_EQ(FileText(plain), "quiet words");
    // The converter's own calls move bytes between a stream and the script's text.
    EXPECT_EQ(Run("var c = TConversion.Create();\nvar m = TMemoryStream.Create();\nprint c.ConvertWriteStream(m, 'abcdef', 4);\n"
                  "m.Position = 0;\nvar s = '';\nprint c.ConvertReadStream(m, s, 10), s;\nm.Free();\nc.Free();"),
              "4\n4\nabcd\n");
    for (const std::string& path : {rtf, shout, plain}) DeleteFileA(path.c_str());
}

TEST_F(ComctrlsRichEdit, PrintingRunsAPrintJobOfPagesWithinThePageRect) {
    auto* rich = Place("Rich", 8);
    std::vector<std::string> calls;
    // SetPrinter hands back the printer it replaces, which is kept here to be put back at the end.
    // The spooler writes into calls, so that vector is declared first and outlives it.
    std::unique_ptr<TPrinter> previous(SetPrinter(new TPrinter(std::make_unique<RecordingSpooler>(
        std::vector<TPrinterDevice>{{"Laser", "drv", "LPT1:"}}, "Laser", &calls))));
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
    rich->SetText(text);
    // The rectangle is set through a script record and read back before printing, and the title
    // given to Print is what the StartDoc entry must show.
    EXPECT_EQ(Run("TRect r = new TRect();\nr.Left = 0; r.Top = 0; r.Right = 400; r.Bottom = 150;\nRich.PageRect = r;\n"
                  "print Rich.PageRect.Bottom;\nRich.Print('Notes');"),
              "150\n");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "StartDoc Notes"), calls.end());
    EXPECT_GT(std::count(calls.begin(), calls.end(), "StartPage"), 1) << "forty lines take more than one short page";
    // Giving up the device context may be recorded after the job's end, in which case the entry
    // before it is the one to check.
    EXPECT_EQ(calls.back() == "DeleteDC" ? calls[calls.size() - 2] : calls.back(), "EndDoc");
    // A page too small for one line ends the job with an error instead of printing for ever.
    calls.clear();
    rich->SetPageRect({0, 0, 400, 1});
    EXPECT_EQ(Run("try { Rich.Print('Tiny'); } catch (e) { print e.Description; }"), "The page is too small to print the text on\n");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "AbortDoc"), calls.end());
    // Puts the earlier printer back and deletes the one made for the test, which SetPrinter
    // returns. release gives up ownership first, so the restored printer is not deleted with the
    // pointer.
    delete SetPrinter(previous.release());
}

}  // namespace
