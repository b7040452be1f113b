#pragma once
// Pictures whose every pixel names where it came from, and targets to paint them on.
#include <memory>
#include <vector>

#include "framework/ui/Bitmap.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/forms/PaintJournal.h"

namespace paintkit {

// A 24-bit picture whose pixel (x, y) is red x, green y, blue 0x80.
inline std::unique_ptr<TBitmap> Coded(int width, int height) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    bitmap->SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
        for (int x = 0; x < width; ++x) row[3 * x] = 0x80, row[3 * x + 1] = static_cast<std::uint8_t>(y), row[3 * x + 2] = static_cast<std::uint8_t>(x);
    }
    return bitmap;
}

// A 24-bit picture filled with one colour.
inline std::unique_ptr<TBitmap> Filled(int width, int height, TColor color) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(color);
    bitmap->Canvas()->FillRect({0, 0, width, height});
    return bitmap;
}

// Where a pixel of a coded picture came from: (x, y), or (-1, -1) for any other colour.
struct TSource {
    int X = -1, Y = -1;
    bool operator==(const TSource&) const = default;
};
inline TSource SourceAt(TBitmap* target, int x, int y) {
    const TColor c = target->Canvas()->Pixels(x, y);
    if (((c >> 16) & 0xFF) != 0x80) return {};
    return {c & 0xFF, (c >> 8) & 0xFF};
}
// The source columns of a target row, and the source rows of a target column.
inline std::vector<int> SourceColumns(TBitmap* target, int y) {
    std::vector<int> columns;
    for (int x = 0; x < target->Width(); ++x) columns.push_back(SourceAt(target, x, y).X);
    return columns;
}
inline std::vector<int> SourceRows(TBitmap* target, int x) {
    std::vector<int> rows;
    for (int y = 0; y < target->Height(); ++y) rows.push_back(SourceAt(target, x, y).Y);
    return rows;
}

// Keeps what the painters report while it lives.
class TRecordingPainter : public TPaintRecorder {
public:
    TRecordingPainter() { FPrevious = SetPaintRecorder(this); }
    ~TRecordingPainter() override { SetPaintRecorder(FPrevious); }
    void Painted(const TPaintRecord& record) override { Records.push_back(record); }
    std::vector<TPaintRecord> Records;

private:
    TPaintRecorder* FPrevious = nullptr;
};

}  // namespace paintkit
