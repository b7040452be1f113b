/*
 * Holds, loads, saves, plays and records enhanced metafiles through GDI. TMetafile owns one
 * handle, and each new picture, whether loaded, copied or recorded, enters through SetHandle,
 * which deletes the old one and derives size and description from the header. TMetafileCanvas
 * draws into a recording device context and hands the result to its metafile only in its
 * destructor. The metafile must therefore outlive the canvas, and shows the new picture only once
 * the canvas is gone.
 */
#include "framework/ui/Metafile.h"

#include <algorithm>
#include <vector>

#include "framework/core/Properties.h"

namespace {

// Units of 0.01 mm per pixel of a device, across and down.
struct DeviceScale {
    double X, Y;
};

// Capabilities give millimetres and pixels; a screen reported as 320 mm across 1280 pixels yields
// 32000 / 1280 = 25 units per pixel.
DeviceScale ScaleOf(HDC dc) {
    return {GetDeviceCaps(dc, HORZSIZE) * 100.0 / GetDeviceCaps(dc, HORZRES),
            GetDeviceCaps(dc, VERTSIZE) * 100.0 / GetDeviceCaps(dc, VERTRES)};
}

}  // namespace

const TClassInfo& TMetafile::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMetafile>("TMetafile", &TGraphic::StaticClass());
    return info;
}

TMetafile::~TMetafile() {
    if (FHandle) DeleteEnhMetaFile(FHandle);
}

// Passing the handle already held does not delete it, but still resets the size and description
// from the header.
void TMetafile::SetHandle(HENHMETAFILE metafile) {
    if (FHandle && FHandle != metafile) DeleteEnhMetaFile(FHandle);
    FHandle = metafile;
    FWidth = FHeight = 0;
    FDescription.clear();
    if (metafile) {
        ENHMETAHEADER header{};
        GetEnhMetaFileHeader(metafile, sizeof header, &header);
        // The frame is in 0.01 mm; the picture's pixels are those of the recording device.
        const double mmPerPixelX = header.szlMillimeters.cx * 100.0 / std::max<LONG>(header.szlDevice.cx, 1);
        const double mmPerPixelY = header.szlMillimeters.cy * 100.0 / std::max<LONG>(header.szlDevice.cy, 1);
        // Despite its name the divisor is in 0.01 mm: at 25 per pixel, a frame 2500 wide gives 100
        // pixels. Adding 0.5 rounds to the nearest pixel.
        FWidth = static_cast<int>((header.rclFrame.right - header.rclFrame.left) / mmPerPixelX + 0.5);
        FHeight = static_cast<int>((header.rclFrame.bottom - header.rclFrame.top) / mmPerPixelY + 0.5);
        // The first call only asks for the length, which is 0 when no description was stored. The
        // stored text is a series of null-terminated strings, and the copy is cut at the first
        // null.
        const UINT length = GetEnhMetaFileDescriptionA(metafile, 0, nullptr);
        if (length != 0 && length != GDI_ERROR) {
            std::string text(length, '\0');
            GetEnhMetaFileDescriptionA(metafile, length, text.data());
            FDescription = text.substr(0, text.find('\0'));
        }
    }
    Changed();
}

// Changes only the reported size; the recording is untouched and Draw scales to its own rectangle.
void TMetafile::SetWidth(int width) {
    FWidth = width;
    Changed();
}

void TMetafile::SetHeight(int height) {
    FHeight = height;
    Changed();
}

// Converts with the scale of the current screen, not that of the recording device.
int TMetafile::MMWidth() const {
    HDC screen = GetDC(nullptr);
    const int mm = static_cast<int>(FWidth * ScaleOf(screen).X + 0.5);
    ReleaseDC(nullptr, screen);
    return mm;
}

int TMetafile::MMHeight() const {
    HDC screen = GetDC(nullptr);
    const int mm = static_cast<int>(FHeight * ScaleOf(screen).Y + 0.5);
    ReleaseDC(nullptr, screen);
    return mm;
}

