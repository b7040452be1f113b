/*
 * Implements the script's Array on top of an engine array, FArray, which holds the elements.
 * Script calls arrive as method bodies: CalledArray finds the object, and the method then works on
 * the cells directly or takes a copy with Items, changes it and stores it back with SetItems.
 * Member names unknown to the class reach ReadArrayMember and WriteArrayMember, where a name of
 * digits is an element and "length" is the count. GetProperty and ReadsUnknownMemberItself answer
 * such reads by a shorter way, provided ReadArrayMember is the reader in use, so the two ways must
 * be changed together.
 */
#include "script/lib/javascript/VezAderAzarirArray.h"

#include <algorithm>
#include <array>

#include "framework/core/Conversions.h"
#include "framework/core/Format.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/MethodBody.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptComparisons.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/lib/javascript/VezAderAzarirCalls.h"
#include "script/lib/javascript/VezAderAzarirReaders.h"
#include "script/lib/javascript/VezAderAzarirSlices.h"

// Starts with one dimension of length 0. The engine array is not told its scripter when it is
// made, so the body hands it over.
TVEZAderAzarirArrayObject::TVEZAderAzarirArrayObject(TVOVClassRec* classRec)
    : TVEZAderAzarirObject(classRec), FArray(std::make_unique<TVOVArray>(std::array<std::int32_t, 1>{0}, 0)) {
    FArray->Scripter = &classRec->Scripter();
}

TVEZAderAzarirArrayObject::~TVEZAderAzarirArrayObject() = default;

// An empty element adds no text but keeps its comma, so 1, empty, 3 gives "1,,3".
std::string TVEZAderAzarirArrayObject::ToString() {
    std::string text;
    const std::int32_t n = GetLength();
    for (std::int32_t i = 0; i < n; ++i) {
        if (i > 0) text += ',';
        const Variant item = GetItem(i);
        if (item.Type() != varEmpty) text += _ToStr(*Scripter(), item);
    }
    return text;
}

Variant TVEZAderAzarirArrayObject::DefaultValue() const {
    return Variant(const_cast<TVEZAderAzarirArrayObject*>(this)->ToString());
}

TObject* TVEZAderAzarirArrayObject::ExtraInstance() const { return FArray.get(); }

// The high bound serves as the count, not as the last index: at 3, the loops in this file read
// elements 0 to 2.
std::int32_t TVEZAderAzarirArrayObject::GetLength() const { return FArray->HighBound(1); }

// A negative length empties the array instead of failing.
void TVEZAderAzarirArrayObject::SetLength(std::int32_t n) { FArray->PutLength(std::max(n, 0)); }

// A negative index fails here, whereas GetItem answers it with an empty value. ArrayPush writes at
// the index equal to the length and relies on PutEx to make the array longer.
void TVEZAderAzarirArrayObject::PutItem(std::int32_t i, const Variant& value) {
    if (i < 0) throw TZOVOrovuzFailure("Index out of range");
    const std::array<std::int32_t, 1> index{i};
    FArray->PutEx(index, value);
}

Variant TVEZAderAzarirArrayObject::GetItem(std::int32_t i) {
    if (i < 0) return Variant();
    const std::array<std::int32_t, 1> index{i};
    return FArray->GetEx(index);
}

// The general way finds no slot, then no published member (none has a name of digits), then
// calls the catch-all reader on the name, which reads the element: the same element is read
// here, with the same failure for a number beyond range.
void TVEZAderAzarirArrayObject::GetProperty(std::int32_t nameIndex, int indexCount, Variant& result) {
    TVOVProperty* slot = SafeGet(nameIndex);
    TVOVClassEngine* engine = Scripter();
    // The short way is for plain reads with no slot under the name; the index tests keep names.Get
    // within the list. Whatever it does not answer goes on to GetFoundProperty with the slot
    // already looked up, so the search is not repeated.
    if (!slot && indexCount == 0 && engine && nameIndex > 0 && ReadsUnknownMembersBy(*this, &vezAderAzarir::ReadArrayMember)) {
        const TVOVNameList& names = engine->NameList();
        if (nameIndex < names.Count() && ReadsNumberedElement(names.Get(nameIndex), result)) return;
    }
    GetFoundProperty(slot, nameIndex, indexCount, result);
}

// False leaves the result untouched and means that the name was not answered here, be it an
// ordinary name, an indexed read or a class with another reader.
bool TVEZAderAzarirArrayObject::ReadsUnknownMemberItself(const std::string& name, int indexCount, Variant& result) {
    if (indexCount != 0 || !ReadsUnknownMembersBy(*this, &vezAderAzarir::ReadArrayMember)) return false;
    if (ReadsNumberedElement(name, result)) return true;
    if (name != "length") return false;
    result = Variant(GetLength());
    return true;
}

