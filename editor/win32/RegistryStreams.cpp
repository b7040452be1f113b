/*
 * Moves whole streams into and out of binary registry values of the current user. Both directions
 * join the key path with KeyPath and hold the key in an owner that closes it on every way out, a
 * throw included. Writing turns a failure into an exception, while reading first takes a key or
 * value it cannot open or size as nothing stored.
 */
#include "editor/win32/RegistryStreams.h"

#include <windows.h>

#include <string_view>

#include "framework/core/MemoryStream.h"

namespace {

// An open registry key, closed when it goes.
class TRegKey {
public:
    TRegKey() = default;
    ~TRegKey() {
        if (FKey) RegCloseKey(FKey);
    }
    TRegKey(const TRegKey&) = delete;
    TRegKey& operator=(const TRegKey&) = delete;
    HKEY* Out() { return &FKey; }
    HKEY Get() const { return FKey; }

private:
    HKEY FKey = nullptr;
};

// Leading backslashes go and one separator is put in where it is missing: "\Software\App" and
// "Main" give "Software\App\Main". An empty keyPath gives subKey alone.
std::string KeyPath(const std::string& keyPath, const std::string& subKey) {
    std::string path = keyPath;
    while (!path.empty() && path.front() == '\\') path.erase(0, 1);
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + subKey;
}

}  // namespace

std::string RegValueName(const std::string& keyPath, const std::string& subKey, const std::string& valueName) {
    return "HKEY_CURRENT_USER\\" + KeyPath(keyPath, subKey) + " value " + valueName;
}

void RegWriteStream(TStream& stream, const std::string& keyPath, const std::string& subKey, const std::string& valueName) {
    TMemoryStream bytes;
    // The registry call takes one contiguous block, so the stream is gathered in memory first.
    bytes.CopyFrom(stream, 0);
    TRegKey key;
    LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath(keyPath, subKey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_SET_VALUE, nullptr, key.Out(), nullptr);
    if (result == ERROR_SUCCESS)
        result = RegSetValueExA(key.Get(), valueName.c_str(), 0, REG_BINARY,
                                reinterpret_cast<const BYTE*>(bytes.Memory()), static_cast<DWORD>(bytes.Size()));
    if (result != ERROR_SUCCESS)
        throw ERegistryException("Failed to set data for " + RegValueName(keyPath, subKey, valueName));
}

void RegReadStream(TStream& stream, const std::string& keyPath, const std::string& subKey, const std::string& valueName) {
    TRegKey key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath(keyPath, subKey).c_str(), 0, KEY_QUERY_VALUE, key.Out()) != ERROR_SUCCESS)
        return;
    DWORD size = 0;
    // Without a buffer the call only reports the value's size, which then sizes the string.
    if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) return;
    std::string bytes(size, '\0');
    if (RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
        ERROR_SUCCESS)
        throw ERegistryException("Failed to get data for " + RegValueName(keyPath, subKey, valueName));
    // The second query has set size to the bytes it delivered, so that count is written.
    stream.WriteBuffer(bytes.data(), size);
}
