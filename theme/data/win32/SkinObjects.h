#pragma once
#include <memory>
#include <string>

#include "framework/ui/Bitmap.h"
#include "theme/data/SkinDescription.h"

// The theme objects every skinner reads: the fields a theme's INI gave them and their pictures,
// which each object owns. A picture that is missing or cannot be read is an empty bitmap.
class TDataSkinObject : public TSkinObjectFields {
public:
    explicit TDataSkinObject(const std::string& name);
    explicit TDataSkinObject(const TSkinObjectFields& fields);
    virtual ~TDataSkinObject();
    TDataSkinObject(const TDataSkinObject&) = delete;
    TDataSkinObject& operator=(const TDataSkinObject&) = delete;

    std::unique_ptr<TBitmap> Bitmap;
};

// An object with a second picture (the INI names its key per section).
class TDataSkinBorder : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    std::unique_ptr<TBitmap> Bitmap2 = std::make_unique<TBitmap>();
};

class TDataSkinButton : public TDataSkinObject, public TSkinButtonExtras {
public:
    explicit TDataSkinButton(const std::string& name) : TDataSkinObject(name) {}
    std::unique_ptr<TBitmap> CheckBitmap = std::make_unique<TBitmap>();
    std::unique_ptr<TBitmap> RadioBitmap = std::make_unique<TBitmap>();
};

class TDataSkinTitle : public TDataSkinObject, public TSkinTitleExtras {
public:
    explicit TDataSkinTitle(const std::string& name) : TDataSkinObject(name) {}
};

// A caption button.
class TDataSkinSysButton : public TDataSkinObject, public TSkinSysButtonExtras {
public:
    explicit TDataSkinSysButton(const TSkinSysButtonFields& fields)
        : TDataSkinObject(static_cast<const TSkinObjectFields&>(fields)), TSkinSysButtonExtras(fields) {}
};

class TDataSkinBoxLabel : public TDataSkinObject, public TSkinBoxLabelExtras {
public:
    explicit TDataSkinBoxLabel(const TSkinBoxLabelFields& fields)
        : TDataSkinObject(static_cast<const TSkinObjectFields&>(fields)), TSkinBoxLabelExtras(fields) {}
};