// As the element reader reads a name of digits: the element of that number, failing for a number
// beyond range.
bool TVEZAderAzarirArrayObject::ReadsNumberedElement(const std::string& name, Variant& result) {
    // Digits are read as a number, not compared as text, so "7" and "007" name the same element.
    if (name.empty() || !IsDigits(name)) return false;
    result = GetItem(StrToInt(name));
    return true;
}

// The list is a copy, which lets ArrayReverse, ArrayShift and ArrayUnshift write the array anew
// from it without reading cells they have already overwritten.
std::vector<Variant> TVEZAderAzarirArrayObject::Items() {
    std::vector<Variant> items;
    const std::int32_t n = GetLength();
    for (std::int32_t i = 0; i < n; ++i) items.push_back(GetItem(i));
    return items;
}

void TVEZAderAzarirArrayObject::SetItems(const std::vector<Variant>& items) {
    // Setting the length first drops what is left over: storing three items in an array of five
    // leaves three.
    SetLength(static_cast<std::int32_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) PutItem(static_cast<std::int32_t>(i), items[i]);
}

// The elements are the array's own untyped cells: each takes its item as the item stands.
void TVEZAderAzarirArrayObject::SetItems(std::vector<Variant>&& items) {
    // The cells must exist before GetPtr is asked for their addresses, so the length comes first.
    // The items are moved out, and the caller's vector holds nothing useful afterwards.
    SetLength(static_cast<std::int32_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::array<std::int32_t, 1> index{static_cast<std::int32_t>(i)};
        *static_cast<Variant*>(FArray->GetPtr(index)) = std::move(items[i]);
    }
}

namespace {

// The object is made directly, without running ConstructArray, so the run stage is set here by
// hand. It needs a class registered under the name "Array" and fails without one.
TVEZAderAzarirArrayObject* NewEmptyArray(TVOVClassEngine& engine) {
    TVOVClassRec* record = engine.ClassList().FindClassByName("Array");
    if (!record) throw TZOVOrovuzFailure("Class \"Array\" not found");
    auto* made = new TVEZAderAzarirArrayObject(record);
    made->RunStage = 1;
    return made;
}

}  // namespace

TVEZAderAzarirArrayObject* NewVezAderAzarirArray(TVOVClassEngine& engine, const std::vector<Variant>& items) {
    TVEZAderAzarirArrayObject* made = NewEmptyArray(engine);
    made->SetItems(items);
    return made;
}

TVEZAderAzarirArrayObject* NewVezAderAzarirArray(TVOVClassEngine& engine, std::vector<Variant>&& items) {
    TVEZAderAzarirArrayObject* made = NewEmptyArray(engine);
    made->SetItems(std::move(items));
    return made;
}

