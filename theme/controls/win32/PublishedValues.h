#pragma once
#include <cctype>
#include <string>

#include "framework/core/Properties.h"
#include "theme/controls/win32/WinSubClass.h"

// Published values as the button skinners compare them: by lower-cased name, with a default for
// a control that lacks the property.
inline std::string LowerText(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline bool HasProperty(const TObject* object, const char* name) {
    return object && GetPropInfo(object, name) != nullptr;
}

inline bool IsTrueProperty(const TObject* object, const char* name) {
    return LowerText(GetProperty(object, name)) == "true";
}

inline int IntPropertyOr(const TObject* object, const char* name, int fallback) {
    return HasProperty(object, name) ? static_cast<int>(GetIntProperty(object, name)) : fallback;
}
