/*
 * Turns the editor's drawing calls into lines of text, so that tests can check what was painted
 * and in which order without a real window. The host hands out the client surface and the bitmaps,
 * and each of their surfaces keeps a reference to the host and appends to its one Calls list.
 * Lines from different surfaces therefore stand in the order the calls were made, and the host
 * must outlive everything it handed out. Tests set the colours, styles and image counts first, let
 * the painter run, then pick lines by how they start.
 */
#pragma once
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorSurface.h"

// A drawing stand-in for the editor's painters: every drawing call of the client surface and of
// the bitmaps it made, as one line of text in one log. Bitmaps are named "bmp1", "bmp2", … in the
// order they were made; their calls start with the name in brackets.
class TRecordingDrawing : public TEditorDrawingHost {
public:
    TColor ControlColorValue = clWhite;
    TColor FontColorValue = clBlack;
    TFontStyles FontStyleValue;
    // Image counts of the control's own lists (-1: not assigned).
    int DigitImages = -1, MarkImages = -1;
    std::vector<std::string> Calls;

    TColor ControlColor() const override { return ControlColorValue; }
    TColor FontColor() const override { return FontColorValue; }
    TFontStyles FontStyle() const override { return FontStyleValue; }
    std::unique_ptr<TEditorSurface> ClientSurface() override { return std::make_unique<TSurface>(*this, ""); }
    // Mask and plain bitmaps draw their names from one counter: a plain bitmap followed by a mask
    // gives "bitmap bmp1 8x16" and "mask bmp2 8x16".
    std::unique_ptr<TEditorBitmap> CreateBitmap(int width, int height) override {
        return std::make_unique<TBitmap>(*this, width, height, false);
    }
    // The mask's bytes are not kept; only its size and the word "mask" reach the log.
    std::unique_ptr<TEditorBitmap> CreateMaskBitmap(int width, int height, std::span<const std::uint8_t>) override {
        return std::make_unique<TBitmap>(*this, width, height, true);
    }
    // The control's own lists report what the test set, while the default lists have fixed sizes:
    // 10 digits and 6 marks.
    int ImageCount(TEditorImageList list) const override {
        if (list == TEditorImageList::ImageDigits) return DigitImages;
        if (list == TEditorImageList::ImageMarks) return MarkImages;
        return list == TEditorImageList::DefaultDigits ? 10 : 6;
    }

