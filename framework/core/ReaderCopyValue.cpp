/*
 * Copies one stored value from a reader to a writer without building it in memory as a property.
 * The type byte goes over first and decides the rest: a fixed number of bytes, a length-prefixed
 * block, or a nested structure for which CopyValue calls itself. Reader and writer advance in
 * step, so each list end taken from the source is also written to the target.
 */
#include <cstdint>
#include <cstring>

#include "framework/core/Reader.h"
#include "framework/core/Writer.h"

namespace {

// The bytes of a value that has a fixed size after its type byte; -1 for the others.
int FixedPayload(TValueType type) {
    switch (type) {
    case TValueType::vaNull:
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil: return 0;
    case TValueType::vaInt8: return 1;
    case TValueType::vaInt16: return 2;
    case TValueType::vaInt32:
    case TValueType::vaSingle: return 4;
    case TValueType::vaInt64:
    case TValueType::vaCurrency:
    case TValueType::vaDate: return 8;
    case TValueType::vaExtended: return 10;
    default: return -1;
    }
}

std::int32_t LengthOf(const std::string& bytes) {
    std::int32_t length;
    // Needs at least 4 bytes; memcpy avoids reading an integer from an address that may not be
    // aligned for it.
    std::memcpy(&length, bytes.data(), 4);
    return length;  // little-endian on every platform we build for
}

}  // namespace

void TReader::CopyValue(TWriter& writer) {
    // The limit is tested before the try block, so this path must undo its own increment. Depth
    // 100 is still accepted, and the step to 101 throws.
    if (++FDepth > 100) {
        --FDepth;
        throw EReadError("Stored description is nested too deeply");
    }
    try {
        const TValueType type = ReadValue();
        writer.WriteValue(type);
        // Zero counts as fixed: vaTrue is complete with its type byte, while -1 sends the type on
        // to the switch.
        if (const int fixed = FixedPayload(type); fixed >= 0) {
            const std::string bytes = ReadBytes(fixed);
            writer.Write(bytes.data(), fixed);
        } else {
            switch (type) {
            case TValueType::vaString:
            case TValueType::vaIdent: writer.WriteStr(ReadStr()); break;
            case TValueType::vaLString:
            case TValueType::vaBinary:
            case TValueType::vaWString: {
                const std::string length = ReadBytes(4);
                // A wide string's length counts two-byte units, so a length of 5 means 10 bytes.
                // The 64-bit product keeps the doubling from overflowing.
                const std::int64_t count = std::int64_t{LengthOf(length)} * (type == TValueType::vaWString ? 2 : 1);
                const std::string bytes = ReadBytes(count);
                writer.Write(length.data(), 4);
                writer.Write(bytes.data(), count);
                break;
            }
            case TValueType::vaSet:
                // The comma expression writes each name before testing it, so the empty name that
                // ends the set is copied too.
                for (std::string name = ReadStr(); writer.WriteStr(name), !name.empty(); name = ReadStr()) {
                }
                break;
            case TValueType::vaList:
                while (!EndOfList()) CopyValue(writer);
                ReadListEnd();
                writer.WriteListEnd();
                break;
            case TValueType::vaCollection:
                while (!EndOfList()) {
                    // An item may carry an integer before its property list; it is copied only
                    // when present.
                    if (IsIntegerValue(NextValue())) CopyValue(writer);
                    CheckValue(TValueType::vaList);
                    writer.WriteListBegin();
                    while (!EndOfList()) {
                        writer.WriteStr(ReadStr());
                        CopyValue(writer);
                    }
                    ReadListEnd();
                    writer.WriteListEnd();
                }
                ReadListEnd();
                writer.WriteListEnd();
                break;
            default: break;
            }
        }
    } catch (...) {
        --FDepth;
        throw;
    }
    --FDepth;
}
