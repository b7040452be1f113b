#pragma once
#include <string>

#include "theme/tools/themegen/Picture.h"

// A PNG file of the picture: 8-bit RGB, no interlace, compressed at a fixed level so the same
// picture always gives the same bytes.
std::string PngFileBytes(const TPicture& Picture);
