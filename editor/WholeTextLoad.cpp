// Filling the model with a whole text at once, from a string or a file. The text is put in the
// row list's text store in one piece (a file is read straight into it) and the rows show their
// parts of it, wrapped as they are cut when word wrap is on: no heap block per row, and no byte
// written twice.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorClient.h"
#include "editor/EditorScreenStrings.h"
#include "editor/RowModelParts.h"
#include "editor/WordWrap.h"
#include "framework/core/FileStream.h"
#include "framework/core/LineBreakScan.h"

using namespace RowModel;

namespace {

// The lines ForEachLine gives.
int CountLines(std::string_view text) {
    const std::size_t lines = textscan::CountLineBreaks(text).Breaks() + (text.empty() || EndsWithBreak(text) ? 0 : 1);
    return static_cast<int>(lines);
}

}  // namespace

void TEditorScreenStrings::AddTextRows(std::string_view stored) {
    SetCapacity(std::max(Capacity(), Count() + CountLines(stored)));
    // The owner wraps once it has loaded; until then the lines stay whole.
    const bool wrap = FWordWrap && !(GetClient() && GetClient()->Loading());
    const TColumnRules rules = ColumnRules();
    const int wrapByte = FWrapOption->WrapByte();
    std::vector<TWrapRow> cut;
    ForEachLine(stored, [&](std::string_view line) {
        if (!wrap || !ReachesWrapWidth(line, wrapByte, rules.TabSpaceCount)) {
            AddStored(line, raCrlf);
            return;
        }
        cut.clear();
        WrapLine(line, *FWrapOption, rules, cut);
        for (const TWrapRow& r : cut) AddStored(line.substr(r.Start, r.Length), r.Attribute);
    });
    if (!stored.empty() && !EndsWithBreak(stored)) SetRows(Count() - 1, raEof);
}

void TEditorScreenStrings::SetTextStr(std::string_view text) {
    TUpdateScope update(*this);
    Clear();
    text = text.substr(0, text.find('\0'));
    char* stored = ReserveText(text.size());
    if (!text.empty()) std::memcpy(stored, text.data(), text.size());
    AddTextRows({stored, text.size()});
    InitBrackets();
}

void TEditorScreenStrings::TakeText(std::string text) {
    TUpdateScope update(*this);
    Clear();
    const std::size_t length = static_cast<std::size_t>(FindByte(text.data(), text.data() + text.size(), '\0') - text.data());
    AddTextRows(AdoptText(std::move(text)).substr(0, length));
    InitBrackets();
}

void TEditorScreenStrings::LoadFromFile(const std::string& fileName) {
    Clear();
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(stream);
}

// The rest of the stream is read in one piece; a zero byte or Ctrl+Z ends the text.
void TEditorScreenStrings::LoadFromStream(TStream& stream) {
    TUpdateScope update(*this);
    Clear();
    const std::int64_t size = std::max<std::int64_t>(stream.Size() - stream.Position(), 0);
    char* const text = ReserveText(static_cast<std::size_t>(size));
    std::int64_t read = 0;
    while (read < size) {
        const std::int64_t got = stream.Read(text + read, size - read);
        if (got <= 0) break;
        read += got;
    }
    const char* end = FindByte(text, text + read, '\0');
    end = FindByte(text, end, '\x1A');
    AddTextRows({text, static_cast<std::size_t>(end - text)});
    InitBrackets();
    ClientsInitView();
}
