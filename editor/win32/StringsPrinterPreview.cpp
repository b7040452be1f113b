/*
 * Draws one metafile page at a time into the bitmap of an image inside a scroll box. Make binds
 * the controls and selects the first page; SetMetaFileIndex updates the caption and buttons, then
 * has SetPreviewMode size and paint the page, which ends in AdjustImagePosition centring it. The
 * page index and mode persist between these calls, so changing one keeps the other. The printer
 * and page list are only borrowed and must outlive the form.
 */
#include "editor/win32/StringsPrinterPreview.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "editor/CursorNames.h"
#include "editor/StringsPrinter.h"
#include "editor/win32/MetaFileList.h"
#include "framework/core/Format.h"
#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/Image.h"
#include "framework/ui/Label.h"
#include "framework/ui/ScrollBox.h"

const TClassInfo& TFormStringsPrinterPreview::StaticClass() {
    using F = TFormStringsPrinterPreview;
    // These names tie the handlers to the form's stored description. FormMouseWheel is not among
    // them, since FormShow attaches it in code.
    static const TMethodEntry methods[] = {
        PublishedMethod<&F::FormShow>("FormShow"),
        PublishedMethod<&F::FormResize>("FormResize"),
        PublishedMethod<&F::Image1MouseDown>("Image1MouseDown"),
        PublishedMethod<&F::Image1MouseMove>("Image1MouseMove"),
        PublishedMethod<&F::SpeedButton1Click>("SpeedButton1Click"),
        PublishedMethod<&F::SpeedButton2Click>("SpeedButton2Click"),
        PublishedMethod<&F::SpeedButton3Click>("SpeedButton3Click"),
        PublishedMethod<&F::SpeedButton4Click>("SpeedButton4Click"),
        PublishedMethod<&F::SpeedButton5Click>("SpeedButton5Click"),
        PublishedMethod<&F::SpeedButton6Click>("SpeedButton6Click"),
        PublishedMethod<&F::SpeedButton7Click>("SpeedButton7Click"),
        PublishedMethod<&F::SpeedButton8Click>("SpeedButton8Click"),
    };
    static const TClassInfo info = ClassInfoOf<F>("TFormStringsPrinterPreview", &TForm::StaticClass(), {}, methods);
    return info;
}

TFormStringsPrinterPreview* TFormStringsPrinterPreview::Make(TStringsPrinter* printer, TMetaFileList* pages) {
    auto* form = TCustomForm::Create<TFormStringsPrinterPreview>(printer);
    form->FPrinter = printer;
    form->FPages = pages;
    // Must come before SetMetaFileIndex, which uses the label and the buttons without checking for
    // null.
    form->BindComponents();
    form->FMode = TPreviewMode::pmHundred;
    form->SetMetaFileIndex(0);
    return form;
}

void TFormStringsPrinterPreview::Execute(TStringsPrinter* printer, TMetaFileList* pages) {
    // The printer is the form's owner, but the unique_ptr frees the form as soon as the modal loop
    // ends or throws.
    std::unique_ptr<TFormStringsPrinterPreview> form(Make(printer, pages));
    form->ShowModal();
}

void TFormStringsPrinterPreview::BindComponents() {
    Label1 = dynamic_cast<TLabel*>(FindComponent("Label1"));
    // The controls count from 1 and the array from 0, so SpeedButtons[0] is "SpeedButton1".
    for (int i = 0; i < 8; ++i)
        SpeedButtons[i] = dynamic_cast<TSpeedButton*>(FindComponent("SpeedButton" + std::to_string(i + 1)));
    ScrollBox1 = dynamic_cast<TScrollBox*>(FindComponent("ScrollBox1"));
    Image1 = dynamic_cast<TImage*>(FindComponent("Image1"));
}

void TFormStringsPrinterPreview::SetMetaFileIndex(int index) {
    const int count = FPages->Count();
    // Out-of-range requests stop at the ends: index 5 of 3 pages becomes 2, shown as page 3. The
    // inner max keeps the upper bound at 0 for an empty list, where all four page buttons are
    // disabled.
    FIndex = std::clamp(index, 0, std::max(count - 1, 0));
    Label1->SetCaption(Format("%3d / %3d", {FIndex + 1, count}));
    SpeedButtons[0]->SetEnabled(FIndex > 0);
    SpeedButtons[1]->SetEnabled(FIndex > 0);
    SpeedButtons[2]->SetEnabled(FIndex < count - 1);
    SpeedButtons[3]->SetEnabled(FIndex < count - 1);
    Update();
    SetPreviewMode(FMode);
}

void TFormStringsPrinterPreview::SpeedButton4Click(TObject*) { SetMetaFileIndex(FPages->Count() - 1); }

TPoint TFormStringsPrinterPreview::ImageSize(int paperWidth, int paperHeight) const {
    switch (FMode) {
    case TPreviewMode::pmWidth: {
        // Room for the vertical bar is set aside in advance, so its appearance does not make the
        // fitted image too wide. A width of 600 for paper of 2100 x 2970 gives a height of 849.
        const int width = std::max(1, ScrollBox1->ClientWidth() - FVScrollWidth);
        return {width, std::max(1, static_cast<int>(std::lround(static_cast<double>(width) * paperHeight / paperWidth)))};
    }
    case TPreviewMode::pmHeight: {
        const int height = std::max(1, ScrollBox1->ClientHeight() - FHScrollHeight);
        return {std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * paperWidth / paperHeight))), height};
    }
    case TPreviewMode::pmHundred: break;
    }
    // At a hundred percent the scroll box plays no part; the printer's ratio turns printer dots
    // into screen pixels.
    const double ratio = FPrinter->Ratio();
    return {std::max(1, static_cast<int>(std::lround(ratio * paperWidth))),
            std::max(1, static_cast<int>(std::lround(ratio * paperHeight)))};
}

