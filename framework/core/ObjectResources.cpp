/*
 * Moves component descriptions into and out of their resource form and recognises what a stream
 * holds. Both converters leave the object grammar to ObjectTextToBinary and ObjectBinaryToText and
 * deal only with the resource header around it. The format test tries binary, then resource, then
 * text, each from the same start position.
 */
#include <cstring>
#include <string>

#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/Reader.h"
#include "framework/core/Stream.h"

namespace {

// The class name of the root of a binary description.
std::string RootClassName(TStream& binary) {
    // The reads follow the stored order: signature, prefix, class name. The prefix values are read
    // only to get past them.
    TReader reader(binary);
    reader.ReadSignature();
    std::uint8_t flags;
    int childPos;
    reader.ReadPrefix(flags, childPos);
    return reader.ReadStr();
}

bool StartsBinary(TStream& stream) {
    char signature[4];
    return stream.Read(signature, 4) == 4 && std::memcmp(signature, FilerSignature, 4) == 0;
}

bool StartsResource(TStream& stream) {
    try {
        // Only EInvalidImage means "no resource header here"; other exceptions reach the caller.
        stream.ReadResHeader();
    } catch (const EInvalidImage&) {
        return false;
    }
    return StartsBinary(stream);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A text description starts with one of its three keywords, after blanks.
bool StartsText(TStream& stream) {
    char c = ' ';
    while (IsBlank(c))
        if (stream.Read(&c, 1) != 1) return false;
    std::string word(1, c);
    while (word.size() < 10 && stream.Read(&c, 1) == 1 && !IsBlank(c)) word += c;
    // The word stops at ten characters, one more than "inherited", so a longer word cannot match
    // by its beginning.
    for (char& letter : word)
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    return word == "object" || word == "inherited" || word == "inline";
}

}  // namespace

void ObjectResourceToText(TStream& input, TStream& output) {
    input.ReadResHeader();
    ObjectBinaryToText(input, output);
}

void ObjectTextToResource(TStream& input, TStream& output) {
    TMemoryStream binary;
    ObjectTextToBinary(input, binary);
    // The converter leaves the position behind the data, and RootClassName reads from the front.
    binary.SetPosition(0);
    const std::string className = RootClassName(binary);
    std::int32_t fixupInfo = 0;
    output.WriteResourceHeader(className, fixupInfo);
    // Memory and Size cover the whole stream, so the position RootClassName left does not matter.
    output.WriteBuffer(binary.Memory(), binary.Size());
    output.FixupResourceHeader(fixupInfo);
}

TStreamOriginalFormat TestStreamFormat(TStream& stream) {
    const std::int64_t start = stream.Position();
    TStreamOriginalFormat format = sofUnknown;
    if (StartsBinary(stream)) format = sofBinary;
    else if (stream.SetPosition(start), StartsResource(stream)) format = sofBinary;
    else if (stream.SetPosition(start), StartsText(stream)) format = sofText;
    stream.SetPosition(start);
    return format;
}
