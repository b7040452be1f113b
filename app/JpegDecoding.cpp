#include "app/JpegDecoding.h"

#include <csetjmp>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the decoder with the message kept, so no C++ exception crosses the library's frames.
struct TErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Back;
    char Message[JMSG_LENGTH_MAX];
};

void JumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<TErrorManager*>(info->err);
    info->err->format_message(info, errors->Message);
    std::longjmp(errors->Back, 1);
}

// Warnings (a truncated file, for one) are not fatal: the rows read so far stay.
void IgnoreMessage(j_common_ptr, int) {}

// More than a picture of the program could ever need, and little enough to hold.
constexpr unsigned long long MaxPixels = 64ull * 1024 * 1024;

// The whole decode between one setjmp and the destroy: nothing in here owns memory of its own.
bool DecodeInto(const unsigned char* data, unsigned long size, TJpegPixels& pixels, TErrorManager& errors) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = &JumpBack;
    errors.Base.emit_message = &IgnoreMessage;
    if (setjmp(errors.Back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (static_cast<unsigned long long>(info.output_width) * info.output_height > MaxPixels) {
        std::snprintf(errors.Message, sizeof errors.Message, "JPEG image too large (%u x %u)", info.output_width,
                      info.output_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    pixels.Width = static_cast<int>(info.output_width);
    pixels.Height = static_cast<int>(info.output_height);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    pixels.Bgr.assign(stride * info.output_height, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.Bgr.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
        for (std::size_t x = 0; x < stride; x += 3) std::swap(row[x], row[x + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

TJpegPixels DecodeJpeg(std::string_view bytes) {
    TJpegPixels pixels;
    TErrorManager errors{};
    if (bytes.empty()) throw EJpegError("Empty JPEG image");
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()), pixels,
                    errors))
        throw EJpegError(errors.Message);
    return pixels;
}