void TFormStringsPrinterPreview::SetPreviewMode(TPreviewMode mode) {
    FMode = mode;
    // The mode is already stored, so it takes effect once there is a page to draw.
    if (FPages->Count() == 0) return;
    TMetafile* page = FPages->GetMetaFile(FIndex);
    const TPageRect strips = FPrinter->PaperOffset();
    // The metafile lacks the strips at the paper's edges, so they are added back to get the full
    // sheet. The lower bound of 1 keeps the later divisions away from zero.
    const int paperWidth = std::max(1, page->Width() + strips.Left + strips.Right);
    const int paperHeight = std::max(1, page->Height() + strips.Top + strips.Bottom);
    const TPoint size = ImageSize(paperWidth, paperHeight);
    Image1->SetBounds(Image1->Left(), Image1->Top(), size.X, size.Y);
    TBitmap* bitmap = Image1->Picture()->Bitmap();
    bitmap->SetWidth(size.X);
    bitmap->SetHeight(size.Y);
    TCanvas* canvas = bitmap->Canvas();
    canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    canvas->Brush()->SetColor(clWhite);
    // Whitens the whole sheet first; the strips are not covered by the page drawing and would
    // otherwise keep old pixels.
    canvas->FillRect({0, 0, size.X, size.Y});
    // Maps printer dots to image pixels: 100 dots on paper 5000 wide, shown 800 wide, become 16.
    auto scaled = [](int dots, int image, int paper) {
        return static_cast<int>(std::lround(static_cast<double>(dots) * image / paper));
    };
    // The right and bottom edges include the left and top strips because they are measured from
    // the paper's corner, not from the page's.
    canvas->StretchDraw({scaled(strips.Left, size.X, paperWidth), scaled(strips.Top, size.Y, paperHeight),
                         scaled(page->Width() + strips.Left, size.X, paperWidth),
                         scaled(page->Height() + strips.Top, size.Y, paperHeight)},
                        page);
    Image1->Invalidate();
    AdjustImagePosition();
}

void TFormStringsPrinterPreview::AdjustImagePosition() {
    if (!ScrollBox1 || !Image1) return;
    // The image is placed from the unscrolled origin, so changing the page, mode or window size
    // also returns the view to the top left.
    ScrollBox1->ScrollTo({0, 0});
    const bool wider = Image1->Width() > ScrollBox1->ClientWidth();
    const bool taller = Image1->Height() > ScrollBox1->ClientHeight();
    // A bar along one side takes space from the other direction. In a client area of 800 x 600
    // with bars of 17, an image of 500 x 900 gets left (783 - 500) / 2 = 141 and top 0.
    const int height = ScrollBox1->ClientHeight() - (wider ? FHScrollHeight : 0);
    const int width = ScrollBox1->ClientWidth() - (taller ? FVScrollWidth : 0);
    const int top = Image1->Height() < height ? (height - Image1->Height()) / 2 : 0;
    const int left = Image1->Width() < width ? (width - Image1->Width()) / 2 : 0;
    Image1->SetBounds(left, top, Image1->Width(), Image1->Height());
}

void TFormStringsPrinterPreview::FormShow(TObject*) {
    // The bar sizes are 0 until here, so they must be read before the width and the centring below
    // use them.
    FVScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    FHScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int width = std::min(GetSystemMetrics(SM_CXSCREEN), Image1->Width() + FVScrollWidth + 16);
    // Five sixths of the screen height, dividing first: 1080 gives 900.
    const int height = GetSystemMetrics(SM_CYSCREEN) / 6 * 5;
    SetBounds(Left(), Top(), width, height);
    AdjustImagePosition();
    OnMouseWheel = TMouseWheelEvent::Of<&TFormStringsPrinterPreview::FormMouseWheel>(this);
}

void TFormStringsPrinterPreview::FormResize(TObject*) { AdjustImagePosition(); }

void TFormStringsPrinterPreview::FormMouseWheel(TObject*, TShiftState, int delta, TPoint, bool& handled) {
    const TPoint pos = ScrollBox1->ScrollPos();
    // A positive delta, the wheel turned away from the user, moves the view up, one pixel per
    // unit.
    ScrollBox1->ScrollTo({pos.X, pos.Y - delta});
    handled = true;
}

void TFormStringsPrinterPreview::Image1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
    FDownPoint = {x, y};
}

void TFormStringsPrinterPreview::Image1MouseMove(TObject*, TShiftState shift, int x, int y) {
    const bool scrollable =
        Image1->Width() > ScrollBox1->ClientWidth() || Image1->Height() > ScrollBox1->ClientHeight();
    Image1->SetCursor(scrollable ? crOpenHand : crDefault);
    if (!scrollable || !shift.Contains(TShiftStateFlag::ssLeft)) return;
    const TPoint pos = ScrollBox1->ScrollPos();
    // The mouse position is relative to the image, which moves with the scrolling. Pressed at x
    // 100 and dragged to 90, the view moves 10 to the right and the pointer is over 100 again, so
    // FDownPoint stays as it was.
    ScrollBox1->ScrollTo({pos.X + FDownPoint.X - x, pos.Y + FDownPoint.Y - y});
}
