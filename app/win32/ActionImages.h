#pragma once
#include <initializer_list>

class TBitmap;
class TImageList;

// The pictures of the main window's actions: one 16 x 16 picture per image index, in the order
// app/win32/resources/make-action-images.py draws them.
inline constexpr int ActionImageCount = 26;

// The pictures of the run commands, which the macro dialog's lists show too.
inline constexpr int RunScriptImage = 15;
inline constexpr int RunRubyImage = 16;
// The picture of closing, which the result pane's close picture shows.
inline constexpr int CloseImage = 19;

// Fills the list with the pictures, after whatever it holds.
void LoadActionImages(TImageList& images);
// Adds the pictures of the given image indexes, in that order.
void LoadActionImagesOf(TImageList& images, std::initializer_list<int> indexes);
// One picture, its magenta background transparent.
void LoadActionPicture(TBitmap& picture, int index);
