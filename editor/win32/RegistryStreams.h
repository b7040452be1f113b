#pragma once
#include <string>

#include "framework/base/Exception.h"

class TStream;

// A registry key or value of the current user that cannot be opened or written.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// "HKEY_CURRENT_USER\keyPath\subKey value valueName", for messages.
std::string RegValueName(const std::string& keyPath, const std::string& subKey, const std::string& valueName);
// Writes the whole stream as the binary value of HKEY_CURRENT_USER\keyPath\subKey, making the
// keys that are missing.
void RegWriteStream(TStream& stream, const std::string& keyPath, const std::string& subKey, const std::string& valueName);
// Appends the value's bytes to the stream; nothing when the key or the value is missing.
void RegReadStream(TStream& stream, const std::string& keyPath, const std::string& subKey, const std::string& valueName);
