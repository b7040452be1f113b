/*
 * Loads and saves a rich edit's lines by handing the work to the control's StreamIn and StreamOut.
 * For files, a converter is picked by extension first; for bare streams none is passed. Saving
 * gathers the converted text in memory and then writes the file.
 */
#include "framework/ui/RichEditLines.h"

#include <memory>

#include "framework/core/FileStream.h"
#include "framework/core/MemoryStream.h"
#include "framework/ui/RichEdit.h"

namespace {
// The converter for a file: the one registered for its extension, else the control's default.
std::unique_ptr<TConversion> ConverterFor(const TCustomRichEdit& richEdit, const std::string& fileName) {
    const std::size_t dot = fileName.find_last_of('.');
    const std::size_t separator = fileName.find_last_of("\\/");
    // A dot counts only after the last separator: in "docs.old/notes" the dot is at 4 and the
    // separator at 8, so there is no extension.
    const bool hasExtension = dot != std::string::npos && (separator == std::string::npos || dot > separator);
    TConversionClass cls = hasExtension ? ConversionClassFor(fileName.substr(dot + 1)) : nullptr;
    if (!cls) cls = richEdit.DefaultConverter();
    // The cast holds because registration and SetDefaultConverter both check the class. The caller
    // owns the new object.
    return std::unique_ptr<TConversion>(static_cast<TConversion*>(CreateObject(cls)));
}
}  // namespace

const TClassInfo& TRichEditStrings::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TRichEditStrings>("TRichEditStrings", &TMemoStrings::StaticClass());
    return info;
}

TRichEditStrings::TRichEditStrings(TCustomRichEdit* richEdit) : TMemoStrings(richEdit), FRichEdit(richEdit) {}

void TRichEditStrings::LoadFromFile(const std::string& fileName) {
    const std::unique_ptr<TConversion> converter = ConverterFor(*FRichEdit, fileName);
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    FRichEdit->StreamIn(stream, converter.get());
}

// Null means a plain TConversion here, not the control's DefaultConverter, which is consulted for
// files only.
void TRichEditStrings::LoadFromStream(TStream& stream) { FRichEdit->StreamIn(stream, nullptr); }

// The file is written only once the whole text has been converted.
void TRichEditStrings::SaveToFile(const std::string& fileName) {
    const std::unique_ptr<TConversion> converter = ConverterFor(*FRichEdit, fileName);
    TMemoryStream stream;
    FRichEdit->StreamOut(stream, converter.get());
    stream.SaveToFile(fileName);
}

void TRichEditStrings::SaveToStream(TStream& stream) const { FRichEdit->StreamOut(stream, nullptr); }
