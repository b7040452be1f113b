/*
 * Rewrites ranges of lines in a string list by overwriting lines in place and changing its length
 * only at the end. Growing adds blank lines first, shifts the tail into them and then writes the
 * source lines into the gap. Shrinking copies the tail up and deletes the leftover lines from the
 * end. The public functions do this inside one update of the changed list.
 */
#include "editor/LineSplicing.h"

#include <algorithm>

#include "framework/core/ListErrors.h"
#include "framework/core/Strings.h"

namespace {

void PutLine(TStrings& strings, int index, const std::string& s, TObject* object) {
    strings.SetStrings(index, s);
    strings.SetObjects(index, object);
}

// Moves lines from..Count-1 `by` places towards the end; the last `by` lines must exist already.
void MoveTailDown(TStrings& strings, int from, int by) {
    // Runs from the last line back so that no line is overwritten before it is copied. With A, B,
    // C and one blank, from 1 and by 1, C moves to 3 and then B to 2.
    for (int i = strings.Count() - 1 - by; i >= from; --i) PutLine(strings, i + by, strings[i], strings.Objects(i));
}

// Puts source's lines and objects at index, adding lines past the end.
void PutLines(const TStrings& source, TStrings& dest, int index) {
    for (int i = 0; i < source.Count(); ++i) {
        if (index + i < dest.Count()) PutLine(dest, index + i, source[i], source.Objects(i));
        else dest.AddObject(source[i], source.Objects(i));
    }
}

// An index equal to Count is valid and means appending.
void CheckInsertIndex(const TStrings& strings, int index) {
    if (index < 0 || index > strings.Count()) strings.Error(SListIndexError, index);
}

void DeleteLines(TStrings& strings, int index, int count) {
    if (index < 0) strings.Error(SListIndexError, index);
    // Of 10 lines, index 8 and count 5 leave 2 to delete; an index past the end gives zero or less
    // and returns below.
    count = std::min(count, strings.Count() - index);
    if (count <= 0) return;
    for (int i = index + count; i < strings.Count(); ++i) PutLine(strings, i - count, strings[i], strings.Objects(i));
    for (int n = 0; n < count; ++n) strings.Delete(strings.Count() - 1);
}

}  // namespace

void StrToStrings(std::string_view text, TStrings& strings) {
    WithinUpdate(strings, [&] {
        strings.Clear();
        // Sizes the list by line feeds: "a\nb" gives two lines, "a\n" one, and an empty text one
        // that stays blank.
        const auto lineFeeds = std::count(text.begin(), text.end(), '\n');
        const bool openLast = text.empty() || text.back() != '\n';
        for (auto n = lineFeeds + (openLast ? 1 : 0); n > 0; --n) strings.Add(std::string());
        int line = 0;
        for (size_t pos = 0; pos < text.size(); ++line) {
            size_t end = pos;
            while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
            const std::string s(text.substr(pos, end - pos));
            // A lone CR was not counted above, so "a\rb" has one line ready and its second is
            // added here.
            if (line < strings.Count()) strings.SetStrings(line, s);
            else strings.Add(s);
            pos = end;
            if (pos < text.size() && text[pos] == '\r') ++pos;
            if (pos < text.size() && text[pos] == '\n') ++pos;
        }
    });
}

void InsertStrings(const TStrings& source, TStrings& dest, int index) {
    CheckInsertIndex(dest, index);
    WithinUpdate(dest, [&] {
        const int n = source.Count();
        for (int i = 0; i < n; ++i) dest.Add(std::string());
        MoveTailDown(dest, index, n);
        PutLines(source, dest, index);
    });
}

void DeleteStrings(TStrings& strings, int index, int count) {
    WithinUpdate(strings, [&] { DeleteLines(strings, index, count); });
}

void ChangeStrings(const TStrings& source, TStrings& dest, int index, int count) {
    // Checked before the update opens, so a bad index leaves dest untouched.
    CheckInsertIndex(dest, index);
    WithinUpdate(dest, [&] {
        count = std::clamp(count, 0, dest.Count() - index);
        const int n = source.Count();
        if (n < count) {
            DeleteLines(dest, index, count - n);
        } else if (n > count) {
            for (int i = count; i < n; ++i) dest.Add(std::string());
            MoveTailDown(dest, index + count, n - count);
        }
        PutLines(source, dest, index);
    });
}
