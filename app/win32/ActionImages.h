#pragma once

class TImageList;

// The pictures of the main window's actions: one 16 x 16 picture per image index, in the order
// app/win32/resources/make-action-images.py draws them.
inline constexpr int ActionImageCount = 26;

// Fills the list with the pictures, after whatever it holds.
void LoadActionImages(TImageList& images);
