/*
 * Writes bytes already in memory as one Write through the callback overload.
 */
#include "framework/platform/Files.h"

namespace platform {

void WriteFileSafely(const std::string& path, std::string_view bytes) {
    WriteFileSafely(path, [bytes](FileWriter& writer) { writer.Write(bytes); });
}

}  // namespace platform
