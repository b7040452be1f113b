/*
 * Stores a component in a stream behind a resource header and reads it back. The data's size is
 * unknown until it is written, so writing goes in three steps: a header with a zero size, the
 * component, then a patch of the size. Reading checks and skips the header, then reads the
 * component that follows.
 */
#include <cstring>

#include "framework/core/Component.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Reader.h"
#include "framework/core/Stream.h"
#include "framework/core/Writer.h"

namespace {

// WriteResourceHeader puts this byte and the type first and ReadResHeader insists on both, so the
// two must change together.
constexpr std::uint8_t NumberedName = 0xFF;
constexpr std::uint16_t DataResourceType = 10;
constexpr std::uint16_t ResourceFlags = 0x1030;  // movable, pure, discardable
// Names longer than this are cut, as the header keeps them in a fixed field.
constexpr std::size_t MaxResourceName = 63;

// Shifting the bytes out low first keeps the stream the same on any host byte order.
void WriteWord(TStream& stream, std::uint16_t value) {
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    stream.WriteBuffer(bytes, 2);
}

void WriteLong(TStream& stream, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    stream.WriteBuffer(bytes, 4);
}

[[noreturn]] void NotAResource() { throw EInvalidImage("Invalid stream format"); }

}  // namespace

void TStream::WriteDescendent(TComponent* instance, TComponent* ancestor) {
    TWriter writer(*this);
    writer.WriteDescendent(instance, ancestor);
}

void TStream::WriteResourceHeader(const std::string& resName, std::int32_t& fixupInfo) {
    const std::string name = IdentKey(resName.substr(0, std::min(resName.size(), MaxResourceName)));
    const std::uint8_t kind = NumberedName;
    WriteBuffer(&kind, 1);
    WriteWord(*this, DataResourceType);
    // The extra byte is the NUL by which ReadResHeader finds the end of the name.
    WriteBuffer(name.c_str(), static_cast<std::int64_t>(name.size()) + 1);
    WriteWord(*this, ResourceFlags);
    WriteLong(*this, 0);
    // The position just past the size field, which is where the data starts.
    fixupInfo = static_cast<std::int32_t>(Position());
}

// With fixupInfo 15 and the stream now at 115, this writes 100 into the four bytes at 11, then
// returns to 115 so that later writes follow the data.
void TStream::FixupResourceHeader(std::int32_t fixupInfo) {
    const std::int64_t end = Position();
    SetPosition(fixupInfo - 4);
    WriteLong(*this, static_cast<std::int32_t>(end - fixupInfo));
    SetPosition(end);
}

void TStream::ReadResHeader() {
    std::uint8_t head[3];
    if (Read(head, 3) != 3) NotAResource();
    if (head[0] != NumberedName || (head[1] | (head[2] << 8)) != DataResourceType) NotAResource();
    // The name, up to its NUL.
    for (std::size_t length = 0;; ++length) {
        char c;
        // The limit stops a runaway scan: a name of 255 characters and its NUL still passes, one
        // more byte does not.
        if (Read(&c, 1) != 1 || length > 255) NotAResource();
        if (c == '\0') break;
    }
    // Two bytes of flags and four of size, read only to leave the stream at the data; their values
    // are not checked.
    std::uint8_t tail[6];
    if (Read(tail, 6) != 6) NotAResource();
}

TComponent* TStream::ReadComponentRes(TComponent* instance) {
    ReadResHeader();
    return ReadComponent(instance);
}

void TStream::WriteComponentRes(const std::string& resName, TComponent* instance) {
    WriteDescendentRes(resName, instance, nullptr);
}

void TStream::WriteDescendentRes(const std::string& resName, TComponent* instance, TComponent* ancestor) {
    std::int32_t fixupInfo = 0;
    WriteResourceHeader(resName, fixupInfo);
    WriteDescendent(instance, ancestor);
    FixupResourceHeader(fixupInfo);
}