namespace vezAderAzarir {

namespace {

// The cast gives null both for a missing object and for one of another class, so both end in the
// same failure.
TVEZAderAzarirArrayObject& CalledArray(const TVOVMethodBody& body) {
    auto* self = dynamic_cast<TVEZAderAzarirArrayObject*>(body.GetSelf());
    if (!self) throw TZOVOrovuzFailure("Object is null");
    return *self;
}

// The elements an argument of concat contributes.
void AppendElements(const Variant& value, std::vector<Variant>& items) {
    // Arrays are opened one level deep: for an argument holding 1 and an inner array, the list
    // gains 1 and the inner array as a single item. An engine array is opened likewise, and any
    // other value is added whole.
    TZOVOrovuzObject* object = LiveScriptObject(value);
    if (auto* array = dynamic_cast<TVEZAderAzarirArrayObject*>(object)) {
        for (const Variant& item : array->Items()) items.push_back(item);
    } else if (auto* engineArray = object ? dynamic_cast<TVOVArray*>(object->LiveInstance()) : nullptr) {
        for (std::int32_t i = 0; i < engineArray->GetLength(); ++i) {
            const std::array<std::int32_t, 1> index{i};
            items.push_back(engineArray->Get(index));
        }
    } else {
        items.push_back(value);
    }
}

}  // namespace

void ReadArrayMember(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    Variant value;
    // Digits are tested before "length" and ordinary names, the same order as in WriteArrayMember,
    // so an element is read and written under the same name.
    if (!body.Name.empty() && IsDigits(body.Name)) {
        value = self.GetItem(StrToInt(body.Name));
        body.Result->SetAsVariant(value);
        if (value.Type() == varScriptObject) body.SelfCell = nullptr;
        return;
    }
    if (body.Name == "length") {
        body.Result->SetAsInteger(self.GetLength());
        return;
    }
    body.Result->SetAsVariant(self.GetProperty(CreateNameIndex(body.Name, *body.Scripter)));
}

void WriteArrayMember(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    // Without a value to store the call does nothing.
    if (body.ParamCount < 1) return;
    const Variant value = Argument(body, 0);
    if (!body.Name.empty() && IsDigits(body.Name)) {
        self.PutItem(StrToInt(body.Name), value);
        return;
    }
    // "length" stays no property of its own: the engine would read and write such a property
    // directly from then on, and the array's length would no longer follow its elements.
    if (body.Name == "length") return self.SetLength(VarToInteger(value));
    self.SetProperty(CreateNameIndex(body.Name, *body.Scripter), value);
}

void ConstructArray(TVOVMethodBody& body) {
    auto* made = ConstructCalled<TVEZAderAzarirArrayObject>(body, "Array");
    // A single argument is judged by its text, so both 5 and "5" make an array of length 5, while
    // "x" makes one element. Two or more arguments are always elements: 5, 6 gives two of them.
    if (body.ParamCount == 0) {
        made->SetLength(0);
    } else if (body.ParamCount == 1 && IsNumericString(ToString(Argument(body, 0)))) {
        made->SetLength(ToInteger(Argument(body, 0)));
    } else {
        std::vector<Variant> items;
        for (int i = 0; i < body.ParamCount; ++i) items.push_back(Argument(body, i));
        made->SetItems(items);
    }
}

void ArrayToString(TVOVMethodBody& body) { body.Result->SetAsString(CalledArray(body).ToString()); }

void ArrayConcat(TVOVMethodBody& body) {
    // Works on a copy, so the called array keeps its elements: 1 joined with an array of 2, 3 and
    // the value 4 gives a new array of 1, 2, 3, 4.
    std::vector<Variant> items = CalledArray(body).Items();
    for (int i = 0; i < body.ParamCount; ++i) AppendElements(Argument(body, i), items);
    GiveObject(body, *NewVezAderAzarirArray(*body.Scripter, items));
}

void ArrayJoin(TVOVMethodBody& body) {
    const std::string separator = body.ParamCount > 0 ? ToString(Argument(body, 0)) : ",";
    std::string text;
    bool first = true;
    // Unlike the array's own ToString, this converts empty elements as well instead of skipping
    // them.
    for (const Variant& item : CalledArray(body).Items()) {
        if (!first) text += separator;
        first = false;
        text += ToString(item);
    }
    body.Result->SetAsString(text);
}

void ArrayPop(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    const std::int32_t n = self.GetLength();
    // On an empty array the result is left unset. Otherwise the last element must be read before
    // the cut, which removes its cell.
    if (n == 0) return;
    body.Result->SetAsVariant(self.GetItem(n - 1));
    self.SetLength(n - 1);
}

void ArrayPush(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    // The length is asked again for each argument: pushing two values onto an array of length 2
    // fills indexes 2 and 3.
    for (int i = 0; i < body.ParamCount; ++i) self.PutItem(self.GetLength(), Argument(body, i));
}

void ArrayReverse(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    std::vector<Variant> items = self.Items();
    std::reverse(items.begin(), items.end());
    self.SetItems(items);
    // The result is the called array itself, changed in place, not a new one.
    GiveObject(body, self);
}

void ArrayShift(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    std::vector<Variant> items = self.Items();
    if (items.empty()) return;
    // The first element is copied out before the erase shifts the rest down: 1, 2, 3 returns 1 and
    // leaves 2, 3.
    body.Result->SetAsVariant(items.front());
    items.erase(items.begin());
    self.SetItems(items);
}

void ArraySlice(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    // A missing argument is passed as 0, and the parameter count goes along so that it can be told
    // from a 0 the script wrote.
    const TSliceBounds bounds =
        SliceBounds(self.GetLength(), body.ParamCount, body.ParamCount > 0 ? ToInteger(Argument(body, 0)) : 0,
                    body.ParamCount > 1 ? ToInteger(Argument(body, 1)) : 0);
    if (bounds.Count <= 0) return;
    std::vector<Variant> items;
    for (std::int32_t k = 0; k < bounds.Count; ++k) items.push_back(self.GetItem(bounds.Start + k));
    GiveObject(body, *NewVezAderAzarirArray(*body.Scripter, items));
}

void ArraySort(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    std::vector<Variant> items = self.Items();
    if (items.empty()) return;
    // The sort takes the last index, not the count, which is why an empty list has to return
    // earlier.
    SortVariants(items.data(), static_cast<int>(items.size()) - 1);
    self.SetItems(items);
    GiveObject(body, self);
}

void ArrayUnshift(TVOVMethodBody& body) {
    TVEZAderAzarirArrayObject& self = CalledArray(body);
    std::vector<Variant> items;
    // The arguments go in front in the order given: unshifting 1, 2 onto an array holding 3 gives
    // 1, 2, 3.
    for (int i = 0; i < body.ParamCount; ++i) items.push_back(Argument(body, i));
    for (const Variant& item : self.Items()) items.push_back(item);
    self.SetItems(items);
    GiveObject(body, self);
}

}  // namespace vezAderAzarir
