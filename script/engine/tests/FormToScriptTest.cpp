// Stored form descriptions turned into script source in each language, line by line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/ObjectText.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/core/StringStream.h"
#include "framework/platform/Files.h"
#include "script/engine/FormLines.h"
#include "script/engine/FormToScript.h"

namespace {

// Classes named like the framework's controls and menus, with the properties the converters ask
// about: a control gets a parent line, a caption, text or lines an emptying line, and a menu item
// is hooked into its menu.
class TFakeControl : public TComponent {
    TESS_CLASS(TFakeControl)
public:
    using TComponent::TComponent;
};
// Deriving from the fake control is what earns Button1 its Parent line in the expected scripts.
// Panel1 is of class TPanel, which has no record here, and gets no such line.
class TFakeButton : public TFakeControl {
    TESS_CLASS(TFakeButton)
public:
    using TFakeControl::TFakeControl;
    // Because this is listed as a property below, the scripts first empty Button1.Caption and then
    // set the stored 'Go'.
    std::string Caption;
};
// Derives straight from TComponent, so an item gets the emptying Caption line but no Parent line;
// it is attached to its menu or to its parent item instead.
class TFakeMenuItem : public TComponent {
    TESS_CLASS(TFakeMenuItem)
public:
    using TComponent::TComponent;
    std::string Caption;
};
// An item directly under this menu is attached with MainMenu1.Items.Add(File1), while an item
// under another item uses File1.Add(Open1). The form text holds one of each.
class TFakeMainMenu : public TComponent {
    TESS_CLASS(TFakeMainMenu)
public:
    using TComponent::TComponent;
};

const TClassInfo& TFakeControl::StaticClass() {
    // The record carries the framework's name TControl, not the C++ name, since stored forms refer
    // to classes by that name. As a function-local static it is built once, on the first call.
    static const TClassInfo info = ClassInfoOf<TFakeControl>("TControl", &TComponent::StaticClass());
    return info;
}
const TClassInfo& TFakeButton::StaticClass() {
    static const TPropInfo props[] = {Property<&TFakeButton::Caption, &TFakeButton::Caption>("Caption", TypeInfos::String)};
    // Evaluating the parent argument calls TFakeControl::StaticClass(), so making the button's
    // record makes the TControl record too. That is why the fixture needs no call of its own for
    // the control.
    static const TClassInfo info = ClassInfoOf<TFakeButton>("TButton", &TFakeControl::StaticClass(), props);
    return info;
}
const TClassInfo& TFakeMenuItem::StaticClass() {
    static const TPropInfo props[] = {Property<&TFakeMenuItem::Caption, &TFakeMenuItem::Caption>("Caption", TypeInfos::String)};
    static const TClassInfo info = ClassInfoOf<TFakeMenuItem>("TMenuItem", &TComponent::StaticClass(), props);
    return info;
}
const TClassInfo& TFakeMainMenu::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFakeMainMenu>("TMainMenu", &TComponent::StaticClass());
    return info;
}

// A form with a button (an event, a False), a panel of an unknown class holding a list and
// picture data, a main menu with a nested item, a collection and text metrics.
const char* const kForm =
    "object Form1: TForm1\n"
    "  Caption = 'Main'\n"
    "  Visible = False\n"
    "  TextHeight = 13\n"
    "  object Button1: TButton\n"
    "    Caption = 'Go'\n"
    "    Enabled = False\n"
    "    OnClick = Button1Click\n"
    "  end\n"
    "  object Panel1: TPanel\n"
    "    Items.Strings = (\n"
    "      'a'\n"
    "      'b')\n"
    "    Picture.Data = {\n"
    "      0A0B\n"
    "      0C}\n"
    "    Columns = <\n"
    "      item\n"
    "        Width = 5\n"
    "      end>\n"
    "  end\n"
    "  object MainMenu1: TMainMenu\n"
    "    object File1: TMenuItem\n"
    "      object Open1: TMenuItem\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n";

// Source of the unit that belongs to the form. With it the converter can repeat the handler's
// heading in the class and copy the body behind the generated code. The unit line is not copied,
// and the closing "end." appears only in the vuvEdevad script, where it closes the generated unit.
const char* const kUnit =
    "unit Unit1;\n"
    "procedure TForm1.Button1Click(Sender: TObject);\n"
    "begin\n"
    "  Close;\n"
    "end;\n"
    "end.\n";

