/*
 * Builds the whole list interface on a few calls that a descendant must supply: Get, GetCount,
 * Insert, Delete and Clear. Further calls, such as Put and Exchange, work through these, and a
 * descendant may replace them with quicker ones. Changes of several steps run inside WithinUpdate,
 * with the update count telling a descendant when a batch begins and ends. Texts come in and go
 * out through SetTextStr and GetTextStr, which the stream and file calls use as well.
 */
#include "framework/core/Strings.h"

#include <algorithm>

#include "framework/core/AbstractError.h"
#include "framework/core/FileStream.h"
#include "framework/core/Format.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/StringRoutines.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The text before a "=" in a line, or npos.
size_t EqualsPosition(const std::string& line) {
    const int pos = AnsiPos("=", line);
    // Turns the 1-based answer into an offset: "a=b" gives 1.
    return pos == 0 ? std::string::npos : static_cast<size_t>(pos - 1);
}

bool NeedsQuotes(const std::string& s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',') return true;
    return false;
}

// NUL is not a blank here, so skipping blanks doesn't pass over it.
bool IsCommaBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

}  // namespace

const TClassInfo& TStrings::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStrings>("TStrings", &TPersistent::StaticClass());
    return info;
}

// Never returns, and callers count on that: the code behind a failed check goes on without a
// return of its own.
void TStrings::Error(const char* message, int data) const { throw EStringListError(Format(message, {data})); }

int TStrings::Add(const std::string& s) {
    const int index = GetCount();
    Insert(index, s);
    return index;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
    const int index = Add(s);
    // Add may answer the index of a line already there, as a sorted TStringList does when it
    // ignores duplicates; that line then gets the new object.
    PutObject(index, object);
    return index;
}

void TStrings::AddStrings(const TStrings* strings) {
    WithinUpdate(*this, [&] {
        // The count is taken once, so a list can add itself and end up doubled.
        const int count = strings->Count();
        for (int i = 0; i < count; ++i) AddObject(strings->Get(i), strings->GetObject(i));
    });
}

void TStrings::Assign(const TPersistent* source) {
    const TStrings* strings = dynamic_cast<const TStrings*>(source);
    if (!strings) {
        TPersistent::Assign(source);
        return;
    }
    // Without this the Clear below would empty the source before it is copied.
    if (strings == this) return;
    WithinUpdate(*this, [&] {
        Clear();
        AddStrings(strings);
    });
}

void TStrings::BeginUpdate() {
    // The state is announced before the count rises, so a descendant that is silent during updates
    // can still report the start. EndUpdate lowers the count first for the same reason. Calls
    // nest, and only the outermost pair announces anything.
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    --FUpdateCount;
    if (FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Exchange(int index1, int index2) {
    WithinUpdate(*this, [&] {
        // The first line and its object are kept aside, since the next steps overwrite them. Each
        // text is put before its object, because Put may delete the line and insert it anew.
        const std::string s = Get(index1);
        TObject* object = GetObject(index1);
        Put(index1, Get(index2));
        PutObject(index1, GetObject(index2));
        Put(index2, s);
        PutObject(index2, object);
    });
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
    Insert(index, s);
    PutObject(index, object);
}

// Goes through the lines one by one and ignores the case of ASCII letters, as the search of a
// sorted TStringList does.
int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < GetCount(); ++i)
        if (AnsiCompareText(Get(i), s) == 0) return i;
    return -1;
}

int TStrings::IndexOfName(const std::string& name) const {
    for (int i = 0; i < GetCount(); ++i) {
        const std::string line = Get(i);
        const size_t equals = EqualsPosition(line);
        // A line without "=" has no name and is passed over, even if its whole text equals the
        // name.
        if (equals != std::string::npos && AnsiCompareText(std::string_view(line).substr(0, equals), name) == 0) return i;
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetObject(i) == object) return i;
    return -1;
}

// The new index counts in the list after the line is taken out: moving 0 to 2 in A, B, C, D gives
// B, C, A, D, so the line ends up at exactly that index.
void TStrings::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    WithinUpdate(*this, [&] {
        const std::string s = Get(curIndex);
        TObject* object = GetObject(curIndex);
        Delete(curIndex);
        InsertObject(newIndex, s, object);
    });
}

// Compares the texts byte for byte, case included, unlike IndexOf; the objects are left out.
bool TStrings::Equals(const TStrings* strings) const {
    if (GetCount() != strings->GetCount()) return false;
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i) != strings->Get(i)) return false;
    return true;
}

