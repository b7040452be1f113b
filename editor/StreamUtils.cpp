/*
 * Stores binary streams as hexadecimal lines in an INI section, and replaces live components by
 * ones read from a stream. The INI functions convert through StreamToStrings and StringsToStream;
 * a count key beside the numbered line keys tells the reader how far to look. ComponentToStream
 * writes the form that StreamToComponent reads. Streams are used from their current position, so a
 * caller that has just filled one must rewind it before it is read.
 */
#include "editor/StreamUtils.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "framework/core/Component.h"
#include "framework/core/IniFiles.h"
#include "framework/core/Reader.h"
#include "framework/core/Stream.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/Writer.h"

namespace {

// Has to be even: a line grows by two digits and is cut when it is exactly this long. 70 bytes
// make lines of 64, 64 and 12 digits.
constexpr int DigitsPerLine = 64;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A damaged line is refused rather than read as zeros: a zero byte in the middle of a component
// stream can still read as a valid but different setting.
std::uint8_t HexByte(std::string_view digits, int line) {
    int value = 0;
    for (char c : digits) {
        const int digit = HexValue(c);
        if (digit < 0) throw EReadError("Stored data line " + std::to_string(line) + " is not hexadecimal");
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

// The component and, depth first, the components it stores as its children, with their names.
void CollectNames(TComponent* component, TComponent* root, std::vector<std::pair<TComponent*, std::string>>& names) {
    names.emplace_back(component, component->Name());
    component->GetChildren([&](TComponent* child) { CollectNames(child, root, names); }, root);
}

std::string CountKey(const std::string& ident) { return ident + "_c"; }
std::string LineKey(const std::string& ident, int n) { return ident + "_d" + std::to_string(n); }

// The number of stored keys that can be lines of the blob, so that reading a count far larger
// than what the file holds stops once every present line is taken.
int StoredLineKeys(TCustomIniFile& ini, const std::string& section, const std::string& ident) {
    TStringList keys;
    ini.ReadSection(section, keys);
    // Keys that merely share the prefix count too, such as "Font_data" for the ident "Font". Too
    // high a number just makes IniReadStream look longer; too low a one would lose lines.
    const std::string prefix = ident + "_d";
    int found = 0;
    for (int i = 0; i < keys.Count(); ++i)
        if (keys[i].size() > prefix.size() && SameText(keys[i].substr(0, prefix.size()), prefix)) ++found;
    return found;
}

}  // namespace

void StreamToStrings(TStream& stream, TStrings& lines) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    WithinUpdate(lines, [&] {
        lines.Clear();
        const std::int64_t remaining = std::max<std::int64_t>(0, stream.Size() - stream.Position());
        std::string bytes(static_cast<std::size_t>(remaining), '\0');
        stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        std::string line;
        for (char c : bytes) {
            // Unsigned, since a char of 0x80 or more may be negative and would index before
            // Digits.
            const auto byte = static_cast<std::uint8_t>(c);
            line += Digits[byte >> 4];
            line += Digits[byte & 15];
            if (line.size() == DigitsPerLine) {
                lines.Add(line);
                line.clear();
            }
        }
        if (!line.empty()) lines.Add(line);
    });
}

void StringsToStream(const TStrings& lines, TStream& stream) {
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = lines[i];
        std::string bytes;
        for (std::size_t p = 0; p < line.size(); p += 2)
            bytes += static_cast<char>(HexByte(std::string_view(line).substr(p, 2), i));
        // Bytes go out line by line, so when a later line is refused the stream already holds the
        // earlier ones.
        stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    }
}

void IniWriteStream(TStream& stream, const std::string& fileName, const std::string& section, const std::string& ident) {
    TStringList lines;
    StreamToStrings(stream, lines);
    TMemIniFile ini(fileName);
    const int oldCount = ini.ReadInteger(section, CountKey(ident), 0);
    const int newCount = lines.Count();
    if (newCount < oldCount) {
        // Removes the lines a shorter blob no longer fills: going from 5 lines to 3 deletes _d4
        // and _d3.
        for (int n = oldCount - 1; n >= newCount; --n) ini.DeleteKey(section, LineKey(ident, n));
        // An empty blob leaves no count behind, and IniReadStream then leaves its stream
        // untouched.
        if (newCount == 0) ini.DeleteKey(section, CountKey(ident));
    }
    if (newCount > 0) {
        ini.WriteString(section, CountKey(ident), std::to_string(newCount));
        for (int n = 0; n < newCount; ++n) ini.WriteString(section, LineKey(ident, n), lines[n]);
    }
    ini.UpdateFile();
}

void IniReadStream(TStream& stream, const std::string& fileName, const std::string& section, const std::string& ident) {
    TMemIniFile ini(fileName);
    const int count = ini.ReadInteger(section, CountKey(ident), 0);
    if (count <= 0) return;
    const int present = StoredLineKeys(ini, section, ident);
    TStringList lines;
    // Ends at the count or once the present keys are used up: a count of a million over the lines
    // _d0 to _d2 stops after the third.
    for (int n = 0, found = 0; n < count && found < present; ++n) {
        const std::string key = LineKey(ident, n);
        if (!ini.ValueExists(section, key)) continue;
        lines.Add(ini.ReadString(section, key, ""));
        ++found;
    }
    StringsToStream(lines, stream);
}

void ComponentToStream(TComponent* component, TStream& stream) {
    TComponent* root = component->Owner() ? component->Owner() : component;
    TWriter writer(stream);
    writer.WriteSignature();
    writer.SetRoot(root);
    writer.SetLookupRoot(root);
    writer.WriteComponent(component);
    writer.WriteListEnd();
}

// On success component is deleted, so it must come from new, and the answer lists its
// replacements. On failure it stays, with its names put back, and the answer is empty. Without an
// owner the new components belong to the caller.
std::vector<TComponent*> StreamToComponent(TStream& stream, TComponent* component) {
    TComponent* owner = component->Owner();
    std::vector<std::pair<TComponent*, std::string>> names;
    CollectNames(component, owner ? owner : component, names);
    // Cleared so that the components read can take the same names while the originals still exist
    // under the same owner.
    for (auto& [named, name] : names) named->SetName("");
    std::vector<TComponent*> made;
    const int ownedBefore = owner ? owner->ComponentCount() : 0;
    try {
        TReader reader(stream);
        reader.ReadComponentList(owner, component->HasParent() ? component->GetParentComponent() : nullptr,
                              [&](TComponent* read) {
                                  made.push_back(read);
                                  // A stream that ends without the list's end marker ends after
                                  // its last component's own end marker.
                                  if (stream.Position() == stream.Size()) stream.Seek(-1, TSeekOrigin::soCurrent);
                              });
    } catch (const Exception&) {
        // An owner may also hold components that failed half way and never reached made, so all
        // past the old count go, last first. The loop relies on a deleted component leaving its
        // owner's list.
        if (owner)
            while (owner->ComponentCount() > ownedBefore) delete owner->Components(owner->ComponentCount() - 1);
        else
            for (TComponent* read : made) delete read;
        // Comes after the deletions, as the removed components may have held these names.
        for (auto& [named, name] : names) named->SetName(name);
        return {};
    }
    delete component;
    return made;
}
