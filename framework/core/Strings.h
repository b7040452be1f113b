#pragma once
#include <string>
#include <string_view>

#include "framework/core/ListErrors.h"
#include "framework/core/Persistent.h"
#include "framework/core/StringsAdapter.h"
#include "framework/core/TypeInfo.h"

class TStream;

// A list of text lines, each with an object beside it. The storage belongs to a descendant,
// which supplies Get, GetCount, Insert, Delete and Clear (the base raises EAbstractError for them) (and the object column, the capacity and
// the update notification if it keeps them); everything else works through those.
//
// Text searches (IndexOf, IndexOfName, Values) ignore the case of ASCII letters and step over
// double-byte characters whole.
class TStrings : public TPersistent {
    TESS_CLASS(TStrings)
public:
    TStrings() = default;
    // Lets go of the adapter.
    ~TStrings() override;

    virtual int Add(const std::string& s);
    virtual int AddObject(const std::string& s, TObject* object);
    void Append(const std::string& s) { Add(s); }
    virtual void AddStrings(const TStrings* strings);
    void Assign(const TPersistent* source) override;
    // Stored descriptions hold the lines as the list property "Strings".
    void DefineProperties(TFiler& filer) override;
    // Nest; the descendant's SetUpdateState is told only when the outermost pair starts and ends.
    void BeginUpdate();
    void EndUpdate();
    virtual void Clear();
    virtual void Delete(int index);
    virtual void Exchange(int index1, int index2);
    virtual void Insert(int index, const std::string& s);
    void InsertObject(int index, const std::string& s, TObject* object);
    virtual int IndexOf(const std::string& s) const;
    int IndexOfName(const std::string& name) const;
    int IndexOfObject(const TObject* object) const;
    virtual void Move(int curIndex, int newIndex);
    // The same lines in the same order (exact bytes).
    bool Equals(const TStrings* strings) const;

    int Count() const { return GetCount(); }
    int Capacity() const { return GetCapacity(); }
    virtual void SetCapacity(int capacity);
    std::string Strings(int index) const { return Get(index); }
    void SetStrings(int index, const std::string& s) { Put(index, s); }
    std::string operator[](int index) const { return Get(index); }
    TObject* Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, TObject* object) { PutObject(index, object); }

    // "name=value" lines: the name is the text before the first "=", "" when there is none.
    std::string Names(int index) const;
    // The text after the "=" of the first line with that name, or "".
    std::string Values(const std::string& name) const;
    // Replaces or appends the line; an empty value deletes it.
    void SetValues(const std::string& name, const std::string& value);

    // The getter writes CR+LF after every line. The setter replaces the lines: a line ends at
    // CR, LF or CR+LF, and a NUL byte ends the whole text.
    std::string Text() const { return GetTextStr(); }
    // The text as one buffer of its own.
    virtual std::string GetText() const { return GetTextStr(); }
    void SetText(std::string_view text) { SetTextStr(text); }
    virtual std::string GetTextStr() const;
    virtual void SetTextStr(std::string_view text);

    // Lines separated by commas; a line holding a space, a control character, a quote or a
    // comma is written in double quotes with inner quotes doubled.
    std::string CommaText() const;
    void SetCommaText(std::string_view text);

    // The file's or the stream's bytes from its position on, as Text; a file that cannot be
    // opened raises EFOpenError.
    virtual void LoadFromFile(const std::string& fileName);
    virtual void LoadFromStream(TStream& stream);
    // Text, written to a file through a temporary file, so a failed save leaves the old file as
    // it was.
    virtual void SaveToFile(const std::string& fileName);
    virtual void SaveToStream(TStream& stream) const;
    int UpdateCount() const { return FUpdateCount; }

    // The adapter holds a reference while it is set; the one it replaces is told to release the
    // list and is let go.
    IStringsAdapter* StringsAdapter() const { return FAdapter; }
    virtual void SetStringsAdapter(IStringsAdapter* adapter);

    [[noreturn]] void Error(const char* message, int data) const;

protected:
    virtual std::string Get(int index) const;
    virtual int GetCount() const;
    virtual TObject* GetObject(int index) const;
    // Replaces the line, keeping its object (by deleting and inserting it again).
    virtual void Put(int index, const std::string& s);
    // Keeps no object column: storing one has no effect.
    virtual void PutObject(int index, TObject* object);
    virtual int GetCapacity() const { return GetCount(); }
    virtual void SetUpdateState(bool updating);

private:
    int FUpdateCount = 0;
    IStringsAdapter* FAdapter = nullptr;
};

namespace TypeInfos {
inline constexpr TTypeInfo Strings = ClassTypeInfo("TStrings", &TStrings::StaticClass);
}  // namespace TypeInfos

// Runs `work` between BeginUpdate and EndUpdate; the update ends also when `work` throws.
template <class Work>
void WithinUpdate(TStrings& strings, Work work) {
    strings.BeginUpdate();
    try {
        work();
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}
