// Menu items measured and drawn by the theme: sizes added to the framework's own, and what each
// kind of item shows (the probe theme paints every slice of every frame in a colour of its own).
#include "framework/ui/Bitmap.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/Screen.h"
#include "theme/forms/tests/win32/ThemedWindowKit.h"
#include "theme/testkit/ProbeColour.h"

namespace {

using namespace themedkit;

class MenuItemTest : public ThemedWindowTest {
protected:
    void SetUp() override {
        ThemedWindowTest::SetUp();
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption("Items");
        auto* bar = new TMainMenu(Form.get());
        auto* file = new TMenuItem(Form.get());
        file->SetCaption("&File");
        bar->Items()->Add(file);
        Form->SetMenu(bar);
        Popup = new TPopupMenu(Form.get());
        Form->SetBounds(150, 120, 360, 240);
        Form->Show();
        Activate(Form->Handle());
        Skinner = SkinnerOf(Form->Handle());
        // The tests use Skinner without checking it, so a missing one has to stop them here.
        ASSERT_NE(Skinner, nullptr);
        // The same 240 by 24 area is written out in Draw and Count; the three must change
        // together.
        Canvas.SetSize(240, 24);
        Canvas.Canvas()->SetFont(Screen->MenuFont());
    }
    // Items belong to Popup, so an image list set there applies to them.
    TMenuItem* NewItem(const char* caption) {
        auto* item = new TMenuItem(Form.get());
        item->SetCaption(caption);
        Popup->Items()->Add(item);
        return item;
    }
    // The area is wiped white first, so nothing of an earlier item is counted in the new image.
    testkit::Image Draw(TMenuItem* item, bool selected) {
        Canvas.Canvas()->Brush()->SetColor(clWhite);
        Canvas.Canvas()->FillRect({0, 0, 240, 24});
        Skinner->DrawMenuItem(item, Canvas.Canvas(), {0, 0, 240, 24}, selected);
        return Read(Canvas);
    }
    static testkit::Image Read(TBitmap& bitmap) {
        testkit::Image image;
        image.Width = bitmap.Width();
        image.Height = bitmap.Height();
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x)
                image.Pixels.push_back(testkit::Rgb(static_cast<TColor>(GetPixel(bitmap.Canvas()->Handle(), x, y))));
        return image;
    }
    // 0 means that the pixel is not from the item picture.
    int FrameAt(const testkit::Image& image, int x, int y) {
        const auto hit = DecodeProbeColour(image.At(x, y));
        return hit && hit->Picture == "menuitem.bmp" ? hit->Frame : 0;
    }
    int Count(const testkit::Image& image, TColor colour, TRect r = {0, 0, 240, 24}) {
        return testkit::CountPixels(image, r, testkit::Rgb(colour));
    }

    std::unique_ptr<TForm> Form;
    TPopupMenu* Popup = nullptr;
    TDovUrurForm* Skinner = nullptr;
    TBitmap Canvas;
};

TEST_F(MenuItemTest, ItemsGrowByTheItemPicturesLeftWidthAndTheGlyphColumn) {
    TMenuItem* item = NewItem("&Open");
    TImageList images(nullptr);
    const int left = Data->MenuItem->Margins.Left;
    // The framework's own size, taken with the item's measuring handler removed so that the theme
    // cannot add to it. The handler is put back afterwards.
    auto framework = [&] {
        int w = 0, h = 0;
        const TMenuMeasureItemEvent own = item->OnMeasureItem;
        item->OnMeasureItem = {};
        item->MeasureItem(Canvas.Canvas(), w, h);
        item->OnMeasureItem = own;
        return std::pair{w, h};
    };
    // Added is the width beyond the framework's and the picture's left margin. Without images both
    // ways come to 35 (10 + 25 and 12 + 23); with images the glyph column is not added and 10 or
    // 12 remains.
    struct Case {
        bool Images;
        bool Pop;
        int Added;
    } const cases[] = {{false, false, 10 + 25}, {true, false, 10}, {false, true, 12 + 23}, {true, true, 12}};
    for (const Case& c : cases) {
        Popup->SetImages(c.Images ? &images : nullptr);
        const auto [w0, h0] = framework();
        int w = 0, h = 0;
        if (c.Pop) {
            // MeasureItemPop is handed the framework's size to start from, whereas MeasureItem
            // gets zeros and must arrive at the full size itself. The height must not grow in
            // either.
            w = w0;
            h = h0;
            Skinner->MeasureItemPop(item, Canvas.Canvas(), w, h);
        } else {
            Skinner->MeasureItem(item, Canvas.Canvas(), w, h);
        }
        EXPECT_EQ(w, w0 + left + c.Added) << c.Images << c.Pop;
        EXPECT_EQ(h, h0);
    }
    // The image list is local, so the popup has to drop it before it goes out of scope.
    Popup->SetImages(nullptr);
}

