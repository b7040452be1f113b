#pragma once
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/Method.h"
#include "framework/core/Persistent.h"
#include "framework/core/Stream.h"
#include "framework/ui/ControlTypes.h"

class TCanvas;

// A picture that cannot be read, or an operation a picture cannot do.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

// A picture of some format that draws itself on a canvas and is stored in streams and files.
// Scripts can make the root itself; what only a format knows raises EAbstractError there.
class TGraphic : public TPersistent {
    TESS_CLASS(TGraphic)
public:
    virtual bool Empty() const;
    virtual int Width() const;
    virtual void SetWidth(int width);
    virtual int Height() const;
    virtual void SetHeight(int height);
    virtual bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool value);
    bool Modified() const { return FModified; }
    void SetModified(bool value);

    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream);
    // Stored descriptions hold the picture's file bytes as the binary property "Data".
    void DefineProperties(TFiler& filer) override;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);

    // Draws the picture into a rectangle of the canvas, stretched to fit it.
    virtual void Draw(TCanvas* canvas, const TRect& rect);

    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    bool FTransparent = false;
    bool FModified = false;
};

using TGraphicClass = const TClassInfo*;
