/*
 * Runs scripts that draw, load, save and inspect bitmaps, icons and pictures, then checks both
 * their output and the pixels left behind. Bitmaps made in C++ are handed to a script by name
 * through Run, so the test can read the drawn pixels directly once the script has ended. Row
 * views, the byte arrays that ScanLine returns, get tests of their own for layout, bounds, going
 * stale and lifetime. The table of picture file formats is global, so the test that alters it
 * registers the standard formats again before it ends.
 */
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Color.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Icon.h"
#include "framework/ui/Picture.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/host/DefinitionList.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

// A script fragment and the complete output expected from it, including an error with its line
// number.
struct TCase {
    const char* Text;
    const char* Printed;
};

// A script function that builds a rectangle in one expression. It is put in front of the drawing
// scripts and takes up one line of them.
constexpr const char* Rect =
    "function R(l, t, r, b) { TRect x = new TRect(); x.Left = l; x.Top = t; x.Right = r; x.Bottom = b; return x; }\n";

// A white 24-bit bitmap offered to scripts as "B".
TBitmap& WhiteBitmap(TBitmap& bitmap, TPixelFormat format, int width, int height) {
    // The format is a parameter, so the row view test also gets bitmaps of 1, 8 and 32 bits from
    // here. The brush stays white afterwards, and the caller keeps ownership of the bitmap.
    bitmap.SetPixelFormat(format);
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect({0, 0, width, height});
    return bitmap;
}

// Only composes the path; unlike a saved file, nothing exists there until a test writes it.
std::string TempPath(const std::string& name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + name;
}

class GraphicsUnit : public ::testing::Test {
protected:
    std::string Run(const std::string& text, std::map<std::string, TObject*> objects = {}) {
        objects["Form1"] = &Form.Form();
        return bindingtest::RunDezA("using Graphics;\n" + text, objects);
    }
    // Counts the pixels of exactly this colour. Right and Bottom lie outside the area, so {160,
    // 30, 200, 50} covers x from 160 to 199.
    int Count(TBitmap& bitmap, const TRect& area, TColor color) {
        int n = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) n += bitmap.Canvas()->Pixels(x, y) == color;
        return n;
    }

    // Declared before the form and therefore destroyed after it.
    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
};

TEST_F(GraphicsUnit, RegistersItsRowWithTheColoursAsTopLevelConstants) {
    const bindingtest::TDefinitionCounts expected{10, 56, 35, 22, 1, 0, 0};
    const bindingtest::TDefinitionCounts counts = bindingtest::CountDefinitions("Graphics", {"TByteArray", "TCanvas"});
    EXPECT_EQ(counts, expected) << bindingtest::Describe(counts);
    EXPECT_NE(DefinitionList->FindRTTITypeDefByName("TPixelFormat"), nullptr);
    // Both lists keep their order, so the comparison covers the order of registration as well as
    // the names. Constants with an owner are left out, because the colours must be reachable
    // without a qualifier.
    std::vector<std::string> names, expectedNames;
    GetColorValues([&](const std::string& name) { expectedNames.push_back(name); });
    for (int i = 0; i < DefinitionList->Count(); ++i)
        if (const TVOVDefinition* d = DefinitionList->GetRecord(i);
            d && d->Kind == dkConstant && !d->Owner && d->Name.starts_with("cl"))
            names.push_back(d->Name);
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(names.size(), 42u);
    // The records the engine made at start-up are found again: one record type of each name.
    for (const auto& [record, size] : {std::pair{"TPoint", 8}, std::pair{"TRect", 16}}) {
        // Counting by name is needed because a lookup returns a single definition and would not
        // reveal a duplicate.
        int n = 0;
        for (int i = 0; i < DefinitionList->Count(); ++i)
            if (const TVOVDefinition* d = DefinitionList->GetRecord(i); d && d->Kind == dkClass && d->Name == record) ++n;
        EXPECT_EQ(n, 1) << record;
        // The sizes are those of two and four 32-bit coordinates.
        EXPECT_EQ(DefinitionList->FindClassDefByName(record)->RecordSize, size) << record;
    }
    // System colours have the top bit set and therefore print as negative 32-bit numbers:
    // clBtnFace is -2147483648 + 15 = -2147483633.
    EXPECT_EQ(Run("print clBlack, clMaroon, clRed, clWhite, clScrollBar, clBtnFace, clInfoBk, clNone, pf24bit;"),
              "0\n128\n255\n16777215\n-2147483648\n-2147483633\n-2147483624\n536870911\n6\n");
}

