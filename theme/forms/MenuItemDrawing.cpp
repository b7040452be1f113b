// Menu items drawn in the theme's pictures and colours: framework items through their owner-draw
// events, Win32 items of the painted bar's submenus and of plain windows through the window's
// WM_MEASUREITEM and WM_DRAWITEM.
#include "framework/ui/Bitmap.h"
#include "framework/ui/Form.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/Screen.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/SharedScratch.h"
#include "theme/forms/TransparentCopy.h"

namespace {

constexpr int TextFlags = DT_EXPANDTABS | DT_SINGLELINE;
// The upper end of the ids, from 1, that go to the default handling when no framework item has
// them. Other unmatched ids are measured and drawn as Win32 items.
constexpr int LastPlainCommand = 4095;
constexpr int SystemCheckMark = 32760;  // OBM_CHECK

// Null both for an item outside a menu and for a menu without an image list; the measuring and
// drawing code takes either as no images.
TImageList* ImagesOf(TMenuItem* item) {
    TMenu* menu = item ? item->GetParentMenu() : nullptr;
    return menu ? menu->Images() : nullptr;
}

HMENU ParentHandle(TMenuItem* item) { return item && item->Parent() ? item->Parent()->Handle() : nullptr; }

// A canvas on a DC the caller owns, with the screen's menu font.
class TMenuCanvas {
public:
    explicit TMenuCanvas(HDC dc) {
        FCanvas.SetHandle(dc);
        if (Screen) FCanvas.SetFont(Screen->MenuFont());
    }
    // The DC belongs to the caller, so the canvas lets go of it before it is destroyed. Where the
    // DC is released afterwards, this object has to end first, hence the inner blocks in the
    // measuring methods.
    ~TMenuCanvas() { FCanvas.SetHandle(nullptr); }
    TMenuCanvas(const TMenuCanvas&) = delete;
    TMenuCanvas& operator=(const TMenuCanvas&) = delete;
    TCanvas* operator->() { return &FCanvas; }
    TCanvas* get() { return &FCanvas; }

private:
    TCanvas FCanvas;
};

// The position of the item with that id in the menu, or -1.
int PositionOf(HMENU menu, UINT id) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID;
        if (GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info) && info.wID == id) return i;
    }
    return -1;
}

// An item is drawn on a bitmap of its size, then copied in one piece; the items of a menu share
// their size, so one kept bitmap serves them all.
struct TItemScratch {
    // An empty rectangle still asks for a bitmap of at least 1 by 1.
    explicit TItemScratch(const TRect& r) : Bitmap(TakeScratch(std::max(r.Width(), 1), std::max(r.Height(), 1))) {
        if (Screen) Bitmap->Canvas()->SetFont(Screen->MenuFont());
        Bitmap->Canvas()->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    ~TItemScratch() {
        Bitmap->Canvas()->Brush()->SetStyle(TBrushStyle::bsSolid);  // the text left it clear
        GiveBackScratch(std::move(Bitmap));
    }
    TItemScratch(const TItemScratch&) = delete;
    TItemScratch& operator=(const TItemScratch&) = delete;
    TBitmap* operator->() const { return Bitmap.get(); }
    TBitmap* get() const { return Bitmap.get(); }

    std::unique_ptr<TBitmap> Bitmap;
};

}  // namespace

void TDovUrurForm::InitMainMenu(TControl* control, bool on) {
    if (!control) return;
    for (int i = 0; i < control->ComponentCount(); ++i) {
        auto* menu = dynamic_cast<TMainMenu*>(control->Components(i));
        if (!menu) continue;
        menu->SetOwnerDraw(on);
        // The tree is walked with an explicit stack. Depth 0 is the menu's root, 1 the items on
        // the bar itself, and 2 or more the items inside submenus.
        std::vector<std::pair<TMenuItem*, int>> pending{{menu->Items(), 0}};
        while (!pending.empty()) {
            auto [item, depth] = pending.back();
            pending.pop_back();
            if (!on) {
                item->OnDrawItem = {};
                item->OnMeasureItem = {};
            } else if (depth >= 2 && !item->OnDrawItem) {
                item->OnDrawItem = TMenuDrawItemEvent::Of<&TDovUrurForm::DrawMenuItem>(this);
                item->OnMeasureItem = TMenuMeasureItemEvent::Of<&TDovUrurForm::MeasureItem>(this);
            }
            for (int c = 0; c < item->Count(); ++c) pending.push_back({item->Items(c), depth + 1});
        }
    }
}

