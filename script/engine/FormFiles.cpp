// The entry points of the form conversion that take files and strings, the class discovery the
// converters rely on, and SaveStr.
#include <cstdint>

#include "framework/core/ConvertError.h"
#include "framework/core/FileStream.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/Persistent.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/StringStream.h"
#include "script/engine/FormToScript.h"

namespace {

std::string ReadAll(const std::string& fileName) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
    std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
    if (!bytes.empty()) file.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return bytes;
}

// A form file is text when its first line that is not blank starts with one of the words a
// description starts with.
bool IsTextForm(const std::string& bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = UpperCase(TrimLeft(std::string_view(bytes).substr(start, end - start)));
        if (!line.empty())
            return line.rfind("OBJECT", 0) == 0 || line.rfind("INLINE", 0) == 0 || line.rfind("INHERITED", 0) == 0;
        start = end + 1;
    }
    return false;
}

// The component stream inside a binary form file: a resource file entry (a 0xFF-typed header
// with the resource's name, flags and size) or the bare stream.
std::string ComponentStreamOf(const std::string& bytes) {
    if (bytes.size() < 3 || static_cast<unsigned char>(bytes[0]) != 0xFF) return bytes;
    std::size_t at = 3;  // 0xFF and the 16-bit resource type
    if (at < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        at += 3;  // a numbered resource
    } else {
        const std::size_t nul = bytes.find('\0', at);
        if (nul == std::string::npos) throw EInvalidImage("Invalid stream format");
        at = nul + 1;
    }
    at += 2 + 4;  // flags and size
    if (at > bytes.size()) throw EInvalidImage("Invalid stream format");
    return bytes.substr(at);
}

std::string BinaryFormToText(const std::string& bytes) {
    TStringStream binary(ComponentStreamOf(bytes));
    TStringStream text;
    ObjectBinaryToText(binary, text);
    return text.DataString();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw EConvertError("'" + std::string(1, c) + "' is not a valid hexadecimal digit");
}

}  // namespace

void ConvertDfmFile(const std::string& fileName, const TStrings* usedNames, TStrings& output, bool asUnit,
                    const TStrings* unitSource, const std::string& languageName) {
    const std::string bytes = ReadAll(fileName);
    TStringStream text(IsTextForm(bytes) ? bytes : BinaryFormToText(bytes));
    ConvDFMToScript(fileName, text, usedNames, output, asUnit, unitSource, languageName);
}

void ConvertXfmFile(const std::string& fileName, const TStrings* usedNames, TStrings& output, bool asUnit,
                    const TStrings* unitSource, const std::string& languageName) {
    TStringStream text(ReadAll(fileName));
    ConvDFMToScript(fileName, text, usedNames, output, asUnit, unitSource, languageName);
}

void ConvDFMStringtoScript(const std::string& text, const TStrings* usedNames, TStrings& output, bool asUnit,
                           const std::string& fileName, const TStrings* unitSource, const std::string& languageName) {
    TStringStream stream(text);
    ConvDFMToScript(fileName.empty() ? "temp" : fileName, stream, usedNames, output, asUnit, unitSource, languageName);
}

void RegisterUsedClasses() {
    for (TClass cls : KnownClasses())
        if (cls->InheritsFrom(&TPersistent::StaticClass()) && !GetClass(cls->Name)) RegisterClass(cls);
}

void SaveStr(const std::string& s, const std::string& fileName) {
    std::string bytes;
    for (std::size_t i = 8; i + 1 < s.size(); i += 2)
        bytes += static_cast<char>(HexDigit(s[i]) * 16 + HexDigit(s[i + 1]));
    TFileStream file(fileName, fmCreate);
    if (!bytes.empty()) file.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}
