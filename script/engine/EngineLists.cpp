/*
 * The engine's small lookup lists: open loops, value cells, named parameters, default parameters,
 * operators, source pieces and keyed host objects. Most search linearly from the front, so the
 * first match wins; the entry stack searches from its top, and the object list goes through a hash
 * map. Cells and source records are allocated separately, so their addresses survive growth of the
 * list. Position numbering differs: the value cells count from 1, the other lists from 0.
 */
#include "script/engine/EngineLists.h"

#include <cstring>

#include "framework/core/StringRoutines.h"
#include "framework/core/VariantOps.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"

namespace {

// Tags past vtInt64 equal no key, not even their own.
bool Comparable(const TVOVVarRec& key) { return key.VType <= vtInt64; }

// Keys are equal by tag and then by the bytes the tag uses: one byte for Booleans and
// characters, two for wide characters, four for integers, the 64-bit word (a pointer's identity)
// up to vtInt64. This gives those bytes as one number beside the tag.
std::pair<std::int32_t, std::uint64_t> KeyBits(const TVOVVarRec& key) {
    // Starts at zero so that narrow keys have clean upper bits. An Integer passes through uint32
    // to avoid sign extension: -1 becomes 0xFFFFFFFF.
    std::uint64_t bits = 0;
    switch (key.VType) {
    case vtBoolean: bits = key.VBoolean ? 1 : 0; break;
    case vtChar: bits = static_cast<unsigned char>(key.VChar); break;
    case vtWideChar: bits = key.VWideChar; break;
    case vtInteger: bits = static_cast<std::uint32_t>(key.VInteger); break;
    // The remaining tags compare by the stored word, so two pointers to equal contents are still
    // different keys.
    default: bits = reinterpret_cast<std::uintptr_t>(key.VPointer); break;
    }
    return {key.VType, bits};
}

}  // namespace

// Emptying the caller's name after it is stored keeps one statement label from also naming the
// next loop pushed.
void TVOVEntryStack::Push(std::int32_t breakLabel, std::int32_t continueLabel, std::string& name) {
    FItems.push_back({breakLabel, continueLabel, name});
    name.clear();
}

void TVOVEntryStack::Pop() {
    if (FItems.empty()) throw TZOVOrovuzFailure("Stack underflow");
    FItems.pop_back();
}

// The innermost entry wins when a name occurs twice. On an empty stack both an empty and a given
// name end in the failure.
const TVOVEntryRec& TVOVEntryStack::Find(const std::string& name) const {
    if (name.empty() && !FItems.empty()) return FItems.back();
    for (auto it = FItems.rbegin(); it != FItems.rend() && !name.empty(); ++it)
        if (it->Name == name) return *it;
    throw TZOVOrovuzFailure("Label not found");
}

std::int32_t TVOVEntryStack::TopBreakLabel(const std::string& name) const { return Find(name).BreakLabel; }
std::int32_t TVOVEntryStack::TopContinueLabel(const std::string& name) const { return Find(name).ContinueLabel; }

// On an empty list, asking for cell 3 creates three cells and returns the last. For i below 1
// nothing is appended, and at() throws because the index wraps to a huge value.
Variant* TVOVVarList::GetAddress(int i) {
    while (GetCount() < i) FCells.push_back(std::make_unique<Variant>());
    return FCells.at(static_cast<std::size_t>(i - 1)).get();
}

// The result counts from 0, so GetAddress, Get and Delete need it plus 1 to reach the same cell.
int TVOVVarList::Add(const Variant& v) {
    FCells.push_back(std::make_unique<Variant>(v));
    return GetCount() - 1;
}

// i must be between 1 and GetCount(), as nothing checks it. Later cells move down one number but
// keep their addresses.
void TVOVVarList::Delete(int i) { FCells.erase(FCells.begin() + (i - 1)); }

int TVOVVarList::IndexOf(const Variant& v) const {
    for (int i = 0; i < GetCount(); ++i)
        if (VarEquals(*FCells[static_cast<std::size_t>(i)], v)) return i + 1;
    return -1;
}

Variant* TVOVParamList::GetAddress(const std::string& name) {
    for (auto& [key, cell] : FParams)
        if (SameText(key, name)) return cell.get();
    return nullptr;
}

// An unknown name yields an empty Variant and adds no entry.
void TVOVParamList::GetParam(const std::string& name, Variant& v) {
    const Variant* cell = GetAddress(name);
    v = cell ? *cell : Variant();
}