void TDovUrurForm::InitPopMenu(TControl* control, bool on) {
    if (!control || !SkinData || control->ClassName() == "TwwRichEditForm") return;
    // The theme's choice of controls matters just for turning on; turning off goes ahead
    // regardless, so handlers can be removed after the choice has changed.
    if (on && !SkinData->SkinControls.Contains(TSkinControlType::xcPopupMenu)) return;
    for (int i = 0; i < control->ComponentCount(); ++i) {
        TComponent* owned = control->Components(i);
        if (auto* nested = dynamic_cast<TCustomForm*>(owned)) {
            // A form owned by this one is searched in turn for its own popup menus.
            InitPopMenu(nested, on);
            continue;
        }
        auto* popup = dynamic_cast<TPopupMenu*>(owned);
        // The theme's DisableTag on a popup menu exempts it from both turning on and turning off.
        if (!popup || popup->Tag() == SkinData->DisableTag) continue;
        popup->SetOwnerDraw(on);
        std::vector<TMenuItem*> pending{popup->Items()};
        while (!pending.empty()) {
            TMenuItem* item = pending.back();
            pending.pop_back();
            if (!on) {
                item->OnDrawItem = {};
                item->OnMeasureItem = {};
            } else if (!item->OnDrawItem) {
                item->OnDrawItem = TMenuDrawItemEvent::Of<&TDovUrurForm::DrawMenuItem>(this);
                item->OnMeasureItem = TMenuMeasureItemEvent::Of<&TDovUrurForm::MeasureItemPop>(this);
            }
            for (int c = 0; c < item->Count(); ++c) pending.push_back(item->Items(c));
        }
    }
}

void TDovUrurForm::InitPopMenu() { InitPopMenu(FForm, true); }

// Works through the item and its whole subtree by recursion. Turning on replaces handlers that are
// already there, unlike InitMainMenu and InitPopMenu.
void TDovUrurForm::InitToolbarMenu(TMenuItem* item, bool on) {
    if (!item) return;
    if (on) {
        item->OnDrawItem = TMenuDrawItemEvent::Of<&TDovUrurForm::DrawMenuItem>(this);
        item->OnMeasureItem = TMenuMeasureItemEvent::Of<&TDovUrurForm::MeasureItem>(this);
    } else {
        item->OnDrawItem = {};
    }
    for (int i = 0; i < item->Count(); ++i) InitToolbarMenu(item->Items(i), on);
}

void TDovUrurForm::MeasureItem(TObject* sender, TCanvas* canvas, int& width, int& height) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    // The framework's own measuring, without coming back here.
    const TMenuMeasureItemEvent own = item->OnMeasureItem;
    item->OnMeasureItem = {};
    item->TMenuItem::MeasureItem(canvas, width, height);
    item->OnMeasureItem = own;
    // Room for the drawing in DrawItemText is added to the framework's width. With 100 from the
    // framework, a left margin of 20 and no image list, the result is 100 + 20 + 10 + 25 = 155.
    if (SkinData && SkinData->MenuItem) width += SkinData->MenuItem->Margins.Left;
    width += 10;
    if (!ImagesOf(item)) width += 25;
}

// Adds to the width it is given and leaves the height alone, without asking the framework to
// measure again. From 100, with a left margin of 20 and no images, it makes 100 + 20 + 12 + 23 =
// 155.
void TDovUrurForm::MeasureItemPop(TObject* sender, TCanvas*, int& width, int&) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    if (SkinData && !SkinData->Empty && SkinData->MenuItem) width += SkinData->MenuItem->Margins.Left;
    width += 12;
    if (!ImagesOf(item)) width += 23;
}

// Tries in turn: default handling for anything but a menu of this form, Win32 measuring for a
// window without a framework form, the framework item with that id, default handling for ids 1 to
// 4095, and Win32 measuring for the rest. WMDRAWITEM and WMDrawMenuitem choose along similar
// lines, so a change to one side should be matched on the other, or items are measured one way and
// drawn another.
void TDovUrurForm::WMMEASUREITEM(TMessage& message) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
    if (!measure || measure->CtlType != ODT_MENU || !(MenuHandle || SkinMenu)) {
        Default(message);
        return;
    }
    if (!FForm) {
        WMMEASUREITEMH(message);
        return;
    }
    if (SkinManager) SkinManager->SetPopMenu();
    TMenu* menu = SkinMenu ? SkinMenu->Menu : nullptr;
    // The id is looked up as a command, so this finds items of the bar's framework menu.
    if (TMenuItem* item = menu ? menu->FindItem(measure->itemID, TFindItemKind::fkCommand) : nullptr) {
        HDC dc = GetWindowDC(WindowHandle);
        int width = 0, height = 0;
        {
            TMenuCanvas canvas(dc);
            // Called directly and not through the item's event, so it works for items without a
            // handler too.
            MeasureItem(item, canvas.get(), width, height);
        }
        ReleaseDC(WindowHandle, dc);
        measure->itemWidth = static_cast<UINT>(width);
        measure->itemHeight = static_cast<UINT>(height);
        message.Result = 1;
        return;
    }
    if (measure->itemID >= 1 && measure->itemID <= LastPlainCommand) {
        Default(message);
        return;
    }
    WMMEASUREITEMH(message);
}

