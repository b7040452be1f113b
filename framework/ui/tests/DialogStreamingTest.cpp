/*
 * Checks that dialog components can be read from object text and written back to it. Text is
 * converted to binary and read into a live component, and a component is written to binary and
 * converted to text, with string streams holding each stage. Reading is judged by the properties
 * of the resulting dialog, writing by the exact text, so a property that began to be stored at its
 * default value would fail as an extra line.
 */
#include "framework/ui/tests/UiTest.h"

#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"
#include "framework/ui/FileDialogs.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/FontDialog.h"

namespace {

class DialogStreamingTest : public UiTest {
protected:
    static std::unique_ptr<TComponent> Read(const std::string& text) {
        TStringStream input(text), binary;
        ObjectTextToBinary(input, binary);
        // The conversion leaves the stream position behind the data it wrote, so ReadComponent
        // needs the rewind to find the object. The returned pointer owns the component.
        binary.SetPosition(0);
        return std::unique_ptr<TComponent>(binary.ReadComponent(nullptr));
    }
    static std::string Write(TComponent* component) {
        TStringStream binary, text;
        binary.WriteComponent(component);
        binary.SetPosition(0);
        ObjectBinaryToText(binary, text);
        return text.DataString();
    }
};

TEST_F(DialogStreamingTest, DialogsAreReadFromStoredDescriptionsAndWriteOnlyWhatDiffersFromTheDefaults) {
    auto find = Read("object FindDialog1: TFindDialog\n  FindText = 'abc'\n  Options = [frDown, frMatchCase]\nend\n");
    auto* findDialog = dynamic_cast<TFindDialog*>(find.get());
    ASSERT_NE(findDialog, nullptr);
    EXPECT_EQ(findDialog->FindText(), "abc");
    EXPECT_EQ(findDialog->Options(), (TFindOptions{TFindOption::frDown, TFindOption::frMatchCase}));

    auto open = Read("object OpenDialog1: TOpenDialog\n  DefaultExt = 'txt'\n  Filter = 'Text|*.txt'\n"
                     "  FilterIndex = 2\n  Options = [ofAllowMultiSelect, ofFileMustExist]\nend\n");
    auto* openDialog = dynamic_cast<TOpenDialog*>(open.get());
    ASSERT_NE(openDialog, nullptr);
    EXPECT_EQ(openDialog->Filter(), "Text|*.txt");
    EXPECT_EQ(openDialog->FilterIndex(), 2);
    EXPECT_TRUE(openDialog->Options().Contains(TOpenOption::ofAllowMultiSelect));
    EXPECT_FALSE(openDialog->Options().Contains(TOpenOption::ofHideReadOnly));

    auto font = Read("object FontDialog1: TFontDialog\n  Font.Name = 'Courier New'\n  Font.Height = -15\nend\n");
    auto* fontDialog = dynamic_cast<TFontDialog*>(font.get());
    ASSERT_NE(fontDialog, nullptr);
    EXPECT_EQ(fontDialog->Font()->Name(), "Courier New");
    EXPECT_EQ(fontDialog->Font()->Height(), -15);

    TSaveDialog fresh(nullptr);
    fresh.SetName("SaveDialog1");
    // The name shows up in the header line and not as a property. Written lines end in \r\n,
    // although the texts read above use a bare \n.
    EXPECT_EQ(Write(&fresh), "object SaveDialog1: TSaveDialog\r\nend\r\n") << "a new dialog stores nothing";
    TReplaceDialog replace(nullptr);
    replace.SetName("ReplaceDialog1");
    replace.SetReplaceText("new");
    EXPECT_EQ(Write(&replace), "object ReplaceDialog1: TReplaceDialog\r\n  ReplaceText = 'new'\r\nend\r\n");
}

}  // namespace
