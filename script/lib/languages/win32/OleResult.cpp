#include "script/lib/languages/win32/OleResult.h"

#include <cstdint>
#include <string>

#include "framework/core/Format.h"
#include "framework/core/OleErrors.h"

namespace automation {
namespace {

// The system's text for the code, without its line end; the code itself where the system has none.
std::string ResultCodeText(HRESULT code) {
    char* buffer = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text(buffer ? buffer : "", length);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
    if (text.empty()) text = Format("OLE error %.8X", {static_cast<std::int64_t>(static_cast<std::uint32_t>(code))});
    return text;
}

}  // namespace

void RaiseOleSysError(HRESULT code) { throw EOleSysError(ResultCodeText(code), static_cast<std::int32_t>(code)); }

}  // namespace automation