// Holds the inputs shared by the conversion tests. The test framework builds a new fixture for
// each test, so a list changed by one conversion cannot affect another test.
class FormToScript : public ::testing::Test {
protected:
    FormToScript() {
        // Making the class records makes the classes known to the converters' class discovery.
        TFakeButton::StaticClass();
        TFakeMenuItem::StaticClass();
        TFakeMainMenu::StaticClass();
        // The padded name comes out as Classes and the empty entry after it vanishes, so the
        // expected uses clauses list just Classes and Forms, without a stray comma.
        Used.Add(" Classes ");
        Used.Add("");
        Used.Add("Forms");
        Unit.SetText(kUnit);
    }

    // Converts kForm and returns the whole script as one string, with the CR LF line ends the
    // expectations spell out. Setting withUnit to false passes a null pointer for the unit source,
    // which is different from passing an empty list.
    std::string Convert(const std::string& language, bool asUnit = true, bool withUnit = true) {
        TStringList output;
        ConvDFMStringtoScript(kForm, &Used, output, asUnit, "Unit1.dfm", withUnit ? &Unit : nullptr, language);
        return output.Text();
    }

    TStringList Used, Unit;
};

// The order differs from that of the form text. Fields for the components come first, in one flat
// list whatever their nesting; the constructor then creates and names each component before its
// stored properties are applied. The form's own Caption and Visible come last, so they are set
// once the children exist. TextHeight and the Columns collection leave no trace in the script.
TEST_F(FormToScript, DezA) {
    // The two lines of Picture.Data, 0A0B and 0C, are joined with + into the helper variable _S
    // and passed to _AssignBmp with the path Picture, the .Data part being cut off. Each string of
    // Items.Strings becomes an Items.Add call. Spacing counts in the comparison, as in "Enabled
    // =false".
    EXPECT_EQ(Convert("dezA"),
              "using\r\n  Classes,\r\n  Forms;\r\n"
              "namespace Unit1\r\n{\r\nclass TForm1 :TForm\r\n{\r\n"
              "  TButton Button1;\r\n"
              "    procedure Button1Click(Sender: TObject);\r\n"
              "  TPanel Panel1;\r\n  TMainMenu MainMenu1;\r\n  TMenuItem File1;\r\n  TMenuItem Open1;\r\n"
              "\r\n  void TForm1(TComponent AOwner)\r\n"
              "String _S;\r\n"
              "  {\r\n    this = base.Create(AOwner);\r\n"
              "    Button1 = new TButton(this);\r\n    Button1.Name = 'Button1';\r\n    Button1.Parent = this;\r\n"
              "    Button1.Caption = '';\r\n    with (Button1)\r\n    {\r\n"
              "      Caption = 'Go';\r\n      Enabled =false;\r\n      OnClick = Button1Click;\r\n    }\r\n"
              "    Panel1 = new TPanel(this);\r\n    Panel1.Name = 'Panel1';\r\n    with (Panel1)\r\n    {\r\n"
              "      Items.Add('a');\r\n      Items.Add('b');\r\n"
              "      _S = \r\n      '0A0B'+\r\n      '0C';\r\n      _AssignBmp(Picture, _S);\r\n    }\r\n"
              "    MainMenu1 = new TMainMenu(this);\r\n    MainMenu1.Name = 'MainMenu1';\r\n    with (MainMenu1)\r\n    {\r\n"
              "      File1 = new TMenuItem(MainMenu1);\r\n      File1.Name = 'File1';\r\n      File1.Caption = '';\r\n"
              "      MainMenu1.Items.Add(File1);\r\n      with (File1)\r\n      {\r\n"
              "        Open1 = new TMenuItem(File1);\r\n        Open1.Name = 'Open1';\r\n        Open1.Caption = '';\r\n"
              "        File1.Add(Open1);\r\n        with (Open1)\r\n        {\r\n        }\r\n      }\r\n    }\r\n"
              "    Caption = 'Main';\r\n    Visible =false;\r\n"
              "  }\r\n}\r\n\r\nTForm1 Form1;\r\n}\r\n"
              "procedure TForm1.Button1Click(Sender: TObject);\r\nbegin\r\n  Close;\r\nend;\r\n");
}

