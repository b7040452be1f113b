#pragma once
#include <memory>
#include <string>

#include "framework/ui/Graphic.h"

class TBitmap;
class TIcon;
class TMetafile;

// Holds one picture of any registered format. Files are read by the format their extension is
// registered for; asking for Bitmap, Icon or Metafile replaces a picture of another kind.
class TPicture : public TPersistent {
    TESS_CLASS(TPicture)
public:
    TPicture();
    ~TPicture() override;

    TGraphic* Graphic() const { return FGraphic.get(); }
    void SetGraphic(TGraphic* graphic);
    TBitmap* Bitmap();
    TIcon* Icon();
    TMetafile* Metafile();
    int Width() const;
    int Height() const;

    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);
    void Assign(const TPersistent* source) override;
    // Stored descriptions hold "Data": the graphic's class name (a length byte and the name)
    // and then its file bytes.
    void DefineProperties(TFiler& filer) override;

    // The registry of picture formats by file extension (without the dot, case ignored).
    static void RegisterFileFormat(const std::string& extension, const std::string& description,
                                   TGraphicClass graphicClass);
    // The description is the program's string resource of that number (empty when none).
    static void RegisterFileFormatRes(const std::string& extension, int descriptionResId, TGraphicClass graphicClass);
    static void UnregisterGraphicClass(TGraphicClass graphicClass);
    static TGraphicClass FileFormat(const std::string& extension);
    // "Bitmaps (*.bmp)|*.bmp|…" for open and save dialogs, the formats of `graphicClass` only.
    static std::string GraphicFilter(TGraphicClass graphicClass);

    TNotifyEvent OnChange;

private:
    template <class T>
    T* ForceGraphic();
    void Changed(TObject*) { OnChange(this); }

    std::unique_ptr<TGraphic> FGraphic;
};

// Registers the framework's own formats: bmp, ico, emf.
void RegisterStandardPictureFormats();
