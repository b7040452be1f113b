/*
 * Holds an icon as a handle it owns, together with the bytes of the file it was loaded from.
 * Loading checks the directory, builds the handle from the first image and keeps the whole file,
 * so that saving returns it unchanged. An icon that came as a handle has no such bytes, and
 * SaveToStream builds a file from its bitmaps. Whatever changes the handle must therefore also
 * replace or clear FFileBytes.
 */
#include "framework/ui/Icon.h"

#include <cstring>

#include "framework/core/Properties.h"
#include "framework/ui/Canvas.h"

namespace {

constexpr const char* InvalidIcon = "Icon image is not valid";

#pragma pack(push, 1)
// Matches the 16-byte directory entry of an icon file, so it is copied to and from the stream as
// raw bytes.
struct IconDirEntry {
    BYTE Width, Height, ColorCount, Reserved;
    WORD Planes, BitCount;
    DWORD BytesInRes, ImageOffset;
};
#pragma pack(pop)

}  // namespace

const TClassInfo& TIcon::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TIcon>("TIcon", &TGraphic::StaticClass());
    return info;
}

TIcon::~TIcon() {
    if (FHandle) DestroyIcon(FHandle);
}

// Takes ownership of the new handle and destroys the old one, unless both are the same. FFileBytes
// and Changed are left to the caller.
void TIcon::Replace(HICON icon) {
    if (FHandle && FHandle != icon) DestroyIcon(FHandle);
    FHandle = icon;
    FWidth = FHeight = 0;
    if (icon) {
        ICONINFO info{};
        if (GetIconInfo(icon, &info)) {
            BITMAP bitmap{};
            GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
            FWidth = bitmap.bmWidth;
            // An icon without a colour bitmap has its two masks stacked in one bitmap, so a mask
            // 64 high means an icon 32 high.
            FHeight = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
            // GetIconInfo creates these bitmaps for the caller, who has to delete them.
            if (info.hbmColor) DeleteObject(info.hbmColor);
            if (info.hbmMask) DeleteObject(info.hbmMask);
        }
    }
}

void TIcon::SetHandle(HICON icon) {
    // The kept file describes the previous icon and would otherwise be what SaveToStream writes.
    FFileBytes.clear();
    Replace(icon);
    Changed();
}

// The caller becomes the owner of the handle; this object is left empty and will not destroy it.
HICON TIcon::ReleaseHandle() {
    HICON icon = FHandle;
    FHandle = nullptr;
    FWidth = FHeight = 0;
    FFileBytes.clear();
    return icon;
}

void TIcon::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }
void TIcon::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }

