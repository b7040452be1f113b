#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/IdList.h"
#include "script/engine/PositionIndex.h"
#include "script/engine/ScriptRawValues.h"

class TStream;

// Keys with owned objects, numbered from 0; the engine's class, member, property and breakpoint
// lists are of this kind. Searches by key go through an index once the list is no longer small
// (the root namespace of an engine holds a member per registered host class).
template <class T>
class TVOVIndexedList {
public:
    int Count() const { return static_cast<int>(FKeys.size()); }
    // Room for `count` pairs in all, so that adding them one by one grows nothing.
    void Reserve(int count) {
        FKeys.reserve(static_cast<std::size_t>(count));
        FObjects.reserve(static_cast<std::size_t>(count));
    }
    int AddObject(std::int32_t key, std::unique_ptr<T> object) {
        FKeys.push_back(key);
        FObjects.push_back(std::move(object));
        return Count() - 1;
    }
    // The last pair with the key, -1 when none.
    int IndexOf(std::int32_t key) const {
        return LastOf(key, [](const T&) { return true; });
    }
    // The first / last position holding the key whose object `accept` takes, -1 when none.
    template <class Accept>
    int FirstOf(std::int32_t key, Accept accept) const {
        if (Count() <= TVOVPositionIndex<std::int32_t>::kSmallList) {
            for (int i = 0; i < Count(); ++i)
                if (FKeys[static_cast<std::size_t>(i)] == key && accept(*FObjects[static_cast<std::size_t>(i)])) return i;
            return -1;
        }
        const TVOVPositionIndex<std::int32_t>& index = KeyIndex();
        for (int i = index.First(key); i >= 0; i = index.Next(i))
            if (accept(*FObjects[static_cast<std::size_t>(i)])) return i;
        return -1;
    }
    template <class Accept>
    int LastOf(std::int32_t key, Accept accept) const {
        if (Count() <= TVOVPositionIndex<std::int32_t>::kSmallList) {
            for (int i = Count() - 1; i >= 0; --i)
                if (FKeys[static_cast<std::size_t>(i)] == key && accept(*FObjects[static_cast<std::size_t>(i)])) return i;
            return -1;
        }
        const TVOVPositionIndex<std::int32_t>& index = KeyIndex();
        for (int i = index.Last(key); i >= 0; i = index.Previous(i))
            if (accept(*FObjects[static_cast<std::size_t>(i)])) return i;
        return -1;
    }
    std::int32_t GetNameID(int i) const { return FKeys.at(static_cast<std::size_t>(i)); }
    T* GetObject(std::int32_t key) const {
        const int i = IndexOf(key);
        return i < 0 ? nullptr : FObjects[static_cast<std::size_t>(i)].get();
    }
    T* GetRecord(int i) const { return FObjects.at(static_cast<std::size_t>(i)).get(); }
    T* Top() const { return FObjects.empty() ? nullptr : FObjects.back().get(); }
    void Delete(int i) {
        FKeys.erase(FKeys.begin() + i);
        FObjects.erase(FObjects.begin() + i);
        ++FGeneration;
    }
    void Clear() {
        FKeys.clear();
        FObjects.clear();
        ++FGeneration;
    }
    // Moves on at every removal: indexes kept beside the list by other keys rebuild then.
    std::uint64_t Generation() const { return FGeneration; }

private:
    const TVOVPositionIndex<std::int32_t>& KeyIndex() const {
        FKeyIndex.Sync(Count(), FGeneration, [this](int i) { return FKeys[static_cast<std::size_t>(i)]; });
        return FKeyIndex;
    }

    std::vector<std::int32_t> FKeys;
    std::vector<std::unique_ptr<T>> FObjects;
    std::uint64_t FGeneration = 0;
    mutable TVOVPositionIndex<std::int32_t> FKeyIndex;
};

// An id met by a parser, with the row count and the scanner's column at that moment.
struct TVovIDRec {
    std::int32_t ID = 0;
    std::int32_t Card = 0;
    std::int32_t Position = 0;
};
using TVovIDRecList = TVOVIndexedList<TVovIDRec>;

// A call site: its row, the column, and the ids the argument parser collects.
struct TVovCallRec {
    std::int32_t N = 0;
    std::int32_t Position = 0;
    TVOVIds Args{false};
    TVOVIds Vars{false};
};
using TVovCallRecList = TVOVIndexedList<TVovCallRec>;

