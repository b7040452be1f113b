#pragma once
#include <memory>
#include <string>

#include "framework/ui/Bitmap.h"

class TStringList;

// What the painters' unit keeps from its start to its end: the off-screen bitmap the painted menu
// bar and the frame painting draw on (resized by them), the scratch bitmaps given back, and a
// debug log nothing fills.
struct TPainterUnit {
    static void Start();  // once, however often it is called
    static void End();    // frees them all; BG is null afterwards, and the frame paints nothing then
};
TBitmap* BG();
TStringList* Logstring();

// A white bitmap of the given size and depth (24 bits unless asked) that stretches COLORONCOLOR,
// its context with black text on a white, opaque background, for the picture of one painter call
// or one frame paint. Drawing on a fresh bitmap costs a page fault for every 4 KB of it, which under
// Wine outweighs the drawing itself; so while the unit lives, a scratch given back is kept for the
// next call of its size and depth.
std::unique_ptr<TBitmap> TakeScratch(int width, int height, TPixelFormat format = TPixelFormat::pf24bit);
void GiveBackScratch(std::unique_ptr<TBitmap> scratch);

// Accepts a debug line and discards it.
void SkinAddLog(const std::string& line);