// A Win32 item measured from its text in the open submenu.
void TDovUrurForm::WMMEASUREITEMH(TMessage& message) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
    wchar_t text[81] = L"";
    HMENU menu = TrackedPopup;
    // With no tracked submenu the text stays empty and the item gets the size of an empty one.
    if (menu) GetMenuStringW(menu, measure->itemID, text, 80, MF_BYCOMMAND);
    HDC dc = GetWindowDC(WindowHandle);
    RECT r{0, 0, 0, 0};
    {
        TMenuCanvas canvas(dc);
        // A blank stands in for an empty text.
        Tnt_DrawTextW(canvas->Handle(), text[0] ? text : L" ", r, DT_SINGLELINE | DT_CALCRECT | DT_NOCLIP);
    }
    ReleaseDC(WindowHandle, dc);
    // A text of 60 by 15 with a left margin of 20 gives a width of 60 + 26 + 20 = 106 and a height
    // of 15 + 4 = 19. An item without text, such as a separator, gets a height of 8.
    int width = r.right - r.left + 26;
    if (SkinData && SkinData->MenuItem) width += SkinData->MenuItem->Margins.Left;
    int height = text[0] ? r.bottom - r.top + 4 : 8;
    if (WinVersion & 0x80000000u) height += 4;
    measure->itemWidth = static_cast<UINT>(width);
    measure->itemHeight = static_cast<UINT>(height);
    message.Result = 1;
}

void TDovUrurForm::WMDRAWITEM(TMessage& message) {
    auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam);
    const bool nt4MDIFrame = FormStyle == TSkinFormStyle::sfsMDIform && !(WinVersion & 0x80000000u) &&
                             LOBYTE(LOWORD(WinVersion)) == 4;
    if (!draw || draw->CtlType != ODT_MENU || !(MenuHandle || SkinMenu) || nt4MDIFrame) {
        Default(message);
        return;
    }
    if (SkinManager) {
        // For a menu item the system puts the menu's handle into hwndItem, hence the cast.
        SkinManager->SetHMenu(reinterpret_cast<HMENU>(draw->hwndItem));
        SkinManager->SetPopMenu();
    }
    if (FForm)
        WMDrawMenuitem(message);
    else
        WMDrawMenuitemH(message);
}

void TDovUrurForm::WMDrawMenuitem(TMessage& message) {
    auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam);
    TMenu* menu = SkinMenu ? SkinMenu->Menu : nullptr;
    TMenuItem* item = menu ? menu->FindItem(draw->itemID, TFindItemKind::fkCommand) : nullptr;
    // These ids were also left to the default handling when measured, so they are drawn there too.
    if (!item && draw->itemID >= 1 && draw->itemID <= LastPlainCommand) {
        Default(message);
        return;
    }
    if (!item) {
        WMDrawMenuitemH(message);
        return;
    }
    const TRect r = TRect::From(draw->rcItem);
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    // The canvas borrows the DC that came with the message, which must not be released here.
    TMenuCanvas canvas(draw->hDC);
    if (SkinData->MenuItem)
        DrawMenuItem(item, canvas.get(), r, selected);
    else
        DefaultMenuItem(item, canvas.get(), r, selected);
    message.Result = 1;
}

// A Win32 item: drawn through a framework item made from it for the time of the drawing.
void TDovUrurForm::WMDrawMenuitemH(TMessage& message) {
    auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(message.LParam);
    auto menu = reinterpret_cast<HMENU>(draw->hwndItem);
    // The position can be -1 when the id is not found. DrawHMenuItem2 draws nothing for a null
    // item, and the message is still answered as handled.
    const int position = PositionOf(menu, draw->itemID);
    std::unique_ptr<TMenuItem> item = CreateMenuItem(menu, position);
    TMenuCanvas canvas(draw->hDC);
    DrawHMenuItem2(menu, item.get(), canvas.get(), TRect::From(draw->rcItem), (draw->itemState & ODS_SELECTED) != 0);
    message.Result = 1;
}

