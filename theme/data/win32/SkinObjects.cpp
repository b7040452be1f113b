/*
 * Constructors give each theme object an empty bitmap of its own, so Bitmap never starts null.
 */
#include "theme/data/win32/SkinObjects.h"

TDataSkinObject::TDataSkinObject(const std::string& name) : Bitmap(std::make_unique<TBitmap>()) { Name = name; }

TDataSkinObject::TDataSkinObject(const TSkinObjectFields& fields)
    : TSkinObjectFields(fields), Bitmap(std::make_unique<TBitmap>()) {}

TDataSkinObject::~TDataSkinObject() = default;