// The parsers' stack of open loops and switches.
struct TVOVEntryRec {
    std::int32_t BreakLabel = 0;
    std::int32_t ContinueLabel = 0;
    std::string Name;
};

class TVOVEntryStack {
public:
    // Pushes a record with the statement label `name`, then empties `name`.
    void Push(std::int32_t breakLabel, std::int32_t continueLabel, std::string& name);
    void Pop();
    int Count() const { return static_cast<int>(FItems.size()); }
    // With an empty name the top record's label; else that of the first record from the top with
    // that name; TZOVOrovuzFailure "Label not found" when none.
    std::int32_t TopBreakLabel(const std::string& name) const;
    std::int32_t TopContinueLabel(const std::string& name) const;

private:
    const TVOVEntryRec& Find(const std::string& name) const;
    std::vector<TVOVEntryRec> FItems;
};

// Separately allocated value cells numbered from 1; a cell keeps its address while it lives.
class TVOVVarList {
public:
    Variant* GetAddress(int i);  // appends empty cells up to i
    void Get(int i, Variant& v) { v = *GetAddress(i); }
    int Add(const Variant& v);   // position counted from 0
    void Delete(int i);
    int IndexOf(const Variant& v) const;  // from 1, -1 when none
    int GetCount() const { return static_cast<int>(FCells.size()); }

private:
    std::vector<std::unique_ptr<Variant>> FCells;
};

// Named values of a scripter; names compared without regard to case.
class TVOVParamList {
public:
    Variant* GetAddress(const std::string& name);
    void GetParam(const std::string& name, Variant& v);
    void SetParam(const std::string& name, const Variant& v);

private:
    std::vector<std::pair<std::string, std::unique_ptr<Variant>>> FParams;
};

struct TDefaultParameterRec {
    std::int32_t SubID = 0;
    std::int32_t ParamID = 0;
    Variant Value;
};

// Default values of routine parameters; a routine's records are consecutive.
class TDefaultParameterList {
public:
    void AddParameter(std::int32_t subID, std::int32_t paramID, const Variant& value);
    int FindFirst(std::int32_t subID) const;
    int FindNext(int i, std::int32_t subID) const;
    const TDefaultParameterRec& GetRecord(int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }
    void SaveToStream(TStream& stream) const;
    void LoadFromStream(TStream& stream);

private:
    std::vector<TDefaultParameterRec> FItems;
};

// Operator symbols with their operation numbers.
class TOperatorList {
public:
    void Add(const std::string& s, std::int32_t op);
    int IndexOf(const std::string& s) const;
    std::string GetName(std::int32_t op) const;  // the first entry's symbol, "" when none
    std::int32_t GetOp(int i) const { return FItems.at(static_cast<std::size_t>(i)).second; }

private:
    std::vector<std::pair<std::string, std::int32_t>> FItems;
};

// A source piece to compile later (key, language, text). Named apart from the instruction row.
struct TVOVSourceCodeRec {
    std::string Key;
    std::string LangName;
    std::string Code;
};

class TVOVCodeList {
public:
    // Adds a record unless one has this key; returns the record.
    TVOVSourceCodeRec& AddCode(const std::string& key, const std::string& langName, const std::string& code);
    int IndexOfKey(const std::string& key) const;
    const TVOVSourceCodeRec& GetRecord(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    std::string GetCode(const std::string& langName) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TVOVSourceCodeRec>> FItems;
};

struct TVOVKeyHash {
    std::size_t operator()(const std::pair<std::int32_t, std::uint64_t>& key) const {
        return std::hash<std::uint64_t>()(key.second) ^ static_cast<std::size_t>(key.first);
    }
};

// Host objects made for scripts, keyed by an open-array element; owns the objects. A run may
// keep thousands (one per bitmap row), so the first object of each key is found by hash.
class TVOVAssocList {
public:
    void Add(const TVOVVarRec& key, std::unique_ptr<TObject> object);
    TObject* FindObject(const TVOVVarRec& key) const;
    TObject* GetItem(int i) const { return FItems.at(static_cast<std::size_t>(i)).second.get(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear();

private:
    std::vector<std::pair<TVOVVarRec, std::unique_ptr<TObject>>> FItems;
    // The tag and the bits that make two keys equal, to the index of the first object under them.
    std::unordered_map<std::pair<std::int32_t, std::uint64_t>, std::size_t, TVOVKeyHash> FFirst;
};