// The draw event of framework items, also called directly from WMDrawMenuitem. It sorts out three
// cases: plain colours when the theme has no item picture, a separator, and an ordinary item,
// which goes on to DrawHMenuItem2.
void TDovUrurForm::DrawMenuItem(TObject* sender, TCanvas* canvas, TRect r, bool selected) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item || !SkinData) return;
    if (SkinManager) SkinManager->SetPopMenu();
    const TDataSkinObject* object = SkinData->MenuItem.get();
    if (!object || !object->Bitmap || object->Bitmap->Empty()) {
        DefaultMenuItem(item, canvas, r, selected);
        return;
    }
    HMENU parent = ParentHandle(item);
    if (parent && SkinManager) SkinManager->SetHMenu(parent);
    // A separator is made in two steps: first the background alone is copied to the target, then
    // DrawMenuCaption lays the line over it with its transparent parts left out.
    if (item->IsLine()) {
        TItemScratch bitmap(r);
        TBitmap* background = SkinManager ? SkinManager->GetMenuBg(parent) : nullptr;
        if (background && !background->Empty()) {
            // The background picture is read 3 further right and down than the item's own place,
            // so an item at top 20 takes its rows from 23 on. DrawHMenuItem2 uses the same shift;
            // if the two differed, the background would break at separators.
            BitBlt(bitmap->Canvas()->Handle(), 0, 0, r.Width(), r.Height(), background->Canvas()->Handle(), r.Left + 3,
                   r.Top + 3, SRCCOPY);
        } else {
            bitmap->Canvas()->Brush()->SetColor(SkinData->Colors[csMenubg]);
            bitmap->Canvas()->FillRect({0, 0, r.Width(), r.Height()});
        }
        BitBlt(canvas->Handle(), r.Left, r.Top, r.Width(), r.Height(), bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
        DrawMenuCaption(canvas, r);
        return;
    }
    DrawHMenuItem2(parent, item, canvas, r, selected);
}

