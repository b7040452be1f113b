/*
 * Keeps a JPEG in two forms: the compressed bytes as loaded and a decoded 24-bit bitmap used for
 * size and drawing. Loading and assigning both go through Decode, which replaces the two together.
 * Saving writes the kept bytes back, so nothing is compressed again and no quality is lost.
 */
#include "app/win32/JpegImage.h"

#include <cstring>

#include "app/JpegDecoding.h"
#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"

const TClassInfo& TJPEGImage::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TJPEGImage>("TJPEGImage", &TGraphic::StaticClass());
    return info;
}

TJPEGImage::TJPEGImage() : FBitmap(std::make_unique<TBitmap>()) {}

TJPEGImage::~TJPEGImage() = default;

int TJPEGImage::Width() const { return FBitmap->Width(); }

int TJPEGImage::Height() const { return FBitmap->Height(); }

void TJPEGImage::LoadFromStream(TStream& stream) {
    // Takes everything from the current position to the end, so the image must be the last thing
    // in the stream.
    std::string bytes(static_cast<std::size_t>(stream.Size() - stream.Position()), '\0');
    if (!bytes.empty()) stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    Decode(std::move(bytes));
}

void TJPEGImage::Decode(std::string bytes) {
    TJpegPixels pixels;
    try {
        pixels = DecodeJpeg(bytes);
    } catch (const EJpegError& error) {
        // Callers then meet the framework's graphic error rather than the decoder's own type.
        throw EInvalidGraphic(std::string("JPEG error: ") + error.what());
    }
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    bitmap->SetSize(pixels.Width, pixels.Height);
    const std::size_t stride = static_cast<std::size_t>(pixels.Width) * 3;
    // Copied row by row because source rows are packed while bitmap rows are padded to four bytes:
    // a width of 5 gives 15 bytes against 16.
    for (int y = 0; y < pixels.Height; ++y)
        std::memcpy(bitmap->ScanLine(y), pixels.Bgr.data() + stride * static_cast<std::size_t>(y), stride);
    // Replaced only after decoding has succeeded, so a bad file leaves the previous image in
    // place.
    FBitmap = std::move(bitmap);
    FBytes = std::move(bytes);
    Changed();
}

void TJPEGImage::SaveToStream(TStream& stream) {
    if (!FBytes.empty()) stream.WriteBuffer(FBytes.data(), static_cast<std::int64_t>(FBytes.size()));
}

void TJPEGImage::Assign(const TPersistent* source) {
    if (const auto* other = dynamic_cast<const TJPEGImage*>(source)) {
        if (other->Empty()) {
            FBytes.clear();
            FBitmap = std::make_unique<TBitmap>();
            Changed();
        } else {
            Decode(other->FBytes);
        }
        return;
    }
    TGraphic::Assign(source);
}

void TJPEGImage::Draw(TCanvas* canvas, const TRect& rect) {
    if (!Empty()) FBitmap->Draw(canvas, rect);
}