// Colours read back through the colour shims (64-bit integers) compare equal to the colour
// constants by value.
TEST_F(GraphicsUnit, AColourReadBackEqualsItsConstant) {
    // The last comparison, lime against red, must be false; it shows that the two true answers do
    // not come from a comparison that accepts anything.
    EXPECT_EQ(Run("TBitmap b = new TBitmap(); b.Width = 4; b.Height = 4; b.TransparentColor = clLime;\n"
                  "b.Canvas.Pixels[1, 1] = clRed;\n"
                  "print b.TransparentColor == clLime, b.Canvas.Pixels[1, 1] == clRed, b.TransparentColor == clRed;\n"
                  "b.Free();"),
              "true\ntrue\nfalse\n");
}

TEST_F(GraphicsUnit, IdentToColorWritesItsVarArgumentForKnownNamesOnly) {
    // The unknown name leaves c at the 16776960 written by the call before it. The lower-case
    // clbtnface is found, so letter case does not matter.
    EXPECT_EQ(Run("var c = 0;\nprint IdentToColor('clAqua', c), c;\nprint IdentToColor('clPink', c), c;\n"
                  "print IdentToColor('clbtnface', c), c;"),
              "true\n16776960\nfalse\n16776960\ntrue\n-2147483633\n");
}

TEST_F(GraphicsUnit, EveryCanvasPrimitiveDrawsWithThePenBrushAndFont) {
    TBitmap bitmap;
    WhiteBitmap(bitmap, TPixelFormat::pf24bit, 200, 100);
    // Each primitive draws in its own part of the bitmap, so a later one does not cover what is
    // checked for an earlier one. Brush.Bitmap is set to NULL before the purple fill, which would
    // otherwise use the pattern, and before the pattern bitmap is freed.
    const std::string printed = Run(std::string(Rect) +
        "TCanvas c = B.Canvas;\n"
        "c.Brush.Color = clRed; c.FillRect(R(0, 0, 10, 10));\n"
        "c.Pen.Color = clBlue; c.MoveTo(0, 20); c.LineTo(30, 20);\nTPoint p = c.PenPos; print p.X, p.Y;\n"
        "c.Brush.Color = clGreen; c.Rectangle(40, 0, 60, 20); c.RoundRect(130, 0, 150, 20, 6, 6);\n"
        "c.Brush.Color = clLime; c.Ellipse(70, 0, 90, 20); c.Ellipse(R(100, 0, 120, 20));\n"
        "c.Brush.Color = clYellow; c.Pie(0, 30, 20, 50, 20, 40, 0, 40); c.Chord(30, 30, 50, 50, 50, 40, 30, 40);\n"
        "c.Arc(60, 30, 80, 50, 80, 40, 60, 40);\nc.DrawFocusRect(R(90, 30, 110, 50));\n"
        "c.Font.Color = clRed; c.Font.Height = -16; c.TextOut(120, 30, 'X');\n"
        "c.TextRect(R(150, 30, 160, 50), 150, 30, 'WWWW');\n"
        "TSize s = c.TextExtent('MM'); print s.cx == c.TextWidth('MM'), s.cy == c.TextHeight('MM'), s.cx > 0;\n"
        "c.CopyRect(R(0, 60, 10, 70), c, R(0, 0, 10, 10));\n"
        "TBitmap small = new TBitmap(); small.Width = 4; small.Height = 4;\n"
        "small.Canvas.Brush.Color = clFuchsia; small.Canvas.FillRect(R(0, 0, 4, 4));\n"
        "c.Draw(20, 60, small); c.StretchDraw(R(30, 60, 50, 80), small);\n"
        "TBitmap pattern = new TBitmap(); pattern.Width = 8; pattern.Height = 8;\n"
        "pattern.Canvas.Brush.Color = clNavy; pattern.Canvas.FillRect(R(0, 0, 8, 8)); pattern.Canvas.Pixels[1, 0] = clTeal;\n"
        "c.Brush.Bitmap = pattern; print c.Brush.Bitmap == pattern; c.FillRect(R(80, 64, 96, 80));\n"
        "c.Pixels[60, 60] = clAqua; print c.Pixels[60, 60], c.Pixels[5, 5];\n"
        "c.Refresh(); c.Brush.Bitmap = NULL; c.Brush.Color = clPurple; c.FillRect(R(100, 60, 110, 70));\n"
        "TRect clip = c.ClipRect; print clip.Right, clip.Bottom;\n"
        "c.Lock(); print c.LockCount, c.TryLock(); c.Unlock(); c.Unlock(); print c.LockCount;\n"
        "small.Free(); pattern.Free();",
        {{"B", &bitmap}});
    // 30 and 20 are the pen position after LineTo. 16776960 is the aqua pixel just written and 255
    // the red of the first fill. Lock makes the count 1, TryLock succeeds on top of it, and two
    // Unlock calls bring it back to 0.
    EXPECT_EQ(printed, "30\n20\ntrue\ntrue\ntrue\ntrue\n16776960\n255\n200\n100\n1\ntrue\n0\n");
    TCanvas& c = *bitmap.Canvas();
    struct TPixel {
        int X, Y;
        TColor Color;
        const char* What;
    };
    // Points inside a shape must have its colour, and some points just outside must still be
    // white. Pie and chord run counterclockwise from the right end to the left, so their upper
    // halves are filled. The pattern repeats every 8 pixels: 81, 64 and 89, 72 both fall on its
    // pixel 1, 0, the teal one.
    const TPixel pixels[] = {
        {5, 5, clRed, "FillRect"},         {15, 20, clBlue, "LineTo"},         {40, 10, clBlue, "Rectangle's pen"},
        {50, 10, clGreen, "Rectangle"},    {140, 10, clGreen, "RoundRect"},     {80, 10, clLime, "Ellipse"},
        {70, 0, clWhite, "Ellipse's corner"}, {110, 10, clLime, "Ellipse of a rectangle"},
        {10, 35, clYellow, "Pie"},         {10, 46, clWhite, "Pie's other half"}, {40, 35, clYellow, "Chord"},
        {40, 46, clWhite, "Chord's other half"}, {5, 65, clRed, "CopyRect"},    {22, 62, clFuchsia, "Draw"},
        {45, 75, clFuchsia, "StretchDraw"}, {60, 60, clAqua, "Pixels"},        {80, 64, clNavy, "pattern brush"},
        {81, 64, clTeal, "pattern brush"}, {89, 72, clTeal, "pattern brush"}, {105, 65, clPurple, "brush after"},
    };
    for (const TPixel& p : pixels) EXPECT_EQ(c.Pixels(p.X, p.Y), p.Color) << p.What;
    // Curves, dotted lines and text are judged by counting pixels in an area, because their exact
    // pixels depend on how the system draws them.
    EXPECT_GT(Count(bitmap, {60, 28, 81, 40}, clBlue), 5) << "Arc's upper half";
    EXPECT_EQ(Count(bitmap, {60, 42, 81, 51}, clBlue), 0) << "Arc's lower half";
    // The area holds 20 by 5 = 100 pixels, so the difference is the number that the focus
    // rectangle changed from white.
    EXPECT_GT(100 - Count(bitmap, {90, 30, 110, 35}, clWhite), 5) << "DrawFocusRect";
    EXPECT_GT(Count(bitmap, {120, 30, 140, 50}, clRed), 5) << "TextOut";
    EXPECT_GT(Count(bitmap, {150, 30, 160, 50}, clRed), 5) << "TextRect";
    // Four wide letters do not fit into the 10 pixels of the rectangle, so red to the right of x =
    // 160 would mean that the text was not clipped.
    EXPECT_EQ(Count(bitmap, {160, 30, 200, 50}, clRed), 0) << "TextRect's clipping";
}