// The handler's heading stands after the constructor's declaration here, whereas dezA and zodOvavo
// put it right behind the button's field. The copied body goes inside the unit, before "end.",
// while in those two languages it follows the closed namespace.
TEST_F(FormToScript, VuvEdevad) {
    // The constructor argument follows the nesting of the form: Button1, Panel1 and MainMenu1 are
    // created with Self, File1 with MainMenu1, and Open1 with File1.
    EXPECT_EQ(Convert("vuvEdevad"),
              "unit Unit1;\r\ninterface\r\nuses\r\n  Classes,\r\n  Forms;\r\ntype\r\n"
              "  TForm1 = class(TForm)\r\n    Button1: TButton;\r\n    Panel1: TPanel;\r\n    MainMenu1: TMainMenu;\r\n"
              "    File1: TMenuItem;\r\n    Open1: TMenuItem;\r\n    constructor Create(AOwner: TComponent);\r\n"
              "    procedure Button1Click(Sender: TObject);\r\n  end;\r\n"
              "\r\nvar\r\n  Form1: TForm1;\r\nimplementation\r\n\r\n"
              "constructor TForm1.Create(AOwner: TComponent);\r\nvar _S: String;\r\nbegin\r\n  inherited;\r\n"
              "  Button1 := TButton.Create(Self);\r\n  Button1.Name := 'Button1';\r\n  Button1.Parent := Self;\r\n"
              "  Button1.Caption := '';\r\n  with Button1 do\r\n  begin\r\n"
              "    Caption := 'Go';\r\n    Enabled := False;\r\n    OnClick := Button1Click;\r\n  end;\r\n"
              "  Panel1 := TPanel.Create(Self);\r\n  Panel1.Name := 'Panel1';\r\n  with Panel1 do\r\n  begin\r\n"
              "    Items.Add('a');\r\n    Items.Add('b');\r\n"
              "    _S := \r\n    '0A0B'+\r\n    '0C';\r\n    _AssignBmp(Picture, _S);\r\n  end;\r\n"
              "  MainMenu1 := TMainMenu.Create(Self);\r\n  MainMenu1.Name := 'MainMenu1';\r\n  with MainMenu1 do\r\n  begin\r\n"
              "    File1 := TMenuItem.Create(MainMenu1);\r\n    File1.Name := 'File1';\r\n    File1.Caption := '';\r\n"
              "    MainMenu1.Items.Add(File1);\r\n    with File1 do\r\n    begin\r\n"
              "      Open1 := TMenuItem.Create(File1);\r\n      Open1.Name := 'Open1';\r\n      Open1.Caption := '';\r\n"
              "      File1.Add(Open1);\r\n      with Open1 do\r\n      begin\r\n      end;\r\n    end;\r\n  end;\r\n"
              "  Caption := 'Main';\r\n  Visible := False;\r\nend;\r\n"
              "procedure TForm1.Button1Click(Sender: TObject);\r\nbegin\r\n  Close;\r\nend;\r\nend.\r\n");
}

// Generated text values change to double quotes and generated statements end at the line break.
// What is taken from the unit source, the handler's heading and its body, is copied as it stands,
// semicolons included.
TEST_F(FormToScript, ZodOvavo) {
    // Open1 has no stored properties, yet its With and End With are still written, so the blocks
    // mirror the nesting of the objects even when one is empty.
    EXPECT_EQ(Convert("zodOvavo"),
              "Imports   Classes,  Forms\r\n"
              "Namespace Unit1\r\nClass TForm1\r\n Inherits TForm\r\n"
              "  Dim Button1 As TButton\r\n    procedure Button1Click(Sender: TObject);\r\n  Dim Panel1 As TPanel\r\n"
              "  Dim MainMenu1 As TMainMenu\r\n  Dim File1 As TMenuItem\r\n  Dim Open1 As TMenuItem\r\n"
              "\r\n  Sub New(AOwner As TComponent)\r\nDim _S As String\r\n  \r\n    Me = MyBase.Create(AOwner)\r\n"
              "    Button1 = New TButton(Me)\r\n    Button1.Name = \"Button1\"\r\n    Button1.Parent = Me\r\n"
              "    Button1.Caption = \"\"\r\n    With Button1\r\n"
              "      Caption = \"Go\"\r\n      Enabled =false\r\n      OnClick = Button1Click\r\n    End With\r\n"
              "    Panel1 = New TPanel(Me)\r\n    Panel1.Name = \"Panel1\"\r\n    With Panel1\r\n"
              "      Items.Add(\"a\")\r\n      Items.Add(\"b\")\r\n"
              "      _S = \r\n      \"0A0B\"+\r\n      \"0C\"\r\n      _AssignBmp(Picture, _S)\r\n    End With\r\n"
              "    MainMenu1 = New TMainMenu(Me)\r\n    MainMenu1.Name = \"MainMenu1\"\r\n    With MainMenu1\r\n"
              "      File1 = New TMenuItem(MainMenu1)\r\n      File1.Name = \"File1\"\r\n      File1.Caption = \"\"\r\n"
              "      MainMenu1.Items.Add(File1)\r\n      With File1\r\n"
              "        Open1 = New TMenuItem(File1)\r\n        Open1.Name = \"Open1\"\r\n        Open1.Caption = \"\"\r\n"
              "        File1.Add(Open1)\r\n        With Open1\r\n        End With\r\n      End With\r\n    End With\r\n"
              "    Caption = \"Main\"\r\n    Visible =false\r\n"
              "  End Sub\r\nEnd Class\r\n\r\nDim Form1 As TForm1\r\nEnd Namespace\r\n"
              "procedure TForm1.Button1Click(Sender: TObject);\r\nbegin\r\n  Close;\r\nend;\r\n");
}