TEST_F(MenuItemTest, EachKindOfItemShowsItsFrameAndColours) {
    TMenuItem* item = NewItem("&Open");
    // A point just past the left margin at half height, where the frame's inner part shows and no
    // caption covers it.
    const int inside = Data->MenuItem->Margins.Left + 2, middle = 12;
    testkit::Image normal = Draw(item, false);
    EXPECT_EQ(FrameAt(normal, inside, middle), 1);
    EXPECT_GT(Count(normal, Data->Colors[csMenuText]), 5);
    testkit::Image selected = Draw(item, true);
    EXPECT_EQ(FrameAt(selected, inside, middle), 4);
    EXPECT_GT(Count(selected, Data->Colors[csHilightText]), 5);

    item->SetEnabled(false);
    EXPECT_GT(Count(Draw(item, false), Data->Colors[csButtonShadow]), 5);
    // A shadow colour that cannot be told from the text falls back to the system's.
    const TColor shadow = Data->Colors[csButtonShadow];
    // Shadow and text are made equal for one drawing, then the theme's colour is put back for the
    // steps that follow.
    Data->Colors[csButtonShadow] = Data->Colors[csMenuText];
    EXPECT_GT(Count(Draw(item, false), clBtnShadow), 5);
    Data->Colors[csButtonShadow] = shadow;
    item->SetEnabled(true);

    // The default item is bold: more ink than the same caption in regular weight.
    auto ink = [&](const testkit::Image& image) {
        int n = 0;
        for (std::uint32_t pixel : image.Pixels) n += DecodeProbeColour(pixel) ? 0 : 1;
        return n;
    };
    const int regular = ink(normal);
    item->SetDefault(true);
    EXPECT_GT(ink(Draw(item, false)), regular);
    item->SetDefault(false);

    // The shortcut ends 10 pixels before the right edge.
    item->SetShortCut(ShortCut('S', TShiftState{TShiftStateFlag::ssCtrl}));
    const testkit::Image withKeys = Draw(item, false);
    // The canvas is 240 wide, so the shortcut must lie left of 230 and the last 10 columns must
    // hold no text at all.
    EXPECT_GT(Count(withKeys, Data->Colors[csMenuText], {150, 0, 230, 24}), 5);
    EXPECT_EQ(Count(withKeys, Data->Colors[csMenuText], {230, 0, 240, 24}), 0);

    // A checked item without an image gets the system's check mark in the glyph column.
    item->SetShortCut(0);
    item->SetChecked(true);
    // The glyph column: 16 pixels wide, starting one pixel after the left margin.
    const TRect glyph{Data->MenuItem->Margins.Left + 1, 0, Data->MenuItem->Margins.Left + 17, 24};
    EXPECT_GT(Count(Draw(item, false), clBtnText, glyph), 3);
    // With an image the glyph column becomes a sunken pattern box behind it.
    TImageList images(nullptr);
    TBitmap picture;
    picture.SetSize(16, 16);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect({0, 0, 16, 16});
    picture.Canvas()->Brush()->SetColor(clFuchsia);
    picture.Canvas()->FillRect({4, 4, 12, 12});
    // Red is the mask colour and so transparent, leaving a fuchsia square of 8 by 8. Its 64 pixels
    // are well above the 20 asked for below, while the box behind can show around it.
    images.AddMasked(&picture, clRed);
    Popup->SetImages(&images);
    item->SetImageIndex(0);
    const testkit::Image checkedImage = Draw(item, false);
    EXPECT_GT(Count(checkedImage, clBtnHighlight, glyph), 5);
    EXPECT_GT(Count(checkedImage, clFuchsia, glyph), 20);
    Popup->SetImages(nullptr);

    // A separator: frame 2 of the item picture.
    TMenuItem* line = NewItem("-");
    EXPECT_EQ(FrameAt(Draw(line, false), 120, middle), 2);
}