std::string TStrings::Names(int index) const {
    const std::string line = Get(index);
    const size_t equals = EqualsPosition(line);
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

// An unknown name and a name with an empty value both give "". Only the first "=" divides the
// line, so "key=a=b" has the value "a=b".
std::string TStrings::Values(const std::string& name) const {
    const int index = IndexOfName(name);
    if (index < 0) return std::string();
    const std::string line = Get(index);
    return line.substr(EqualsPosition(line) + 1);
}

// An empty value removes the line instead of storing "name=". An existing line is rewritten in
// place and Put keeps its object.
void TStrings::SetValues(const std::string& name, const std::string& value) {
    int index = IndexOfName(name);
    if (!value.empty()) {
        if (index < 0) index = Add(std::string());
        Put(index, name + "=" + value);
    } else if (index >= 0) {
        Delete(index);
    }
}

// The last line gets a break as well, so a list of one empty line gives CR LF and differs from an
// empty list.
std::string TStrings::GetTextStr() const {
    std::string text;
    for (int i = 0; i < GetCount(); ++i) {
        text += Get(i);
        text += kLineBreak;
    }
    return text;
}

void TStrings::SetTextStr(std::string_view text) {
    // The text ends at its first NUL; without one, find answers npos and the whole text stays.
    text = text.substr(0, text.find('\0'));
    WithinUpdate(*this, [&] {
        Clear();
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find_first_of("\r\n", pos);
            if (end == std::string_view::npos) end = text.size();
            Add(std::string(text.substr(pos, end - pos)));
            pos = end;
            // CR LF is taken as one break, but LF CR as two, with an empty line between them. A
            // break at the very end adds no further line.
            if (pos < text.size() && text[pos] == '\r') ++pos;
            if (pos < text.size() && text[pos] == '\n') ++pos;
        }
    });
}

std::string TStrings::CommaText() const {
    // One empty line is written as a pair of quotes, because an empty text stands for a list
    // without lines.
    if (GetCount() == 1 && Get(0).empty()) return "\"\"";
    std::string text;
    for (int i = 0; i < GetCount(); ++i) {
        const std::string s = Get(i);
        if (i > 0) text += ',';
        text += NeedsQuotes(s) ? AnsiQuotedStr(s, '"') : s;
    }
    return text;
}

void TStrings::SetCommaText(std::string_view text) {
    // Cutting at NUL also keeps the loop below moving: NUL is neither skipped as a blank nor taken
    // into an unquoted item, so it would never be consumed.
    text = text.substr(0, text.find('\0'));
    WithinUpdate(*this, [&] {
        Clear();
        auto skipBlanks = [&text] {
            while (!text.empty() && IsCommaBlank(text[0])) text.remove_prefix(1);
        };
        skipBlanks();
        // Blanks separate items just as commas do: a, "b c" d gives the three lines a, b c and d.
        while (!text.empty()) {
            std::string item;
            if (text[0] == '"') {
                item = AnsiExtractQuotedStr(text, '"');
            } else {
                size_t end = 0;
                while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ' && text[end] != ',') ++end;
                item = std::string(text.substr(0, end));
                text.remove_prefix(end);
            }
            Add(item);
            skipBlanks();
            if (!text.empty() && text[0] == ',') {
                text.remove_prefix(1);
                skipBlanks();
            }
        }
    });
}

void TStrings::LoadFromFile(const std::string& fileName) {
    // Others may read the file while it is open here, but not write to it.
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(stream);
}

void TStrings::LoadFromStream(TStream& stream) {
    // Reads from the current position on, not from the start; a position past the end counts as
    // nothing left.
    std::string bytes(static_cast<size_t>(std::max<std::int64_t>(0, stream.Size() - stream.Position())), '\0');
    bytes.resize(static_cast<size_t>(stream.Read(bytes.data(), static_cast<std::int64_t>(bytes.size()))));
    SetTextStr(bytes);
}

void TStrings::SaveToFile(const std::string& fileName) {
    // The text is gathered in memory first, so an error while collecting the lines comes before
    // the file is touched.
    TMemoryStream stream;
    SaveToStream(stream);
    stream.SaveToFile(fileName);
}

void TStrings::SaveToStream(TStream& stream) const {
    const std::string text = GetTextStr();
    stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

// A descendant that stores no objects can leave this and PutObject as they are: objects read as
// null and writes are dropped.
TObject* TStrings::GetObject(int) const { return nullptr; }

// This and the next four have no sensible default, so a descendant that leaves one out fails at
// the first call.
std::string TStrings::Get(int) const { throw EAbstractError(); }
int TStrings::GetCount() const { throw EAbstractError(); }
void TStrings::Insert(int, const std::string&) { throw EAbstractError(); }
void TStrings::Delete(int) { throw EAbstractError(); }
void TStrings::Clear() { throw EAbstractError(); }

TStrings::~TStrings() { SetStringsAdapter(nullptr); }

void TStrings::SetStringsAdapter(IStringsAdapter* adapter) {
    // Setting the same adapter again must not release it and take it up anew.
    if (adapter == FAdapter) return;
    // The new adapter is held before the old one is let go, and the field is switched before the
    // old one is called, so a call back into this list already finds the new one. The new adapter
    // hears of the list last.
    if (adapter) adapter->AddRef();
    IStringsAdapter* old = FAdapter;
    FAdapter = adapter;
    if (old) {
        old->ReleaseStrings();
        old->Release();
    }
    if (adapter) adapter->ReferenceStrings(this);
}

void TStrings::Put(int index, const std::string& s) {
    // The object is read first, because Delete takes it away with the line.
    TObject* object = GetObject(index);
    Delete(index);
    InsertObject(index, s, object);
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::SetCapacity(int) {}

void TStrings::SetUpdateState(bool) {}
