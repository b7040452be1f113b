#pragma once
#include "framework/ui/WinApi.h"

#include <string>

#include "framework/ui/Graphic.h"

// An icon: loaded from the program's resources or from an .ico file (the first image of the
// file), drawn with its mask, and saved back as the .ico bytes it was read from.
class TIcon : public TGraphic {
    TESS_CLASS(TIcon)
public:
    TIcon() = default;
    ~TIcon() override;

    bool Empty() const override { return FHandle == nullptr; }
    int Width() const override { return FWidth; }
    void SetWidth(int width) override;
    int Height() const override { return FHeight; }
    void SetHeight(int height) override;
    bool Transparent() const override { return true; }

    HICON Handle() const { return FHandle; }
    // Takes the icon; this object destroys it later.
    void SetHandle(HICON icon);
    HICON ReleaseHandle();
    void LoadFromResourceName(HINSTANCE instance, const std::string& name);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) override;
    void Assign(const TPersistent* source) override;
    void Draw(TCanvas* canvas, const TRect& rect) override;

private:
    void Replace(HICON icon);

    HICON FHandle = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    std::string FFileBytes;  // the .ico file the icon came from
};
