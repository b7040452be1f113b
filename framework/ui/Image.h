#pragma once
#include <memory>

#include "framework/ui/CustomControl.h"
#include "framework/ui/Picture.h"

// Shows a picture: at its own size from the top left, centred, or stretched to the control;
// a transparent bitmap lets the parent show through its background colour.
class TImage : public TGraphicControl {
    TESS_CLASS(TImage)
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* value) { FPicture->Assign(value); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // The canvas of the picture's bitmap, for drawing the picture itself: an empty picture gets
    // a bitmap of the image's size first. Raises EInvalidOperation for a picture of another kind.
    TCanvas* Canvas();

    // Where the picture is drawn, in client coordinates.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged(TObject*);

    std::unique_ptr<TPicture> FPicture;
    bool FAutoSize = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
};