TEST_F(GraphicsUnit, AFormsCanvasShowsWhatAScriptDraws) {
    TForm& form = Form.Form();
    form.SetClientWidth(120);
    form.SetClientHeight(80);
    // Lets pending paint messages run first; handled later, they could paint over what the script
    // draws.
    testkit::PumpUntilIdle();
    EXPECT_EQ(Run(std::string(Rect) + "FormCanvas.Brush.Color = clBlue; FormCanvas.FillRect(R(10, 10, 40, 40));\n"
                                      "FormCanvas.Brush.Color = clLime; FormCanvas.Ellipse(50, 10, 90, 50);\n"
                                      "FormCanvas.Pen.Color = clRed; FormCanvas.MoveTo(0, 60); FormCanvas.LineTo(100, 60);",
                  {{"FormCanvas", form.Canvas()}}),
              "");
    // Reads the window itself, so the test covers what appears there and not just what the canvas
    // reports.
    const testkit::Image shown = testkit::CaptureWindow(form.Handle());
    EXPECT_EQ(shown.At(25, 25), testkit::Rgb(clBlue));
    EXPECT_EQ(shown.At(70, 30), testkit::Rgb(clLime));
    EXPECT_EQ(shown.At(50, 60), testkit::Rgb(clRed));
    // This point lies in the gap between the rectangle, which ends at x = 40, and the ellipse,
    // which starts at x = 50.
    EXPECT_NE(shown.At(45, 25), testkit::Rgb(clBlue));
}

