#pragma once
#include <cstdint>

class TStream;

// The version a compiled-module record carries (defined with the host registrations, which publish it).
extern const std::int32_t vovCompiledModuleVersion;

// For a compiled-module file at position 0: the version of its first record; the position goes
// back to 0. A plain exception "Stream position must be equal 0" elsewhere.
std::int32_t GetCompiledModuleVersion(TStream& stream);
// The same stream's extra-data position (0 when the record has no extra data); another version
// raises TZOVOrovuzFailure "Incorrect compiled module version %s. Expected %s".
std::int32_t GetExtraDataPos(TStream& stream);