void TIcon::LoadFromResourceName(HINSTANCE instance, const std::string& name) {
    auto icon = static_cast<HICON>(LoadImageA(instance, name.c_str(), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    if (!icon) throw EInvalidGraphic("Icon resource '" + name + "' not found");
    SetHandle(icon);
}

void TIcon::LoadFromStream(TStream& stream) {
    // Takes everything from the current position to the end of the stream, which must be at least
    // 22 bytes: the 6-byte header and one entry.
    const std::int64_t size = stream.Size() - stream.Position();
    if (size < 6 + static_cast<std::int64_t>(sizeof(IconDirEntry))) throw EInvalidGraphic(InvalidIcon);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.ReadBuffer(bytes.data(), size);
    WORD reserved, type, count;
    std::memcpy(&reserved, bytes.data(), 2);
    std::memcpy(&type, bytes.data() + 2, 2);
    std::memcpy(&count, bytes.data() + 4, 2);
    // The whole directory has to fit, not just the first entry: 3 images need 6 + 48 = 54 bytes.
    if (reserved != 0 || type != 1 || count == 0 || 6 + count * sizeof(IconDirEntry) > bytes.size())
        throw EInvalidGraphic(InvalidIcon);
    IconDirEntry entry;
    std::memcpy(&entry, bytes.data() + 6, sizeof entry);
    // The offset is checked first, so the unsigned subtraction cannot wrap below zero.
    if (entry.ImageOffset > bytes.size() || entry.BytesInRes > bytes.size() - entry.ImageOffset)
        throw EInvalidGraphic(InvalidIcon);
    // The size fields are single bytes, and 0 in them stands for 256.
    HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(bytes.data() + entry.ImageOffset),
                                          entry.BytesInRes, TRUE, 0x00030000, entry.Width ? entry.Width : 256,
                                          entry.Height ? entry.Height : 256, LR_DEFAULTCOLOR);
    if (!icon) throw EInvalidGraphic(InvalidIcon);
    // Reached only after all checks, so a failed load leaves the previous icon in place.
    Replace(icon);
    FFileBytes = std::move(bytes);
    Changed();
}

void TIcon::SaveToStream(TStream& stream) {
    if (!FFileBytes.empty()) {
        stream.WriteBuffer(FFileBytes.data(), static_cast<std::int64_t>(FFileBytes.size()));
        return;
    }
    if (!FHandle) return;
    // An icon from a handle is written as one 32-bit image with its mask.
    ICONINFO info{};
    if (!GetIconInfo(FHandle, &info)) throw EInvalidGraphicOperation(InvalidIcon);
    HDC dc = GetDC(nullptr);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = FWidth;
    header.biHeight = FHeight;
    header.biPlanes = 1;
    header.biBitCount = 32;
    std::string color(static_cast<std::size_t>(FWidth) * FHeight * 4, '\0');
    if (info.hbmColor)
        GetDIBits(dc, info.hbmColor, 0, FHeight, color.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    struct {
        BITMAPINFOHEADER Header;
        RGBQUAD Colors[2];
    } maskInfo{};
    maskInfo.Header = header;
    maskInfo.Header.biBitCount = 1;
    // Rows of a one-bit image are padded to 4 bytes: a width of 48 takes 8 bytes. The 32-bit
    // colour rows need no padding.
    const int maskStride = ((FWidth + 31) / 32) * 4;
    std::string mask(static_cast<std::size_t>(maskStride) * FHeight, '\0');
    GetDIBits(dc, info.hbmMask, 0, FHeight, mask.data(), reinterpret_cast<BITMAPINFO*>(&maskInfo), DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    // Doubled only now, because GetDIBits above needed the real height.
    header.biHeight = FHeight * 2;  // colour rows and mask rows
    const DWORD imageBytes = static_cast<DWORD>(sizeof header + color.size() + mask.size());
    const WORD directory[3] = {0, 1, 1};
    // A size of 256 becomes 0 in the byte, as the format expects. The image starts at 6 + 16 = 22,
    // right after the directory.
    IconDirEntry entry{static_cast<BYTE>(FWidth), static_cast<BYTE>(FHeight), 0, 0, 1, 32, imageBytes,
                       static_cast<DWORD>(sizeof directory + sizeof entry)};
    stream.WriteBuffer(directory, sizeof directory);
    stream.WriteBuffer(&entry, sizeof entry);
    stream.WriteBuffer(&header, sizeof header);
    stream.WriteBuffer(color.data(), static_cast<std::int64_t>(color.size()));
    stream.WriteBuffer(mask.data(), static_cast<std::int64_t>(mask.size()));
}

void TIcon::Assign(const TPersistent* source) {
    if (!source) {
        SetHandle(nullptr);
        return;
    }
    if (auto* other = dynamic_cast<const TIcon*>(source)) {
        if (other == this) return;
        // Copies the icon, so that each object destroys a handle of its own.
        Replace(other->FHandle ? CopyIcon(other->FHandle) : nullptr);
        FFileBytes = other->FFileBytes;
        Changed();
        return;
    }
    TGraphic::Assign(source);
}

void TIcon::Draw(TCanvas* canvas, const TRect& rect) {
    if (FHandle) DrawIconEx(canvas->Handle(), rect.Left, rect.Top, FHandle, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}
