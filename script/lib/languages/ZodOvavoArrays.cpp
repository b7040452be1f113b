/*
 * Makes, splits, joins and filters script arrays while hiding that there are two kinds, variant
 * arrays and engine arrays. Routines that read take either kind through ArrayItems, which copies
 * the elements into a plain vector; routines that build collect such a vector and hand it on.
 * MakeArray chooses the kind by the running code's switch, whereas Filter follows the kind of
 * array it was given. Arguments come through the shared helpers, so a call that is too short fails
 * before it is worked on.
 */
#include "script/lib/languages/ZodOvavoArrays.h"

#include <array>
#include <cstdint>

#include "framework/core/VariantArray.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/Code.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/lib/languages/ZodOvavoCalls.h"

namespace zodovavolib {
namespace {

Variant OleArray(const std::vector<Variant>& items) {
    // Bounds come as a low and high pair, both inclusive; no items give 0 to -1.
    const std::int32_t bounds[] = {0, static_cast<std::int32_t>(items.size()) - 1};
    Variant array = VarArrayCreate(bounds);
    for (std::size_t i = 0; i < items.size(); ++i) VarArrayFlat(array, static_cast<std::int32_t>(i)) = items[i];
    return array;
}

Variant EngineArray(TVOVClassEngine& engine, const std::vector<Variant>& items) {
    // Unlike the variant array's pair, this holds only the highest index of the one dimension:
    // three items give 2, none give -1.
    const std::int32_t bounds[] = {static_cast<std::int32_t>(items.size()) - 1};
    const Variant array = NewScriptArray(engine, bounds);
    VariantToScriptObject(array)->RunStage = 1;
    // The elements belong to the script object behind the variant, so this reference is used only
    // while `array` is held here.
    TVOVArray& elements = *VovArrayOf(array);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::array<std::int32_t, 1> index{static_cast<std::int32_t>(i)};
        elements.Put(index, items[i]);
    }
    return array;
}

std::vector<Variant> Arguments(const TVOVMethodBody& body, int from) {
    std::vector<Variant> items;
    for (int i = from; i < body.ParamCount; ++i) items.push_back(body.GetParameter(i).GetAsVariant());
    return items;
}

}  // namespace

std::vector<std::string> SplitText(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each delimiter closes the piece before it, even an empty one: "a,,b" gives "a", "" and
        // "b".
        if (text[i] != delimiter) continue;
        pieces.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    // After a final delimiter `start` equals the size, so nothing is added: "a,b," gives two
    // pieces and "," alone gives one empty piece. The second test is what gives an empty text its
    // single piece.
    if (start < text.size() || text.empty()) pieces.emplace_back(text.substr(start));
    return pieces;
}

Variant MakeArray(TVOVClassEngine& engine, const std::vector<Variant>& items) {
    return engine.Code().VBArrays ? OleArray(items) : EngineArray(engine, items);
}

TVOVArray* EngineArrayOf(const Variant& v) {
    // The value is first tried as an engine array directly; failing that, the live script object
    // behind it is asked for its extra instance. The dynamic_cast turns an instance of another
    // class into null, which callers take as "no array".
    if (TVOVArray* array = VovArrayOf(v)) return array;
    const TZOVOrovuzObject* object = LiveScriptObject(v);
    return object ? dynamic_cast<TVOVArray*>(object->ExtraInstance()) : nullptr;
}

// Items are appended and the vector is not cleared, so callers pass an empty one. It stays
// untouched when the answer is false.
bool ArrayItems(const Variant& v, std::vector<Variant>& items) {
    if (IsVBArray(v)) {
        // The high bound is itself a valid index, hence <= here and < with the length below. One
        // index is given per element, so the array is expected to have one dimension.
        const std::int32_t high = VarArrayHighBound(v, 1);
        for (std::int32_t i = 0; i <= high; ++i) {
            const std::array<std::int32_t, 1> index{i};
            items.push_back(VarArrayGet(v, index));
        }
        return true;
    }
    TVOVArray* array = EngineArrayOf(v);
    if (!array) return false;
    for (std::int32_t i = 0; i < array->GetLength(); ++i) {
        const std::array<std::int32_t, 1> index{i};
        items.push_back(array->Get(index));
    }
    return true;
}

void Array(TVOVMethodBody& body) { SetValue(body, MakeArray(*body.Scripter, Arguments(body, 0))); }

void Filter(TVOVMethodBody& body) {
    const Variant a = Argument(body, 0);
    const std::string value = ToString(Argument(body, 1));
    // With two arguments matching items are kept; a third one decides this by the script's boolean
    // rules.
    bool include = body.ParamCount == 2;
    if (body.ParamCount == 3 || body.ParamCount == 4) {
        Variant b;
        ToBoolean(body.GetParameter(2).GetAsVariant(), b);
        include = b.VBoolean != 0;
    }
    std::vector<Variant> items;
    // For a value that is no array Result is left as it was.
    if (!ArrayItems(a, items)) return;
    std::vector<Variant> kept;
    for (const Variant& item : items) {
        const std::string text = ToString(item);
        // What is kept is the item's text, so a matching number 12 comes back as the string "12".
        // The search is by bytes and respects case.
        if (include && text.find(value) != std::string::npos) kept.emplace_back(text);
    }
    // The input's kind decides here, not the VBArrays switch, so a filtered array can stand
    // wherever the original did.
    SetValue(body, IsVBArray(a) ? OleArray(kept) : EngineArray(*body.Scripter, kept));
}

void Join(TVOVMethodBody& body) {
    const Variant a = Argument(body, 0);
    const std::string delimiter = body.ParamCount == 2 ? body.GetParameter(1).GetAsString() : " ";
    std::vector<Variant> items;
    // The answer is not needed: a value that is no array leaves `items` empty and gives the empty
    // text.
    ArrayItems(a, items);
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += delimiter;
        text += ToString(items[i]);
    }
    body.Result->SetAsString(text);
}

void Split(TVOVMethodBody& body) {
    const std::string text = Parameter(body, 0).GetAsString();
    const std::string delimiterText = body.ParamCount >= 2 ? body.GetParameter(1).GetAsString() : " ";
    // Only the first byte of the delimiter counts: "; " splits at ";" and leaves the space at the
    // head of the next piece. An empty delimiter falls back to a space.
    const char delimiter = delimiterText.empty() ? ' ' : delimiterText[0];
    std::vector<Variant> items;
    for (std::string& piece : SplitText(text, delimiter)) items.emplace_back(std::move(piece));
    SetValue(body, MakeArray(*body.Scripter, items));
}

void LBound(TVOVMethodBody& body) { body.Result->SetAsInteger(0); }

void UBound(TVOVMethodBody& body) {
    const Variant a = Argument(body, 0);
    // The dimension argument matters only for a variant array. An engine array answers with its
    // length less one, so three elements give 2.
    if (IsVBArray(a)) return body.Result->SetAsInteger(VarArrayHighBound(a, body.GetParameter(1).GetAsInteger()));
    if (TVOVArray* array = EngineArrayOf(a)) body.Result->SetAsInteger(array->GetLength() - 1);
}

}  // namespace zodovavolib
