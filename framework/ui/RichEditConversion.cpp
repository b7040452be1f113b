/*
 * Supplies the converter that passes bytes through unchanged, and the process-wide list that ties
 * file extensions to converter classes. Registration checks a class and then appends it under a
 * lock; lookup takes the same lock and searches from the newest entry back. A later registration
 * therefore overrides an earlier one without removing it.
 */
#include "framework/ui/RichEditConversion.h"

#include <mutex>
#include <utility>
#include <vector>

#include "framework/core/StringRoutines.h"
#include "framework/ui/UiErrors.h"

namespace {
struct TConversionFormat {
    std::string Extension;
    TConversionClass ConversionClass;
};

std::mutex ConversionFormatsLock;
std::vector<TConversionFormat>& ConversionFormats() {
    // Built at first use, so a registration made while other static objects are being set up finds
    // it ready.
    static std::vector<TConversionFormat> formats;
    return formats;
}
}  // namespace

const TClassInfo& TConversion::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TConversion>("TConversion", &TObject::StaticClass());
    return info;
}

int TConversion::ConvertReadStream(TStream& stream, char* buffer, int bufSize) {
    return bufSize > 0 ? static_cast<int>(stream.Read(buffer, bufSize)) : 0;
}

int TConversion::ConvertWriteStream(TStream& stream, const char* buffer, int bufSize) {
    return bufSize > 0 ? static_cast<int>(stream.Write(buffer, bufSize)) : 0;
}

void CheckConversionClass(TClass cls) {
    if (!cls || !cls->InheritsFrom(&TConversion::StaticClass()))
        throw EInvalidOperation(std::string(cls ? cls->Name : "nil") + " is not a text conversion class");
}

TConversionClass ConversionClassFor(const std::string& extension) {
    std::lock_guard lock(ConversionFormatsLock);
    const std::vector<TConversionFormat>& formats = ConversionFormats();
    for (auto it = formats.rbegin(); it != formats.rend(); ++it)
        if (SameText(it->Extension, extension)) return it->ConversionClass;
    return nullptr;
}

void RegisterConversionFormat(const std::string& extension, TConversionClass conversionClass) {
    // Checked before it is stored, so each class in the list descends from TConversion;
    // ConverterFor casts on the strength of that.
    CheckConversionClass(conversionClass);
    std::lock_guard lock(ConversionFormatsLock);
    ConversionFormats().push_back({extension, conversionClass});
}