// This language gets a plain constructor function and one variable, with no class and no field
// declarations. There are no with blocks either, so simple properties carry their object in front:
// Button1.Caption for the button and this.Caption for the form.
TEST_F(FormToScript, VezAderAzarirWithoutUnitSource) {
    // Never a unit; without the unit source the event line is dropped.
    EXPECT_EQ(Convert("vezAderAzarir", true, false),
              "using\r\n  Classes,\r\n  Forms;\r\n"
              "\r\n  function TForm1(AOwner)\r\nvar _S;\r\n  {\r\n    this = new TForm(AOwner);\r\n"
              "    Button1 = new TButton(this);\r\n    Button1.Name = 'Button1';\r\n    Button1.Parent = this;\r\n"
              "    Button1.Caption = '';\r\n"
              "      Button1.Caption = 'Go';\r\n      Button1.Enabled =false;\r\n"
              "    Panel1 = new TPanel(this);\r\n    Panel1.Name = 'Panel1';\r\n"
              "      Items.Add('a');\r\n      Items.Add('b');\r\n"
              "      _S = \r\n      '0A0B'+\r\n      '0C';\r\n      _AssignBmp(Picture, _S);\r\n"
              "    MainMenu1 = new TMainMenu(this);\r\n    MainMenu1.Name = 'MainMenu1';\r\n"
              "      File1 = new TMenuItem(MainMenu1);\r\n      File1.Name = 'File1';\r\n      File1.Caption = '';\r\n"
              "      MainMenu1.Items.Add(File1);\r\n"
              "        Open1 = new TMenuItem(File1);\r\n        Open1.Name = 'Open1';\r\n        Open1.Caption = '';\r\n"
              "        File1.Add(Open1);\r\n"
              "    this.Caption = 'Main';\r\n    this.Visible =false;\r\n"
              "  }\r\n\r\nvar Form1;\r\n");
}

TEST_F(FormToScript, OnlyExactLanguageNamesConvert) {
    // The match is exact, case included: "DEZA" and "vuvedevad" differ from accepted names in case
    // alone. An unknown or empty name gives an empty script and no exception, so a caller has to
    // look at the output to notice it.
    for (const char* name : {"vuvedevad", "DEZA", "", "Pascal"}) EXPECT_EQ(Convert(name), "") << name;
}

// Sends one form through three files: a bare binary stream, the same stream behind a resource
// header, and text. The script made from the text file is the reference that both binary files
// must reproduce.
TEST_F(FormToScript, BinaryFormFilesConvertLikeTextOnes) {
    TStringStream text(kForm), binary;
    ObjectTextToBinary(text, binary);
    const std::string folder = ::testing::TempDir();
    const std::string bare = folder + "FormBare.dfm", resource = folder + "FormRes.dfm", plain = folder + "FormText.dfm";
    platform::WriteFileSafely(bare, binary.DataString());
    // The length 11 has to be given because the header contains zero bytes, at which a plain C
    // string would end: 3 bytes, then FORM1 with its zero (6), then 2. The literal is split before
    // FORM1 because F is a hex digit and would otherwise be read as part of the escape before it.
    std::string header("\xFF\x0A\x00" "FORM1\0" "\x30\x10", 11);
    const auto size = static_cast<std::uint32_t>(binary.DataString().size());
    // Appends the stream's length as four bytes, lowest first. A size of 0x0123 would give 23 01
    // 00 00.
    for (int i = 0; i < 4; ++i) header += static_cast<char>((size >> (8 * i)) & 0xFF);
    platform::WriteFileSafely(resource, header + binary.DataString());
    // The text the framework makes of the binary stream, after blank lines.
    binary.SetPosition(0);
    // The reference uses text made back from the binary stream rather than kForm itself, so
    // whatever the trip through binary changes in the layout is the same on both sides of the
    // comparison.
    TStringStream roundTrip;
    ObjectBinaryToText(binary, roundTrip);
    // The empty line and the line of spaces in front must not stop the file from being recognised
    // as text.
    platform::WriteFileSafely(plain, "\r\n  \r\n" + roundTrip.DataString());
    TStringList expected;
    ConvertDfmFile(plain, &Used, expected, false, nullptr, "dezA");
    // Without these two checks, conversions that all came out empty would compare equal and the
    // test would pass. They require one created control and the picture data in the reference.
    EXPECT_NE(expected.Text().find("    Button1 = new TButton(this);"), std::string::npos) << expected.Text();
    EXPECT_NE(expected.Text().find("_AssignBmp(Picture, _S);"), std::string::npos) << expected.Text();
    for (const std::string& file : {bare, resource}) {
        TStringList output;
        ConvertDfmFile(file, &Used, output, false, nullptr, "dezA");
        EXPECT_EQ(output.Text(), expected.Text()) << file;
    }
    TStringList broken;
    // Leaves just the first two bytes of the resource header in the file. A form cut off there
    // must raise an exception instead of giving an empty script.
    platform::WriteFileSafely(bare, "\xFF\x0A");
    EXPECT_ANY_THROW(ConvertDfmFile(bare, &Used, broken, false, nullptr, "dezA"));
    for (const std::string& file : {bare, resource, plain}) std::remove(file.c_str());
}

