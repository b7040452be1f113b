#include "script/lib/languages/VuvEdevadConsole.h"

#include <string>

#include "framework/core/InOutError.h"
#include "framework/platform/OSError.h"
#include "framework/platform/StandardInput.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/MessageReporter.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptRawValues.h"
#include "script/lib/languages/VuvEdevadFiles.h"

namespace vuvedevadlib {
namespace {

std::string Joined(const TVOVMethodBody& body, int from) {
    std::string text;
    for (int i = from; i < body.ParamCount; ++i) text += ToString(body.GetParameter(i).GetAsVariant());
    return text;
}

TTextFile* FileArgument(const TVOVMethodBody& body) {
    return body.ParamCount > 0 ? TextFileOf(body.GetParameter(0)) : nullptr;
}

void Print(TVOVMethodBody& body, bool lineEnd) {
    if (TTextFile* file = FileArgument(body)) {
        const std::string text = Joined(body, 1);
        if (lineEnd) file->WriteLine(text);
        else file->Write(text);
        return;
    }
    const std::string text = Joined(body, 0);
    if (!body.Scripter->PrintToHost(text)) {
        ErrMessageBox(text);  // one box a call, without a line end
        return;
    }
    if (lineEnd) body.Scripter->PrintToHost("\r\n");
}

// The text converted to the kind of the argument's current value, written into the argument.
void Store(TVOVParameter& argument, const std::string& text) {
    Variant value;
    StringValueToVariant(text, argument.GetAsVariant(), value);
    argument.SetAsVariant(value);
}

std::string ConsoleLine(TVOVMethodBody& body) {
    std::string line;
    if (body.Scripter->ReadFromHost(line)) return line;
    try {
        platform::ReadStandardInputLine(line);  // the end of the input reads as the empty text
    } catch (const platform::EOSError& e) {
        throw EInOutError(e.ErrorCode);
    }
    return line;
}

void Scan(TVOVMethodBody& body, bool wholeLines) {
    if (TTextFile* file = FileArgument(body)) {
        for (int i = 1; i < body.ParamCount; ++i) {
            // read leaves the line end unread, so later arguments of the line get the empty text.
            const std::string text = file->ReadLine();
            if (wholeLines) file->SkipLine();
            Store(body.GetParameter(i), text);
        }
        return;
    }
    for (int i = 0; i < body.ParamCount; ++i) Store(body.GetParameter(i), ConsoleLine(body));
}

}  // namespace

void Write(TVOVMethodBody& body) { Print(body, false); }
void WriteLine(TVOVMethodBody& body) { Print(body, true); }
void Read(TVOVMethodBody& body) { Scan(body, false); }
void ReadLine(TVOVMethodBody& body) { Scan(body, true); }

}  // namespace vuvedevadlib
