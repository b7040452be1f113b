#pragma once
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <string>

#include "framework/core/Component.h"
#include "framework/ui/ControlTypes.h"

class TBitmap;
class TCanvas;
class TIcon;

// A list of equally sized images with masks, drawn transparently by index.
class TImageList : public TComponent {
    TESS_CLASS(TImageList)
public:
    explicit TImageList(TComponent* owner);
    ~TImageList() override;

    int Width() const { return FWidth; }
    void SetWidth(int width);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    int Count() const;
    HIMAGELIST Handle();

    // Each adds one image per Width of the bitmap and answers the index of the first.
    int Add(TBitmap* image, TBitmap* mask);
    int AddMasked(TBitmap* image, TColor maskColor);
    int AddIcon(TIcon* icon);
    // Adds the images of a bitmap resource of the module, `maskColor` transparent; false when the
    // module has no bitmap of that name.
    bool LoadResourceBitmap(HINSTANCE instance, const std::string& name, TColor maskColor);
    void Delete(int index);
    void Clear();
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true);
    // The image (and mask) of an index drawn into bitmaps.
    void GetBitmap(int index, TBitmap* image);

    TNotifyEvent OnChange;

private:
    void Recreate();
    void CheckIndex(int index) const;

    HIMAGELIST FHandle = nullptr;
    int FWidth = 16;
    int FHeight = 16;
};

namespace TypeInfos {
inline constexpr TTypeInfo ImageListRef = ClassTypeInfo("TImageList", &TImageList::StaticClass);
}
