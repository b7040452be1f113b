#pragma once
#include <memory>
#include <string>

class TBitmap;
class TStringList;

// What the painters' unit keeps from its start to its end: the off-screen bitmap the painted menu
// bar and the frame painting draw on (resized by them), and a debug log nothing fills.
struct TPainterUnit {
    static void Start();  // once, however often it is called
    static void End();    // frees both; BG is null afterwards, and the frame paints nothing then
};
TBitmap* BG();
TStringList* Logstring();

// Accepts a debug line and discards it.
void SkinAddLog(const std::string& line);
