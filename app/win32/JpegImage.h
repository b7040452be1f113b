#pragma once
#include <memory>
#include <string>

#include "framework/ui/Graphic.h"

class TBitmap;

// A JPEG picture: it keeps the file's bytes (which are what it stores) and draws the pixels
// libjpeg decoded from them. A stored form names it for the result pane's decoration.
class TJPEGImage : public TGraphic {
    TESS_CLASS(TJPEGImage)
public:
    TJPEGImage();
    ~TJPEGImage() override;

    bool Empty() const override { return FBytes.empty(); }
    int Width() const override;
    int Height() const override;
    // Reads the rest of the stream; bytes that are no JPEG picture raise EInvalidGraphic and leave
    // the picture as it was.
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) override;
    void Assign(const TPersistent* source) override;
    void Draw(TCanvas* canvas, const TRect& rect) override;

private:
    void Decode(std::string bytes);

    std::string FBytes;
    std::unique_ptr<TBitmap> FBitmap;
};