TEST_F(GraphicsUnit, ChangeEventsOfACanvasAndAPictureRunScriptHandlers) {
    TBitmap bitmap;
    WhiteBitmap(bitmap, TPixelFormat::pf24bit, 10, 10);
    // The canvas count is 3: one for FillRect, one for LineTo and one for the pixel. For the
    // picture the script asks just for more than one change, since both the assignment and the new
    // width must report. The printed width of 20 shows that the picture follows its bitmap.
    EXPECT_EQ(Run(std::string(Rect) +
                  "var canvasChanges = 0; var pictureChanges = 0;\n"
                  "function CanvasChanged(Sender) { canvasChanges = canvasChanges + 1; }\n"
                  "function PictureChanged(Sender) { pictureChanges = pictureChanges + 1; }\n"
                  "B.Canvas.OnChange = CanvasChanged;\nB.Canvas.FillRect(R(0, 0, 2, 2)); B.Canvas.LineTo(5, 5);\n"
                  "B.Canvas.Pixels[1, 1] = clRed;\nprint canvasChanges;\n"
                  "TPicture p = new TPicture(); p.OnChange = PictureChanged;\np.Bitmap = B; p.Bitmap.Width = 20;\n"
                  "print pictureChanges > 1, p.Width, p.Graphic.ClassName();\np.Free();",
                  {{"B", &bitmap}}),
              "3\ntrue\n20\nTBitmap\n");
    bitmap.Canvas()->OnChange.Clear();  // its handler went with the engine
}

TEST_F(GraphicsUnit, RowViewsWriteTheBytesOfEachPixelFormat) {
    struct TCase {
        TPixelFormat Format;
        const char* Writes;  // into row 1
        int X;
        TColor Color;
        const char* Read;  // of row 1 after the writes
    };
    // 127 clears the top bit of the first byte, which is pixel 0 of a 1-bit row. In an 8-bit row a
    // byte is a palette index. At 24 bits pixel 1 starts at byte 3 with blue, green, red, so 255
    // in byte 5 gives red; at 32 bits it starts at byte 4, whose first byte is blue.
    const TCase cases[] = {
        {TPixelFormat::pf1bit, "row[0] = 127;", 0, clBlack, "127"},
        {TPixelFormat::pf8bit, "row[2] = 3;", 2, clBlue, "3"},
        {TPixelFormat::pf24bit, "row[3] = 0; row[4] = 0; row[5] = 255;", 1, clRed, "255"},
        {TPixelFormat::pf32bit, "row[4] = 255; row[5] = 0; row[6] = 0;", 1, clBlue, "255"},
    };
    for (const TCase& c : cases) {
        TBitmap bitmap;
        WhiteBitmap(bitmap, c.Format, 9, 3);
        // Asking for row 1 again must return the same view object, while row 2 has another. Put
        // stores just the low 8 bits, so 256 + 7 reads back as 7. Byte 1 belongs to a pixel other
        // than the one checked below in each of the four formats.
        const std::string printed =
            Run("TByteArray row = B.ScanLine[1];\n" + std::string(c.Writes) +
                "\nvar again = B.ScanLine[1]; var other = B.ScanLine[2];\n"
                "print again == row, other == row, again[" + std::to_string(c.Format == TPixelFormat::pf1bit ? 0
                                                                             : c.Format == TPixelFormat::pf8bit ? 2
                                                                             : c.Format == TPixelFormat::pf24bit ? 5 : 4) +
                "];\nrow.Put(1, 256 + 7); print row.Get(1);\n",
                {{"B", &bitmap}});
        EXPECT_EQ(printed, std::string("true\nfalse\n") + c.Read + "\n7\n") << static_cast<int>(c.Format);
        EXPECT_EQ(bitmap.Canvas()->Pixels(c.X, 1), c.Color) << static_cast<int>(c.Format);
        // The row above must be untouched, which shows that the view's index was applied to row 1.
        EXPECT_EQ(bitmap.Canvas()->Pixels(c.X, 0), clWhite) << static_cast<int>(c.Format);
    }
}

