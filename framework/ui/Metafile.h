#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/ui/Canvas.h"
#include "framework/ui/Graphic.h"

// An enhanced metafile: a recorded sequence of drawing that plays back into any rectangle. Its
// size is kept in pixels of the reference device it was recorded for.
class TMetafile : public TGraphic {
    TESS_CLASS(TMetafile)
public:
    TMetafile() = default;
    ~TMetafile() override;

    bool Empty() const override { return FHandle == nullptr; }
    int Width() const override { return FWidth; }
    void SetWidth(int width) override;
    int Height() const override { return FHeight; }
    void SetHeight(int height) override;
    // The size in units of 0.01 mm.
    int MMWidth() const;
    int MMHeight() const;

    HENHMETAFILE Handle() const { return FHandle; }
    // Takes the metafile; this object deletes it later.
    void SetHandle(HENHMETAFILE metafile);
    void Clear() { SetHandle(nullptr); }
    const std::string& Description() const { return FDescription; }

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) override;
    void Assign(const TPersistent* source) override;
    void Draw(TCanvas* canvas, const TRect& rect) override;

private:
    HENHMETAFILE FHandle = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    std::string FDescription;
};

// A canvas that records into a metafile; the recording becomes the metafile's picture when the
// canvas is freed. Sizes follow the reference device (the screen when none is given).
class TMetafileCanvas : public TCanvas {
    TESS_CLASS(TMetafileCanvas)
public:
    TMetafileCanvas(TMetafile* metafile, HDC referenceDevice, const std::string& createdBy = "",
                    const std::string& description = "");
    ~TMetafileCanvas() override;

private:
    TMetafile* FMetafile;
    HDC FRecorder = nullptr;
};
