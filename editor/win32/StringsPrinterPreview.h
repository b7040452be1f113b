#pragma once
#include "framework/ui/Form.h"

class TImage;
class TLabel;
class TMetaFileList;
class TPanel;
class TScrollBox;
class TSpeedButton;
class TStatusBar;
class TStringsPrinter;

enum class TPreviewMode { pmHundred, pmWidth, pmHeight };

// Shows laid-out pages one at a time: at the paper's size on the screen, fitted to the width or
// fitted to the height, centred in the scroll box, with page buttons, hand scrolling and the
// wheel.
class TFormStringsPrinterPreview : public TForm {
    TESS_CLASS(TFormStringsPrinterPreview)
public:
    explicit TFormStringsPrinterPreview(TComponent* owner) : TForm(owner) {}

    // Shows page 1 at 100 % modally; the form is freed afterwards.
    static void Execute(TStringsPrinter* printer, TMetaFileList* pages);
    // Makes the form for the pages without showing it; the caller frees it.
    static TFormStringsPrinterPreview* Make(TStringsPrinter* printer, TMetaFileList* pages);

    void SetMetaFileIndex(int index);
    int MetaFileIndex() const { return FIndex; }
    void SetPreviewMode(TPreviewMode mode);
    TPreviewMode PreviewMode() const { return FMode; }
    void AdjustImagePosition();

    void FormShow(TObject*);
    void FormResize(TObject*);
    void FormMouseWheel(TObject*, TShiftState shift, int delta, TPoint pos, bool& handled);
    void Image1MouseDown(TObject*, TMouseButton button, TShiftState shift, int x, int y);
    void Image1MouseMove(TObject*, TShiftState shift, int x, int y);
    void SpeedButton1Click(TObject*) { SetMetaFileIndex(0); }
    void SpeedButton2Click(TObject*) { SetMetaFileIndex(FIndex - 1); }
    void SpeedButton3Click(TObject*) { SetMetaFileIndex(FIndex + 1); }
    void SpeedButton4Click(TObject*);
    void SpeedButton5Click(TObject*) { SetPreviewMode(TPreviewMode::pmHeight); }
    void SpeedButton6Click(TObject*) { SetPreviewMode(TPreviewMode::pmWidth); }
    void SpeedButton7Click(TObject*) { SetPreviewMode(TPreviewMode::pmHundred); }
    void SpeedButton8Click(TObject*) { Close(); }

    TLabel* Label1 = nullptr;
    TSpeedButton* SpeedButtons[8] = {};
    TScrollBox* ScrollBox1 = nullptr;
    TImage* Image1 = nullptr;

private:
    void BindComponents();
    // The image's size for the mode; never below one pixel.
    TPoint ImageSize(int paperWidth, int paperHeight) const;

    TStringsPrinter* FPrinter = nullptr;
    TMetaFileList* FPages = nullptr;
    int FIndex = 0;
    TPreviewMode FMode = TPreviewMode::pmHundred;
    int FVScrollWidth = 0;
    int FHScrollHeight = 0;
    TPoint FDownPoint;
};
