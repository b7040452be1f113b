// FileRead, FileWrite and StringReplace: their framework forms take an untyped buffer or a set
// of flags, which a script value is not, so they read the argument block themselves.
#include <algorithm>
#include <cstring>

#include "framework/core/FileRoutines.h"
#include "framework/core/StringReplace.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptSets.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_wrappers {

namespace {

// Values whose 8-byte field holds the number itself: their bits may be read into. Texts,
// objects and arrays hold addresses there, which no file's bytes may become.
bool HoldsPlainNumber(const Variant& value) {
    switch (value.VType) {
    case varSmallint: case varInteger: case varSingle: case varDouble: case varCurrency: case varDate:
    case varBoolean: case varShortInt: case varByte: case varWord: case varLongWord: case varInt64:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The bytes read go into the buffer argument: every byte into a text (zero bytes included), else
// at most eight into the value's own field, its type unchanged.
void FileRead(TVOVMethodBody& body) {
    const std::int32_t handle = body.GetParameter(0).GetAsInteger();
    const std::int32_t count = body.GetParameter(2).GetAsInteger();
    TVOVParameter& buffer = body.GetParameter(1);
    Variant value = buffer.GetAsVariant();
    if (value.VType == varString) {
        std::string bytes(static_cast<std::size_t>(std::max(count, 0)) + 1, '\0');
        const int read = ::FileRead(handle, bytes.data(), count);
        body.Result->SetAsInteger(read);
        bytes.resize(static_cast<std::size_t>(std::max(read, 0)));
        buffer.SetAsVariant(Variant(bytes));
        return;
    }
    if (!HoldsPlainNumber(value)) return;
    const int read = ::FileRead(handle, &value.VBits, std::min<std::int32_t>(count, sizeof value.VBits));
    body.Result->SetAsInteger(read);
    buffer.SetAsVariant(value);
}

// Writes at most the value's own width: an Integer's four bytes, a Double's eight, a Boolean's
// one (0 or 1), a text's characters; any other value writes nothing and leaves the result unset.
void FileWrite(TVOVMethodBody& body) {
    const std::int32_t handle = body.GetParameter(0).GetAsInteger();
    const std::int32_t count = body.GetParameter(2).GetAsInteger();
    const Variant value = body.GetParameter(1).GetAsVariant();
    std::string bytes;
    switch (value.VType) {
    case varInteger: bytes.assign(reinterpret_cast<const char*>(&value.VInteger), sizeof value.VInteger); break;
    case varDouble: bytes.assign(reinterpret_cast<const char*>(&value.VDouble), sizeof value.VDouble); break;
    case varBoolean: bytes.assign(1, value.VBoolean ? '\1' : '\0'); break;
    case varString: bytes = value.Text(); break;
    default: return;
    }
    const std::int32_t width = static_cast<std::int32_t>(bytes.size());
    body.Result->SetAsInteger(::FileWrite(handle, bytes.data(), count < 0 ? count : std::min(count, width)));
}

// The fourth argument is the script's set of replace flags (members rfReplaceAll 0 and
// rfIgnoreCase 1).
void StringReplace(TVOVMethodBody& body) {
    std::uint8_t mask[kSetMaskBytes] = {};
    ScriptValueToSetMask(body.GetParameter(3).GetAsVariant(), mask);
    std::uint64_t low = 0;
    std::memcpy(&low, mask, sizeof low);
    const TReplaceFlags flags = TReplaceFlags::FromMask(low & 3);
    body.Result->SetAsString(::StringReplace(body.GetParameter(0).GetAsString(), body.GetParameter(1).GetAsString(),
                                             body.GetParameter(2).GetAsString(), flags));
}

}  // namespace sysutils_wrappers