// The rows are one sequence, not separate cases: the classifier remembers open blocks from line to
// line, so moving or removing a row can change the kinds expected after it.
TEST(FormLines, ClassifierKeepsTrackOfOpenBlocks) {
    // Inside "Items = <" even a bare "end" is dropped and does not end an object. The nested "Sub
    // = <" needs its own "end>", and only the second "end>" leaves the collection, after which
    // Glyph.Data is recognised again. Keywords match in any case but as whole words: "End" closes
    // the object, while "Endless = 1" is a property. The last hex line and the last list item
    // carry the closing bracket and get the end kinds.
    const struct {
        const char* Line;
        TFormLineKind Kind;
    } cases[] = {
        {"  OBJECT Form1: TForm1", flkObjectStart}, {"  TextWidth = 5", flkDropped},
        {"  Items = <", flkDropped},                {"    end", flkDropped},
        {"    Sub = <", flkDropped},                {"    end>", flkDropped},
        {"  end>", flkDropped},                     {"  Glyph.Data = {", flkBinaryStart},
        {"    0A0B", flkHexLine},                   {"    0C}", flkBinaryEnd},
        {"  Lines.Strings = (", flkListStart},      {"    'x' +", flkListItem},
        {"    'y')", flkListEnd},                   {"  Left = 8", flkProperty},
        {"  Endless = 1", flkProperty},             {"  End", flkObjectEnd},
    };
    TFormLineClassifier classifier;
    // Classify must be called exactly once per line, since each call also moves the remembered
    // state forward.
    for (const auto& c : cases) EXPECT_EQ(classifier.Classify(c.Line), c.Kind) << c.Line;
    // The last part of the property name is cut off, so Picture.Data gives Picture, while Data
    // alone has nothing in front of it and gives an empty path.
    EXPECT_EQ(FormPropertyPath("Picture.Data = {"), "Picture");
    EXPECT_EQ(FormPropertyPath("Data = {"), "");
    // A line with a class but no object name gets a name made from the class with an underscore in
    // front. The next check shows that a space before the colon does no harm.
    EXPECT_EQ(ParseFormObjectLine("object TButton").Name, "_TButton");
    EXPECT_EQ(ParseFormObjectLine("object B1 : TButton").ClassName, "TButton");
}

TEST(FormFiles, SaveStrWritesTheDigitPairsAfterEightCharacters) {
    const std::string file = ::testing::TempDir() + "SaveStr.bin";
    // The first eight characters are skipped whatever they are. The rest is read in pairs, 41 42
    // 43 giving ABC, and the single F left at the end is ignored.
    SaveStr("12345678414243F", file);
    EXPECT_EQ(platform::ReadWholeFile(file), "ABC");
    // Text shorter than the eight skipped characters is no error: the file is still written, and
    // its earlier ABC is replaced by nothing.
    SaveStr("short", file);
    EXPECT_EQ(platform::ReadWholeFile(file), "");
    std::string many(8, 'x');
    // 7A is the code of 'z', so 3000 digits must give 1500 of them, with nothing lost in a long
    // text.
    for (int i = 0; i < 1500; ++i) many += "7A";
    SaveStr(many, file);
    EXPECT_EQ(platform::ReadWholeFile(file), std::string(1500, 'z'));
    // Z is not a hex digit, and a bad pair raises an exception rather than being skipped.
    EXPECT_ANY_THROW(SaveStr("12345678ZZ", file));
    std::remove(file.c_str());
}

}  // namespace
