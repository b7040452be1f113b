#pragma once
#include <string>
#include <vector>

class TStream;
class TStrings;
class TComponent;

// Conversions between component streams, hexadecimal text lines and INI keys. A blob is kept in
// an INI section as ident + "_c" (the number of lines) and ident + "_d" + n (line n, from 0):
// two uppercase hexadecimal digits a byte, 64 digits a line.

// Replaces the lines by the bytes from the stream's position to its end as hexadecimal text.
void StreamToStrings(TStream& stream, TStrings& lines);
// Writes the bytes the lines spell to the stream: two digits a byte (either case), an odd last
// digit alone as one byte. A character that is no hexadecimal digit raises EReadError naming the
// line; the lines before it are written.
void StringsToStream(const TStrings& lines, TStream& stream);

// Writes the bytes from the stream's position under the ident, deleting the lines a longer
// earlier blob left; an empty stream deletes the blob.
void IniWriteStream(TStream& stream, const std::string& fileName, const std::string& section, const std::string& ident);
// Appends the stored bytes to the stream; nothing when the count is missing, 0 or not a number.
// A missing line counts as an empty one.
void IniReadStream(TStream& stream, const std::string& fileName, const std::string& section, const std::string& ident);


// The component alone as a component stream: signature, component, end-of-list marker. Its
// owner (or itself, without one) is the root that references and events are named from.
void ComponentToStream(TComponent* component, TStream& stream);
// Replaces the component by the components the stream holds, made with the component's owner
// and parent; the old component is freed and the new ones are answered. The component's name
// and those of the components nested in it are free while the stream is read, so the new ones
// can take them. When reading fails, whatever was read is freed, the old names come back and
// nothing is answered; the failure is not passed on. A component without owner is replaced by
// components without owner, which the caller then owns.
std::vector<TComponent*> StreamToComponent(TStream& stream, TComponent* component);
