#pragma once
#include <string>

#include "framework/core/Object.h"
#include "framework/core/Stream.h"

// Moves a rich edit's text between the control and a stream when lines are loaded or saved. The
// base class passes the bytes as they are (rich text, or plain text when the control is plain);
// a descendant converts another format on the way.
class TConversion : public TObject {
    TESS_CLASS(TConversion)
public:
    TConversion() = default;

    // Fills at most `bufSize` bytes of `buffer` from the stream for the control to read; answers
    // how many (0 at the stream's end).
    virtual int ConvertReadStream(TStream& stream, char* buffer, int bufSize);
    // Puts `bufSize` bytes the control wrote into the stream; answers how many it took.
    virtual int ConvertWriteStream(TStream& stream, const char* buffer, int bufSize);
};

// A class descending from TConversion.
using TConversionClass = TClass;

// Raises EInvalidOperation unless `cls` is a conversion class.
void CheckConversionClass(TClass cls);
// The converter registered for a file extension (without its dot, compared without regard to
// case), the latest registration first; null when none is.
TConversionClass ConversionClassFor(const std::string& extension);
void RegisterConversionFormat(const std::string& extension, TConversionClass conversionClass);