// Consumes the stream from its position to the end. The current picture is replaced only after
// every check has passed, so a failed load leaves it in place.
void TMetafile::LoadFromStream(TStream& stream) {
    const std::int64_t size = stream.Size() - stream.Position();
    if (size < static_cast<std::int64_t>(sizeof(ENHMETAHEADER))) throw EInvalidGraphic("Metafile is not valid");
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    stream.ReadBuffer(bytes.data(), size);
    const auto* header = reinterpret_cast<const ENHMETAHEADER*>(bytes.data());
    // nBytes is what GDI is told to read below, so it may not exceed the buffer; surplus bytes are
    // ignored.
    if (header->dSignature != ENHMETA_SIGNATURE || header->nBytes > bytes.size())
        throw EInvalidGraphic("Metafile is not valid");
    HENHMETAFILE metafile = SetEnhMetaFileBits(header->nBytes, bytes.data());
    if (!metafile) throw EInvalidGraphic("Metafile is not valid");
    SetHandle(metafile);
}

// An empty metafile writes nothing at all. Otherwise the first call asks for the size and the
// second fetches the bits.
void TMetafile::SaveToStream(TStream& stream) {
    if (!FHandle) return;
    const UINT size = GetEnhMetaFileBits(FHandle, 0, nullptr);
    std::vector<BYTE> bytes(size);
    GetEnhMetaFileBits(FHandle, size, bytes.data());
    stream.WriteBuffer(bytes.data(), size);
}

void TMetafile::Assign(const TPersistent* source) {
    if (!source) {
        Clear();
        return;
    }
    if (auto* other = dynamic_cast<const TMetafile*>(source)) {
        if (other == this) return;
        // Copying gives each object its own handle to delete. SetHandle computes the size from the
        // header, so a size set by hand on the source has to be copied afterwards.
        SetHandle(other->FHandle ? CopyEnhMetaFileA(other->FHandle, nullptr) : nullptr);
        FWidth = other->FWidth;
        FHeight = other->FHeight;
        return;
    }
    TGraphic::Assign(source);
}

void TMetafile::Draw(TCanvas* canvas, const TRect& rect) {
    if (!FHandle) return;
    const RECT r = rect.ToRECT();
    PlayEnhMetaFile(canvas->Handle(), FHandle, &r);
}

const TClassInfo& TMetafileCanvas::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMetafileCanvas>("TMetafileCanvas", &TCanvas::StaticClass());
    return info;
}

TMetafileCanvas::TMetafileCanvas(TMetafile* metafile, HDC referenceDevice, const std::string& createdBy,
                                 const std::string& description)
    : FMetafile(metafile) {
    HDC reference = referenceDevice ? referenceDevice : GetDC(nullptr);
    // The frame covers the metafile's size when it has one; otherwise GDI measures the drawing.
    RECT frame{};
    const RECT* framePtr = nullptr;
    if (metafile && metafile->Width() > 0 && metafile->Height() > 0) {
        const DeviceScale scale = ScaleOf(reference);
        frame = {0, 0, static_cast<LONG>(metafile->Width() * scale.X), static_cast<LONG>(metafile->Height() * scale.Y)};
        framePtr = &frame;
    }
    std::string text;
    // GDI expects the two strings separated by a null and closed by two.
    if (!createdBy.empty() || !description.empty()) text = createdBy + '\0' + description + '\0' + '\0';
    // A null file name keeps the recording in memory.
    FRecorder = CreateEnhMetaFileA(reference, nullptr, framePtr, text.empty() ? nullptr : text.c_str());
    // Only a screen context obtained here is released, and not before the recorder has been
    // created from it.
    if (!referenceDevice) ReleaseDC(nullptr, reference);
    if (!FRecorder) throw Exception("Cannot record a metafile");
    SetHandle(FRecorder);
}

TMetafileCanvas::~TMetafileCanvas() {
    // The canvas lets go of the context first, because CloseEnhMetaFile ends it.
    SetHandle(nullptr);
    HENHMETAFILE recorded = CloseEnhMetaFile(FRecorder);
    if (!FMetafile) {
        DeleteEnhMetaFile(recorded);
        return;
    }
    // Read before SetHandle, which overwrites both with the recording's own size.
    const int width = FMetafile->Width(), height = FMetafile->Height();
    FMetafile->SetHandle(recorded);
    // A size given before the recording stays the picture's size.
    if (width > 0 && height > 0) {
        FMetafile->SetWidth(width);
        FMetafile->SetHeight(height);
    }
}
