#pragma once
#include "theme/data/win32/SkinObjects.h"

// A theme object that exists and has a picture to draw.
inline bool HasPicture(const TDataSkinObject* object) { return object && object->Bitmap && !object->Bitmap->Empty(); }