void TDovUrurForm::DrawHMenuItem2(HMENU menu, TMenuItem* item, TCanvas* canvas, TRect r, bool selected) {
    const TDataSkinObject* object = SkinData ? SkinData->MenuItem.get() : nullptr;
    if (!item) return;
    if (!object || !object->Bitmap || object->Bitmap->Empty()) {
        DefaultMenuItem(item, canvas, r, selected);
        return;
    }
    // Background, item picture and text are put together here in that order and reach the menu in
    // one copy, so changing the selection does not flicker.
    TItemScratch bitmap(r);
    const TRect all{0, 0, r.Width(), r.Height()};
    TBitmap* background = SkinManager ? SkinManager->GetMenuBg(menu) : nullptr;
    if (background && !background->Empty()) {
        BitBlt(bitmap->Canvas()->Handle(), 0, 0, r.Width(), r.Height(), background->Canvas()->Handle(), r.Left + 3,
               r.Top + 3, SRCCOPY);
    } else {
        bitmap->Canvas()->Brush()->SetColor(SkinData->Colors[csMenubg]);
        bitmap->Canvas()->FillRect(all);
    }
    // The picture holds five frames side by side: 4 is used for a selected item and 1 for any
    // other. Where the theme marks the picture as transparent, the background drawn before shows
    // through.
    DrawRect2(bitmap->Canvas()->Handle(), all, object->Bitmap.get(), object->Margins, selected ? 4 : 1, 5,
              object->Trans == 1, object->Tile != 1, false);
    DrawItemText(item, bitmap->Canvas(), all, selected);
    BitBlt(canvas->Handle(), r.Left, r.Top, r.Width(), r.Height(), bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TDovUrurForm::DefaultMenuItem(TMenuItem* item, TCanvas* canvas, TRect r, bool selected) {
    TItemScratch bitmap(r);
    const TRect all{0, 0, r.Width(), r.Height()};
    // The row colour goes with the text colour DoDrawText picks, csHilightText on csHilight and
    // csMenuText on csMenubg, so both must follow the same selected flag.
    bitmap->Canvas()->Brush()->SetColor(SkinData->Colors[selected ? csHilight : csMenubg]);
    bitmap->Canvas()->FillRect(all);
    DrawItemText(item, bitmap->Canvas(), all, selected);
    BitBlt(canvas->Handle(), r.Left, r.Top, r.Width(), r.Height(), bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// The separator: frame 2 of the item picture, its ends kept and its middle stretched.
void TDovUrurForm::DrawMenuCaption(TCanvas* canvas, TRect r) {
    const TDataSkinObject* object = SkinData->MenuItem.get();
    TBitmap* picture = object->Bitmap.get();
    const int w = r.Width(), h = r.Height();
    if (w <= 0 || h <= 0) return;
    const int frameWidth = picture->Width() / 5;
    const int imageHeight = picture->Height();
    // A picture taller than the item gives its lowest rows: of 30 rows for an item 8 high, rows 22
    // to 29 are used unscaled. A lower picture is used whole and stretched to the item's height.
    const int top = imageHeight > h ? imageHeight - h : 0;
    const int sourceHeight = imageHeight - top;
    const int left = object->Margins.Left, right = object->Margins.Right;
    const int x0 = frameWidth;  // frame 2
    TBitmap bitmap;
    bitmap.SetSize(w, h);
    HDC target = bitmap.Canvas()->Handle();
    HDC source = picture->Canvas()->Handle();
    // COLORONCOLOR drops or repeats pixels without blending them. Blended edges would no longer
    // match the transparent colour exactly, and DrawTranmap would leave them visible.
    const int oldMode = SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, left, h, source, x0, top, left, sourceHeight, SRCCOPY);
    StretchBlt(target, w - right, 0, right, h, source, x0 + frameWidth - right, top, right, sourceHeight, SRCCOPY);
    // With frames 40 wide and margins of 5, the source runs from 45 to 75, and those 30 columns
    // fill everything between the two ends.
    StretchBlt(target, left, 0, w - left - right, h, source, x0 + left, top, frameWidth - left - right, sourceHeight,
               SRCCOPY);
    SetStretchBltMode(target, oldMode);
    DrawTranmap(canvas->Handle(), r, &bitmap, SkinTransparentColor);
}

// Lays out the glyph column, the caption and the shortcut on a background already drawn. Right to
// left, the glyph stands at the right edge and the shortcut at the left.
void TDovUrurForm::DrawItemText(TMenuItem* item, TCanvas* canvas, TRect r, bool selected) {
    TImageList* images = ImagesOf(item);
    const bool rtl = RightToLeft;
    const int leftWidth = SkinData->MenuItem ? SkinData->MenuItem->Margins.Left : 0;
    int glyph = images ? images->Width() : 16;
    // Small images would leave too little room for a check mark, so a checked item gets a column
    // of at least 16.
    if (item->Checked() && glyph < 16) glyph = 16;
    RECT glyphRect{};
    if (!item->IsLine()) {
        // With r.Left 0, a left margin of 20 and a glyph of 16, the column runs from 21 to 37, and
        // the caption starts 3 further on, at 40.
        glyphRect = rtl ? RECT{r.Right - 1 - leftWidth - glyph, r.Top + 1, r.Right - 1 - leftWidth, r.Top + 1 + glyph}
                        : RECT{r.Left + 1 + leftWidth, r.Top + 1, r.Left + 1 + leftWidth + glyph, r.Top + 1 + glyph};
    }
    HDC dc = canvas->Handle();
    const int index = item->ImageIndex();
    // An item with a valid image keeps it when checked: the check then shows as a sunken,
    // patterned field behind the image and not as a mark. An index outside the list counts as no
    // image.
    if (images && index >= 0 && index < images->Count()) {
        if (item->Checked()) {
            HBRUSH pattern = CreatePatternBrushOf(clBtnFace, clBtnHighlight);
            FillRect(dc, &glyphRect, pattern);
            gdi::Delete(pattern);
            DrawEdge(dc, &glyphRect, BDR_SUNKENOUTER, BF_RECT);
        }
        images->Draw(canvas, glyphRect.left, glyphRect.top, index, item->Enabled());
    } else if (item->Checked()) {
        HBITMAP check = LoadBitmapA(nullptr, MAKEINTRESOURCEA(SystemCheckMark));
        BITMAP info{};
        GetObjectA(check, sizeof info, &info);
        TBitmap mark;
        mark.SetSize(info.bmWidth, info.bmHeight);
        canvas->Font()->SetColor(clBtnText);
        HDC markDC = mark.Canvas()->Handle();
        // The system's check mark is monochrome, and copying it to a colour bitmap turns its 0
        // bits into the text colour and its 1 bits into the background colour set here. That
        // background must agree with SkinTransparentColor, or DrawTranmap would show a box around
        // the mark.
        SetTextColor(markDC, ColorToRGB(clBtnText));
        SetBkColor(markDC, RGB(255, 0, 255));
        HDC checkDC = CreateCompatibleDC(markDC);
        HGDIOBJ old = SelectObject(checkDC, check);
        BitBlt(markDC, 0, 0, info.bmWidth, info.bmHeight, checkDC, 0, 0, SRCCOPY);
        // The bitmap must be out of the DC before it can be deleted.
        SelectObject(checkDC, old);
        DeleteDC(checkDC);
        DeleteObject(check);
        // Centred across the glyph column and down the whole row, while images are placed at the
        // column's top left corner.
        const int x = glyphRect.left + (glyph - info.bmWidth) / 2;
        const int y = r.Top + (r.Height() - info.bmHeight) / 2;
        DrawTranmap(canvas->Handle(), {x, y, x + info.bmWidth, y + info.bmHeight}, &mark, SkinTransparentColor);
    }
    const std::wstring caption = StrToWideStr(item->Caption());
    RECT text = rtl ? RECT{r.Left + 1, r.Top, glyphRect.left - 3, r.Bottom} : RECT{glyphRect.right + 3, r.Top, r.Right - 1, r.Bottom};
    const UINT flags = rtl ? (DT_RTLREADING | TextFlags | DT_RIGHT) : TextFlags;
    RECT measured = text;
    // The first pass only measures: it changes the copy and leaves text as it was, for the second
    // pass and the shortcut.
    DoDrawText(item, canvas, caption, measured, selected, flags | DT_CALCRECT | DT_NOCLIP);
    const int height = measured.bottom - measured.top;
    RECT place = text;
    // The caption is centred by its measured height: a text 14 high in a row of 20 gets 3 above
    // and 3 below.
    place.top = r.Top + (r.Height() - height) / 2;
    place.bottom = place.top + height;
    DoDrawText(item, canvas, caption, place, selected, flags);
    if (item->ShortCut() && !item->IsLine()) {
        const std::wstring keys = StrToWideStr(ShortCutToText(item->ShortCut()));
        // Left to right, the shortcut begins where the measured caption ends, so the two cannot
        // overlap, and is set against a right edge 10 inside the item.
        RECT shortcut = rtl ? RECT{text.left + 10, place.top, text.right, place.bottom}
                            : RECT{measured.right, place.top, r.Right - 10, place.bottom};
        DoDrawText(item, canvas, keys, shortcut, selected, rtl ? (TextFlags | DT_RTLREADING) : (TextFlags | DT_RIGHT));
    }
}

// Used for measuring and for drawing; DT_CALCRECT in the flags decides which. When measuring, r
// comes back with the text's size, so callers pass a copy they can spare.
void TDovUrurForm::DoDrawText(TMenuItem* item, TCanvas* canvas, const std::wstring& text, RECT& r, bool selected,
                              UINT flags) {
    std::wstring shown = text;
    const bool measuring = flags & DT_CALCRECT;
    // An empty caption or a lone "&" shows no character, so a blank is added to give the row the
    // height of a line.
    if (measuring && (shown.empty() || shown == L"&")) shown += L' ';
    if (shown == L"-" && !measuring) {
        RECT line{r.left, r.top + 4, r.right, r.bottom};
        DrawEdge(canvas->Handle(), &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    // Bold is set or cleared at each drawing, because the canvas may still carry the style of the
    // item drawn before.
    TFontStyles style = canvas->Font()->Style();
    if (item->Default())
        style.Include(TFontStyle::fsBold);
    else
        style.Exclude(TFontStyle::fsBold);
    canvas->Font()->SetStyle(style);
    TColor colour = SkinData->Colors[selected ? csHilightText : csMenuText];
    // Being disabled outweighs being selected. If the theme's shadow colour equals its menu text,
    // a disabled item would look like an enabled one, so the system's shadow colour is taken.
    if (!item->Enabled())
        colour = SkinData->Colors[csButtonShadow] == SkinData->Colors[csMenuText] ? clBtnShadow : SkinData->Colors[csButtonShadow];
    canvas->Font()->SetColor(colour);
    HDC dc = canvas->Handle();
    // The background stays visible between the letters, and the DC's former mode is put back
    // because the canvas is used again for other drawing.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    Tnt_DrawTextW(dc, shown, r, flags);
    SetBkMode(dc, oldMode);
}