TEST_F(GraphicsUnit, RowViewsRefuseIndexesOutsideTheRowAndRowsThatMoved) {
    // A row of 5 pixels of 24 bits: 15 bytes and one of padding.
    const std::string prelude = "TBitmap b = new TBitmap(); b.PixelFormat = pf24bit; b.Width = 5; b.Height = 2;\n"
                                "TByteArray row = b.ScanLine[0];\n";
    const TCase cases[] = {
        {"row[15] = 9; print row[15];", "9\n"},
        {"row[16] = 1;", "error@4: Index out of range\n"},
        {"print row[-1];", "error@4: Index out of range\n"},
        {"b.Width = 6;\nprint row[0];", "error@5: Index out of range\n"},
        {"b.Width = 6;\nrow = b.ScanLine[0];\nrow[17] = 1; print row[17];", "1\n"},
        {"b.PixelFormat = pf8bit;\nprint row[0];", "error@5: Index out of range\n"},
        {"b.Dormant();\nprint row[0];", "error@5: Index out of range\n"},
        {"b.Free();\nprint row[0];", "error@5: Index out of range\n"},
        {"print b.ScanLine[2];", "error@4: Scan line index out of range\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Run(prelude + c.Text), c.Printed) << c.Text;
}

TEST_F(GraphicsUnit, AnEnginesResetFreesItsRowViewsAndTheNextRunMakesNewOnes) {
    TBitmap bitmap;
    WhiteBitmap(bitmap, TPixelFormat::pf24bit, 4, 10);
    // The loop asks for ten rows, and the last line asks for row 9 again. That row already has a
    // view, so the expected number of watchers is 10 and not 11.
    const std::string walk = "using Graphics;\nfor (int y = 0; y < 10; y++) { TByteArray r = B.ScanLine[y]; r[0] = y; }\n"
                             "TByteArray last = B.ScanLine[9]; print last[0];";
    bindingtest::TDezAHost host(walk, {{"B", &bitmap}});
    EXPECT_EQ(host.Run().Printed, "9\n");
    EXPECT_EQ(bitmap.RowWatchers().Count(), 10);
    // Taken after one complete run, so the baseline already contains the views that a run leaves
    // behind.
    const std::size_t live = LiveObjectCount();
    // Running the same host again resets its engine: the ten old views must go before ten new ones
    // are made, which keeps both counts unchanged.
    EXPECT_EQ(host.Run().Printed, "9\n");
    EXPECT_EQ(bitmap.RowWatchers().Count(), 10) << "the first run's views were freed";
    EXPECT_EQ(LiveObjectCount(), live);
    {
        // A second engine makes its own ten views on the same bitmap, giving 20. Leaving the block
        // destroys it, and the first engine's ten must remain.
        bindingtest::TDezAHost second(walk, {{"B", &bitmap}});
        EXPECT_EQ(second.Run().Printed, "9\n");
        EXPECT_EQ(bitmap.RowWatchers().Count(), 20) << "each engine keeps its own views";
    }
    EXPECT_EQ(bitmap.RowWatchers().Count(), 10);
}

TEST_F(GraphicsUnit, PicturesBitmapsAndIconsGoThroughFilesStreamsAndResources) {
    const std::string bmp = TempPath("tess_graphics.bmp"), ico = TempPath("tess_graphics.ico"),
                      pic = TempPath("tess_graphics.pic");
    {
        // The icon file is written here because the script below reads it twice, through a picture
        // and through a file stream.
        TIcon icon;
        icon.LoadFromResourceName(GetModuleHandleA(nullptr), "GRAPHICSICON");
        icon.SaveToFile(ico);
    }
    // The .pic file holds an ordinary bitmap, so loading it depends on its extension alone: it
    // fails until the extension is registered for TBitmap. Unregistering TBitmap removes every
    // extension tied to that class, so .bmp fails as well until it is registered again. Position
    // goes back to 0 because saving leaves the stream at its end.
    const std::string printed = Run(
        "using classes;\nTBitmap b = new TBitmap(); b.LoadFromResourceName(0, 'GRAPHICSBITMAP');\n"
        "print b.Width, b.Canvas.Pixels[0, 0], b.Canvas.Pixels[3, 3];\n"
        "TBitmap n = new TBitmap(); n.LoadFromResourceID(0, 7101); print n.Canvas.Pixels[0, 0];\n"
        "b.SaveToFile('" + bmp + "');\nTPicture p = new TPicture(); p.LoadFromFile('" + bmp + "');\n"
        "print p.Width, p.Graphic.ClassName(), p.Bitmap.Canvas.Pixels[0, 0];\n"
        "TMemoryStream m = new TMemoryStream(); b.SaveToStream(m); m.Position = 0;\n"
        "TBitmap s = new TBitmap(); s.LoadFromStream(m); print s.Height, s.Empty;\n"
        "p.LoadFromFile('" + ico + "'); print p.Graphic.ClassName(), p.Icon.Width;\n"
        "TIcon i = new TIcon(); TFileStream f = new TFileStream('" + ico + "', 0); i.LoadFromStream(f); f.Free();\n"
        "TMemoryStream im = new TMemoryStream(); i.SaveToStream(im); print im.Size > 0, i.Width;\n"
        "b.SaveToFile('" + pic + "');\n"
        "try { p.LoadFromFile('" + pic + "'); } catch (e) { print e.Description; }\n"
        "TPicture.RegisterFileFormatRes('pic', 7102, TBitmap); p.LoadFromFile('" + pic + "'); print p.Width;\n"
        "TPicture.UnregisterGraphicClass(TBitmap);\n"
        "try { p.LoadFromFile('" + bmp + "'); } catch (e) { print e.Description; }\n"
        "TPicture.RegisterFileFormat('bmp', 'Bitmaps', TBitmap); p.LoadFromFile('" + bmp + "'); print p.Height;\n"
        "try { b.LoadFromFile('" + TempPath("tess_graphics_missing.bmp") + "'); } catch (e) { print 'missing'; }\n"
        "try { n.LoadFromResourceID(0, 7999); } catch (e) { print e.Description; }\n"
        "b.Free(); n.Free(); p.Free(); s.Free(); i.Free(); m.Free(); im.Free();");
    // Has to be read before the standard formats are registered again, so that it shows the state
    // the script left.
    const bool pictureFormatSeen = TPicture::FileFormat("pic") == nullptr;
    // Restores the process-wide table for the tests that follow.
    RegisterStandardPictureFormats();
    EXPECT_EQ(printed, "4\n255\n32768\n255\n4\nTBitmap\n255\n4\nfalse\nTIcon\n32\ntrue\n32\n"
                       "Unknown picture file extension (.pic)\n4\nUnknown picture file extension (.bmp)\n4\nmissing\n"
                       "Bitmap resource '#7999' not found\n");
    EXPECT_TRUE(pictureFormatSeen) << "unregistered with the class";
    // The checks above do not stop the test when they fail, so the files are deleted in that case
    // too.
    for (const std::string& file : {bmp, ico, pic}) DeleteFileA(file.c_str());
}

TEST_F(GraphicsUnit, PlainGraphicsObjectsAreMadeAndTheirFormatlessMembersFail) {
    // A plain TGraphic can be made, but reading Width or Empty needs a concrete descendant and
    // raises the abstract error. Assign copies the font, so h prints 255, the red of f. Monochrome
    // switches the pixel format to 1, and setting TransparentColor moves TransparentMode to 1
    // until the script sets it to 0. FreeImage leaves the width at 4.
    EXPECT_EQ(Run("TGraphicsObject o = new TGraphicsObject(); print o.ClassName(); o.Free();\n"
                  "TGraphic g = new TGraphic(); print g.ClassName(), g.Modified;\n"
                  "try { print g.Width; } catch (e) { print e.Description; }\n"
                  "try { print g.Empty; } catch (e) { print e.Description; }\ng.Free();\n"
                  "TFont f = new TFont(); f.Color = clRed; TFont h = new TFont(); h.Assign(f); print h.Color;\n"
                  "f.Free(); h.Free();\nTBitmap b = new TBitmap(); b.Width = 4; b.Height = 4; b.Monochrome = true;\n"
                  "print b.PixelFormat, b.Monochrome; b.TransparentColor = clLime; print b.TransparentMode, b.TransparentColor;\n"
                  "b.TransparentMode = 0; print b.TransparentMode;\nb.Mask(clWhite); print b.Canvas.Pixels[0, 0];\n"
                  "b.FreeImage(); print b.Width;\nb.Free();"),
              "TGraphicsObject\nTGraphic\nfalse\nAbstract error\nAbstract error\n255\n1\ntrue\n1\n65280\n0\n"
              "16777215\n4\n");
}

}  // namespace