    // The calls that start with `prefix`.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> found;
        // rfind from position 0 can match only at the very start. "fill" thus finds the client's
        // fills alone, and "[bmp1] fill" those of the first bitmap.
        for (const std::string& call : Calls)
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }
    int Count(const std::string& prefix) const { return static_cast<int>(With(prefix).size()); }

    static std::string Rect(const TEditorRect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
               std::to_string(r.Bottom);
    }
    static std::string Hex(TColor color) {
        // Tested before formatting, so that the marker prints as a word and not as a number. Other
        // values are padded to six digits: 0xff becomes "0000ff".
        if (color == clNone) return "none";
        char text[16];
        std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(color));
        return text;
    }
    // The letters come in a fixed order however the set was filled, and "-" stands for an empty
    // set so that the log line keeps its number of columns.
    static std::string Styles(TFontStyles style) {
        std::string s;
        if (style.Contains(TFontStyle::fsBold)) s += 'b';
        if (style.Contains(TFontStyle::fsItalic)) s += 'i';
        if (style.Contains(TFontStyle::fsUnderline)) s += 'u';
        if (style.Contains(TFontStyle::fsStrikeOut)) s += 's';
        return s.empty() ? "-" : s;
    }

    // The surface every drawing of the paint goes to.
    class TSurface : public TEditorSurface {
    public:
        TSurface(TRecordingDrawing& owner, std::string name) : FOwner(owner), FName(std::move(name)) {}
        // Logs position, clip, text, both colours, styles and cell width, for example "text 0,0
        // 0,0,8,16 opaque 'a' 000000 ffffff - @8".
        void WriteText(int x, int y, const TEditorRect& clip, bool opaque, std::string_view text,
                     std::span<const int> advances, const TEditorTextStyle& style) override {
            // Every byte gets its cell from the table: one width for all.
            std::string advance = "@" + std::to_string(advances.empty() ? 0 : advances[0]);
            // Too few advances for the text, or one that differs from the first, gives "@uneven".
            // Empty text without advances stays "@0"; the lambda reads advances[0] only when there
            // is an element to visit.
            if (advances.size() < text.size() ||
                std::any_of(advances.begin(), advances.end(), [&](int a) { return a != advances[0]; }))
                advance = "@uneven";
            Record("text " + std::to_string(x) + "," + std::to_string(y) + " " + Rect(clip) +
                   (opaque ? " opaque '" : " '") + std::string(text) + "' " + Hex(style.Color) + " " +
                   Hex(style.BkColor) + " " + Styles(style.Style) + " " + advance);
        }
        void FillRect(const TEditorRect& rect, TColor color) override { Record("fill " + Rect(rect) + " " + Hex(color)); }
        void PolyLine(std::span<const TEditorPoint> points, TColor color) override {
            std::string call = "line";
            for (const TEditorPoint& p : points) call += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
            Record(call + " " + Hex(color));
        }
        void DotLine(int x1, int y, int x2, TColor dot, TColor gap) override {
            Record("dot " + std::to_string(x1) + "-" + std::to_string(x2) + "@" + std::to_string(y) + " " + Hex(dot) +
                   " " + Hex(gap));
        }
        void CopyBitmap(const TEditorRect& dest, const TEditorBitmap& source, int sx, int sy, TEditorRop rop) override {
            // Indexed by the number of the TEditorRop value, so the words must stay in the order
            // of that enumeration, with one for each value.
            static const char* const rops[] = {"copy", "and", "or"};
            // The cast is unchecked: the source has to be a bitmap made by a TRecordingDrawing.
            Record(std::string(rops[static_cast<int>(rop)]) + " " + static_cast<const TBitmap&>(source).Name() + " " +
                   std::to_string(sx) + "," + std::to_string(sy) + " " + Rect(dest));
        }
        void InvertRect(const TEditorRect& rect) override { Record("invert " + Rect(rect)); }
        void DrawImage(TEditorImageList list, int index, int x, int y) override {
            // Also indexed by enumeration value, so it has to follow the order of
            // TEditorImageList.
            static const char* const lists[] = {"ImageDigits", "ImageMarks", "DefaultDigits", "DefaultMarks"};
            Record("image " + std::string(lists[static_cast<int>(list)]) + " " + std::to_string(index) + " " +
                   std::to_string(x) + "," + std::to_string(y));
        }

    private:
        void Record(std::string call) {
            // An empty name marks the client surface, whose lines carry no bracket.
            FOwner.Calls.push_back(FName.empty() ? std::move(call) : "[" + FName + "] " + std::move(call));
        }
        TRecordingDrawing& FOwner;
        std::string FName;
    };

    // Takes the next number from the host for its name and logs its own creation, so a test sees
    // when a bitmap was made and how large. FName must stay declared before FSurface: members are
    // initialised in order of declaration, and the surface is given the finished name.
    class TBitmap : public TEditorBitmap {
    public:
        TBitmap(TRecordingDrawing& owner, int width, int height, bool mask)
            : FName("bmp" + std::to_string(++owner.FBitmaps)), FWidth(width), FHeight(height), FSurface(owner, FName) {
            owner.Calls.push_back(std::string(mask ? "mask " : "bitmap ") + FName + " " + std::to_string(width) + "x" +
                                  std::to_string(height));
        }
        int Width() const override { return FWidth; }
        int Height() const override { return FHeight; }
        TEditorSurface& Surface() override { return FSurface; }
        const std::string& Name() const { return FName; }

    private:
        std::string FName;
        int FWidth, FHeight;
        TSurface FSurface;
    };

    // The name of a bitmap this drawing made.
    static std::string NameOf(const std::unique_ptr<TEditorBitmap>& bitmap) {
        return static_cast<const TBitmap&>(*bitmap).Name();
    }

private:
    // Raised before use, so the first name is "bmp1". Clearing Calls between two paints does not
    // restart the numbering.
    int FBitmaps = 0;
};
