/*
 * Keeps the add-in functions in one name-sorted list that owns their records. Registering copies
 * the arguments into a new record and files it under its name; the lookups then hand out a pointer
 * to that record or copies of its fields. Such a pointer stays valid until the same name is
 * registered again, which frees the old record, or until the list is destroyed at exit.
 */
#include "textlib/calculator/AddinRegistry.h"

#include <algorithm>

#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"

namespace {

constexpr std::size_t kMaxNameLength = 20;
constexpr std::size_t kMaxHelpLength = 255;

// The registry: a sorted list of names with their records, which it owns.
class TAddinList {
public:
    TAddinList() { FList.SetSorted(true); }
    ~TAddinList() {
        for (int i = 0; i < FList.Count(); ++i) delete FList.Objects(i);
    }
    TAddinList(const TAddinList&) = delete;
    TAddinList& operator=(const TAddinList&) = delete;

    TStringList& List() { return FList; }

    // Takes the record, replacing (and freeing) one of the same name.
    void Put(const std::string& name, TAddinFuncRec* record) {
        int index = 0;
        if (FList.Find(name, index)) {
            // The record is freed before its entry goes, since the entry holds the pointer to it.
            delete FList.Objects(index);
            FList.Delete(index);
        }
        FList.AddObject(name, record);
    }

    TAddinFuncRec* Find(const std::string& name) const {
        int index = 0;
        return FList.Find(name, index) ? static_cast<TAddinFuncRec*>(FList.Objects(index)) : nullptr;
    }

private:
    TStringList FList;
};

TAddinList& Addins() {
    // Built on the first call, so code that runs during start-up can register whatever the order
    // in which source files are initialised.
    static TAddinList addins;
    return addins;
}

// Cuts text to at most limit bytes without splitting a double-byte character.
std::string Cut(std::string_view text, std::size_t limit) {
    std::size_t end = 0;
    while (end < text.size()) {
        // With a limit of 20 and 19 bytes kept, a double-byte character would end at 21, so the
        // cut stays at 19.
        std::size_t next = end + AnsiCharLength(text, end);
        if (next > limit) break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

}  // namespace

const TClassInfo& TAddinFuncRec::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TAddinFuncRec>("TAddinFuncRec", &TObject::StaticClass());
    return info;
}

void RegisterAddinCalcFunc(std::string_view Name, std::int32_t MinParam, std::int32_t MaxParam, TAddinCalcFunc Func,
                           std::string_view Help) {
    auto* record = new TAddinFuncRec;
    record->Name = Cut(Name, kMaxNameLength);
    record->MinParam = std::max(MinParam, 0);
    record->MaxParam = std::min(MaxParam, kMaxAddinParams);
    record->Func = Func;
    record->Help = Cut(Help, kMaxHelpLength);
    // The key is the full name, so a lookup needs the whole spelling even where the record's Name
    // was cut.
    Addins().Put(std::string(Name), record);
}

void GetAddinCalcFuncList(TStrings* Strings) {
    if (Strings) Strings->Assign(&Addins().List());
}

bool GetAddinCalcFuncInfo(std::string_view Name, std::int32_t& MinParam, std::int32_t& MaxParam, std::string& Help) {
    const TAddinFuncRec* record = FindAddinCalcFunc(Name);
    if (!record) return false;
    MinParam = record->MinParam;
    MaxParam = record->MaxParam;
    Help = record->Help;
    return true;
}

const TAddinFuncRec* FindAddinCalcFunc(std::string_view Name) { return Addins().Find(std::string(Name)); }
