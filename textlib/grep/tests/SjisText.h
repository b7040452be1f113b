#pragma once
#include <string>

#include "framework/platform/CodePage.h"

// Test texts are written in UTF-8 and handed to the engine as code page 932 bytes.
inline std::string J(const std::string& utf8) {
    return platform::Utf8ToAnsi(utf8);
}