void TVOVParamList::SetParam(const std::string& name, const Variant& v) {
    Variant* cell = GetAddress(name);
    if (!cell) {
        // The spelling of the name from the first call is kept; later calls differing only in case
        // write to the same cell.
        FParams.emplace_back(name, std::make_unique<Variant>());
        cell = FParams.back().second.get();
    }
    *cell = v;
}

void TDefaultParameterList::AddParameter(std::int32_t subID, std::int32_t paramID, const Variant& value) {
    FItems.push_back({subID, paramID, value});
}

int TDefaultParameterList::FindFirst(std::int32_t subID) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)].SubID == subID) return i;
    return -1;
}

// Looks only at the next record, so a routine's records must be added in one run. With SubIDs 7,
// 7, 9, FindFirst(7) gives 0, then FindNext gives 1, then -1.
int TDefaultParameterList::FindNext(int i, std::int32_t subID) const {
    return i + 1 < Count() && FItems[static_cast<std::size_t>(i + 1)].SubID == subID ? i + 1 : -1;
}

// The count comes first, then SubID, ParamID and value per record; LoadFromStream must read in
// exactly this order.
void TDefaultParameterList::SaveToStream(TStream& stream) const {
    SaveInteger(Count(), stream);
    for (const TDefaultParameterRec& rec : FItems) {
        SaveInteger(rec.SubID, stream);
        SaveInteger(rec.ParamID, stream);
        SaveVariant(rec.Value, stream);
    }
}

void TDefaultParameterList::LoadFromStream(TStream& stream) {
    // Records gather in a local list, so a read that throws midway leaves the current ones in
    // place.
    std::vector<TDefaultParameterRec> items;
    const std::int32_t count = LoadInteger(stream);
    for (std::int32_t i = 0; i < count; ++i) {
        TDefaultParameterRec rec;
        rec.SubID = LoadInteger(stream);
        rec.ParamID = LoadInteger(stream);
        LoadVariant(stream, rec.Value);
        items.push_back(std::move(rec));
    }
    FItems = std::move(items);
}

void TOperatorList::Add(const std::string& s, std::int32_t op) { FItems.emplace_back(s, op); }

int TOperatorList::IndexOf(const std::string& s) const {
    for (int i = 0; i < static_cast<int>(FItems.size()); ++i)
        if (FItems[static_cast<std::size_t>(i)].first == s) return i;
    return -1;
}

// Several symbols may share an operation number; the one added first is returned.
std::string TOperatorList::GetName(std::int32_t op) const {
    for (const auto& [symbol, operation] : FItems)
        if (operation == op) return symbol;
    return "";
}

TVOVSourceCodeRec& TVOVCodeList::AddCode(const std::string& key, const std::string& langName, const std::string& code) {
    const int at = IndexOfKey(key);
    // A known key returns the existing record unchanged, and the new language and text are
    // ignored.
    if (at >= 0) return *FItems[static_cast<std::size_t>(at)];
    FItems.push_back(std::make_unique<TVOVSourceCodeRec>(TVOVSourceCodeRec{key, langName, code}));
    return *FItems.back();
}

int TVOVCodeList::IndexOfKey(const std::string& key) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)]->Key == key) return i;
    return -1;
}

// Pieces are joined in the order added with nothing between them, so any line break must be part
// of the pieces.
std::string TVOVCodeList::GetCode(const std::string& langName) const {
    std::string code;
    for (const auto& rec : FItems)
        if (rec->LangName == langName) code += rec->Code;
    return code;
}

void TVOVAssocList::Add(const TVOVVarRec& key, std::unique_ptr<TObject> object) {
    // Must run before the append, while FItems.size() is still the new object's index. try_emplace
    // leaves an existing key alone, so a later duplicate is owned and counted but FindObject keeps
    // returning the first.
    if (Comparable(key)) FFirst.try_emplace(KeyBits(key), FItems.size());
    FItems.emplace_back(key, std::move(object));
}

TObject* TVOVAssocList::FindObject(const TVOVVarRec& key) const {
    // Objects under such keys can be reached only by position through GetItem.
    if (!Comparable(key)) return nullptr;
    const auto found = FFirst.find(KeyBits(key));
    return found == FFirst.end() ? nullptr : FItems[found->second].second.get();
}

// FFirst holds indexes into FItems, so both must be emptied together.
void TVOVAssocList::Clear() {
    FItems.clear();
    FFirst.clear();
}