TEST_F(MenuItemTest, WithoutAnItemPictureItemsFillWithTheMenuColoursAndSeparatorsAreEtched) {
    TMenuItem* item = NewItem("&Open");
    TMenuItem* line = NewItem("-");
    // Taking the picture out of the theme's data forces the plain drawing. It is moved back at the
    // end of the test.
    std::unique_ptr<TDataSkinObject> picture = std::move(Data->MenuItem);
    // The point is far to the right of the short caption and near the top, so it shows the fill
    // alone.
    EXPECT_EQ(Draw(item, false).At(200, 2), testkit::Rgb(Data->Colors[csMenubg]));
    EXPECT_EQ(Draw(item, true).At(200, 2), testkit::Rgb(Data->Colors[csHilight]));
    const testkit::Image separator = Draw(line, false);
    int etched = 0;
    // An etched line is a shadow row with a highlight row right below it, and exactly one such
    // pair may exist. The loop stops a row early because it reads y + 1.
    for (int y = 0; y + 1 < separator.Height; ++y)
        if (separator.At(120, y) == testkit::Rgb(clBtnShadow) && separator.At(120, y + 1) == testkit::Rgb(clBtnHighlight)) ++etched;
    EXPECT_EQ(etched, 1);
    Data->MenuItem = std::move(picture);
}

TEST_F(MenuItemTest, Win32ItemsTheFrameworkDoesNotKnowAreMeasuredFromTheirText) {
    HWND window = Form->Handle();
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 5000, "Win32 item");
    AppendMenuA(popup, MF_STRING, 100, "Low id");
    // No menu is really opened here, so the popup being tracked is set by hand before the
    // measuring messages are sent.
    Skinner->TrackedPopup = popup;
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemID = 5000;
    SendMessageA(window, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, CreateFontHandle(*Screen->MenuFont()));
    RECT text{};
    DrawTextA(dc, "Win32 item", -1, &text, DT_SINGLELINE | DT_CALCRECT | DT_NOCLIP);
    // The inner call puts the old font back and returns the one made above, which can then be
    // deleted.
    DeleteObject(SelectObject(dc, old));
    ReleaseDC(window, dc);
    // A text of 60 by 13 pixels gives 86 plus the picture's left margin in width, and 17 in
    // height.
    EXPECT_EQ(static_cast<int>(measure.itemWidth), text.right + 26 + Data->MenuItem->Margins.Left);
    EXPECT_EQ(static_cast<int>(measure.itemHeight), text.bottom + 4);
    // Ids 1 to 4095 are the window's own.
    MEASUREITEMSTRUCT low{};
    low.CtlType = ODT_MENU;
    low.itemID = 100;
    SendMessageA(window, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&low));
    // The structure started out zeroed, so a width of 0 shows that the theme did not measure this
    // item, although it is in the tracked popup as well.
    EXPECT_EQ(low.itemWidth, 0u);
    // Cleared before the menu is destroyed, so the skinner does not keep a dead handle.
    Skinner->TrackedPopup = nullptr;
    DestroyMenu(popup);
}

}  // namespace
