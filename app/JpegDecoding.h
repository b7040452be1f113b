#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A JPEG file decoded by libjpeg into rows of 24-bit pixels, top row first, each pixel blue, green,
// red (the byte order of a device-independent bitmap).
struct TJpegPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bgr;  // Width * 3 bytes a row, Height rows
};

// Decodes the bytes of a JPEG file; throws EJpegError with libjpeg's own message when they are not
// a picture it can read.
TJpegPixels DecodeJpeg(std::string_view bytes);

class EJpegError : public std::exception {
public:
    explicit EJpegError(std::string message) : FMessage(std::move(message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};
