// The commands of the main window driven in the program itself, as a user drives them: keys,
// the status bar's popup menu, the file menu's recent files; and a picture of the window.
#include "app/win32/tests/EndToEnd.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

TEST_F(EndToEnd, CalculatorOnTheCaretRowAndOnSelectedLines) {
    const std::string lines = File("lines.txt", "a=2\r\nb=3\r\na*b\r\n");
    const std::string row = File("row.txt", "  1+2  \r\n");
    TProgramDriver program(FFolder, {lines, row});
    ASSERT_NE(program.MainWindow(), nullptr);
    program.PressKey(VK_F8);  // no selection: the caret's row
    EXPECT_EQ(program.AnswerBox(IDOK), "3");
    program.PressKey('W', false, true);  // unmodified: closes without a question
    program.PressKey('A', false, true);
    program.PressKey(VK_F8);
    EXPECT_EQ(program.AnswerBox(IDOK), "6");
}

TEST_F(EndToEnd, FileTypeFromTheStatusBarsPopupMenu) {
    TProgramDriver program(FFolder, {});
    HWND fileType = program.WaitForText("\x81yTEXT\x81z");  // 【TEXT】
    ASSERT_NE(fileType, nullptr);
    program.RightClick(fileType);
    program.Type('S');  // SQLタイプ(&S)
    EXPECT_NE(program.WaitForText("\x81ySQL\x81z"), nullptr);
}

TEST_F(EndToEnd, RecentFileOpenedFromTheFileMenu) {
    const std::string euc = File("euc.txt", "\xC6\xFC\xCB\xDC\xB8\xEC\n");  // 日本語 in EUC
    File("Tessarine.ini", "[FILEMENU]\r\nRIREKI1=" + euc + "\r\n");
    TProgramDriver program(FFolder, {});
    ASSERT_NE(program.WaitForText("\x81yShift-JIS\x81z"), nullptr);
    program.ChooseMenu('F', "R0");  // 開き直す(&R), "&0 " and the path
    EXPECT_NE(program.WaitForText("\x81yEUC\x81z"), nullptr);
    EXPECT_EQ(program.ActiveEditorText(), "\x93\xfa\x96{\x8c\xea\r\n");  // 日本語, Shift-JIS with CR LF
}

TEST_F(EndToEnd, PictureOfTheMainWindowWithColouredPages) {
    const std::string c = File("hello.c",
        "/* \x88\xa5\x8e" "A\x82\xf0\x95\\\x8e\xa6\x82\xb7\x82\xe9 */\r\n"  // 挨拶を表示する
        "#include <stdio.h>\r\n"
        "\r\n"
        "int main(void)\r\n"
        "{\r\n"
        "    // \x93\xfa\x96{\x8c\xea\x82\xcc\x83R\x83\x81\x83\x93\x83g\r\n"  // 日本語のコメント
        "    printf(\"\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\x81" "A\x90\xa2\x8a" "E\\n\");\r\n"
        "    return 0;\r\n"
        "}\r\n");
    const std::string ruby = File("hello.rb",
        "# \x88\xa5\x8e" "A\x82\xf0\x95\\\x8e\xa6\x82\xb7\x82\xe9\r\n"
        "def greet(name)\r\n"
        "  puts \"\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\x81" "A#{name}\x82\xb3\x82\xf1\"  "
        "# \x93\xfa\x96{\x8c\xea\x82\xcc\x83R\x83\x81\x83\x93\x83g\r\n"
        "end\r\n"
        "\r\n"
        "greet(\"\x90\xa2\x8a" "E\")\r\n");
    TProgramDriver program(FFolder, {ruby, c});
    ASSERT_NE(program.WaitForText("\x81yC/C++\x81z"), nullptr);
    const testkit::Image picture = program.Picture();
    testkit::WritePng("main-window.png", picture);
    ASSERT_GT(picture.Width, 0);
    // The open folder's orange: the tool bar shows its pictures.
    EXPECT_GT(testkit::CountPixels(picture, TRect{0, 0, picture.Width, 120}, 0xE68C00), 0);
}

}  // namespace
