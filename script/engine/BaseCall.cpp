/*
 * Carries out a call of a native routine from a plan of argument slots. Call picks the self
 * pointer and has the plan made; CallWithPlan then turns each slot into a 64-bit word, runs the
 * code and moves the result into the last entry of the parameter addresses. The words, the
 * by-value copies and the result slot live in one storage object on the stack of CallWithPlan. It
 * has to outlive both the native call and the storing of the result, since words may point into it
 * and the result may be read from it.
 */
#include "script/engine/BaseCall.h"

#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "framework/base/Exception.h"
#include "framework/core/Extended.h"
#include "framework/core/Format.h"
#include "script/engine/EngineBits.h"
#include "script/engine/NativeCallExecutor.h"
#include "script/engine/NativeDynamicArray.h"
#include "script/engine/NativeStrings.h"
#include "script/engine/TypeTables.h"

namespace {

// 8-byte aligned zero-filled storage for caller-made copies and the result slot.
using TBlock = std::unique_ptr<std::uint64_t[]>;
// Rounds up to whole words and adds a spare one, so a size of 0 still gives a valid block: 0 bytes
// make 1 word, 8 make 2 and 9 make 3.
TBlock NewBlock(int bytes) { return std::make_unique<std::uint64_t[]>(static_cast<std::size_t>(bytes + 15) / 8); }

// The bytes above `size` stay zero, with no sign extension: a 2-byte -1 becomes 0xFFFF. Sizes over
// 8 are cut to the 8 bytes a word holds.
std::uint64_t LowBytes(const void* address, int size) {
    std::uint64_t word = 0;
    std::memcpy(&word, address, static_cast<std::size_t>(size > 8 ? 8 : size));
    return word;
}

std::uint64_t AddressWord(const void* address) { return reinterpret_cast<std::uintptr_t>(address); }

// The storage of the arguments of one call: the words in position order and what they point at.
// A usual call (a few dozen words, no aggregate copies, a result of at most a short string) takes
// nothing from the heap.
class TCallStorage {
public:
    explicit TCallStorage(const TVOVCallPlan& plan) {
        if (plan.Slots.size() > FInlineWords.size()) FHeapWords.resize(plan.Slots.size());
        if (plan.ResultSlotSize > static_cast<int>(sizeof FInlineResult)) FHeapResult = NewBlock(plan.ResultSlotSize);
    }
    TVOVNativeWord& Word(std::size_t i) { return FHeapWords.empty() ? FInlineWords[i] : FHeapWords[i]; }
    // `count` matters only for the inline array, which is longer than most plans need; the heap
    // vector was sized to the plan's slots exactly. Once used it is not empty, which is how Word
    // and Words agree on the place.
    std::span<const TVOVNativeWord> Words(std::size_t count) const {
        return FHeapWords.empty() ? std::span<const TVOVNativeWord>(FInlineWords.data(), count)
                                  : std::span<const TVOVNativeWord>(FHeapWords);
    }
    void* ResultSlot() { return FHeapResult ? static_cast<void*>(FHeapResult.get()) : static_cast<void*>(FInlineResult.data()); }
    // The returned address stays good until the storage goes: when FCopies grows it moves the
    // owning pointers, not the blocks.
    void* Copy(const void* from, int size) {
        FCopies.push_back(NewBlock(size));
        std::memcpy(FCopies.back().get(), from, static_cast<std::size_t>(size));
        return FCopies.back().get();
    }

private:
    std::array<TVOVNativeWord, kInlineNativeWords> FInlineWords{};
    std::vector<TVOVNativeWord> FHeapWords;
    std::array<std::uint64_t, (kShortStringSlotSize + 16) / 8> FInlineResult{};
    TBlock FHeapResult;
    std::vector<TBlock> FCopies;
};

void BuildWords(const TVOVCallPlan& plan, void* self, const std::vector<void*>& params, TCallStorage& storage) {
    for (std::size_t i = 0; i < plan.Slots.size(); ++i) {
        const TVOVCallSlot& slot = plan.Slots[i];
        TVOVNativeWord& word = storage.Word(i);
        word.Kind = slot.Kind;
        // A negative index marks a slot that takes nothing from the parameters. The sources that
        // read through `arg` need a real index; one past the end throws from at().
        const void* arg = slot.Arg >= 0 ? params.at(static_cast<std::size_t>(slot.Arg)) : nullptr;
        switch (slot.Source) {
        case TVOVSlotSource::Self: word.Bits = AddressWord(self); break;
        case TVOVSlotSource::ConstructorFlag: word.Bits = 1; break;
        case TVOVSlotSource::Value: word.Bits = LowBytes(arg, slot.Size); break;
        case TVOVSlotSource::Address: word.Bits = AddressWord(arg); break;
        case TVOVSlotSource::Copy:
            // The routine owns its copy and may change it; the script's value stays as it was.
            word.Bits = AddressWord(storage.Copy(arg, slot.Size));
            break;
        case TVOVSlotSource::ArrayData: word.Bits = AddressWord(*static_cast<void* const*>(arg)); break;
        // An open array travels as its data pointer and its highest index: a length of 3 gives 2,
        // and a length of 0 gives -1, a word with all bits set.
        case TVOVSlotSource::ArrayHigh: {
            const std::int64_t high = DynamicArrayLength(*static_cast<void* const*>(arg)) - 1;
            word.Bits = static_cast<std::uint64_t>(high);
            break;
        }
        // The ten bytes are narrowed to a double, and its bit pattern, not its numeric value, is
        // copied into the word.
        case TVOVSlotSource::ExtendedAsDouble: {
            std::array<std::uint8_t, 10> bytes;
            std::memcpy(bytes.data(), arg, bytes.size());
            const double value = ExtendedToDouble(bytes);
            std::memcpy(&word.Bits, &value, sizeof value);
            break;
        }
        case TVOVSlotSource::ResultAddress: word.Bits = AddressWord(storage.ResultSlot()); break;
        }
    }
}

// The size of a result of an ordinal, set or record type as it is stored into the cell.
int StoredSize(std::int32_t type, std::int32_t declaredSize) {
    if (type == typeRECORD) return declaredSize;
    // A declared size of 1 to 8 is used as it is; without one (0) the value counts as 4 bytes.
    if (type == typeSET || type == typeENUMERATION) return declaredSize > 0 && declaredSize <= 8 ? declaredSize : 4;
    return VOVTypes.GetSize(type);
}

template <class Char>
void MoveText(void* cell, const void* slot) {
    Char* text = nullptr;
    std::memcpy(&text, slot, sizeof text);
    Char* old = nullptr;
    std::memcpy(&old, cell, sizeof old);
    // The cell's former text is released before the pointer is overwritten, so the cell must hold
    // a valid text pointer or null on entry. The slot is not released afterwards, as its reference
    // has moved.
    ReleaseNativeText(old);
    std::memcpy(cell, &text, sizeof text);  // the slot's reference becomes the cell's
}

void StoreFromSlot(std::int32_t type, std::int32_t size, const void* slot, void* cell) {
    if (type == typeSTRING) {
        MoveText<char>(cell, slot);
    } else if (type == typeWIDESTRING) {
        MoveText<char16_t>(cell, slot);
    } else if (type == typeSHORTSTRING) {
        // Copies the length byte and the characters in use only: a text of 5 characters moves 6
        // bytes, and the rest of the cell keeps its old contents.
        std::memcpy(cell, slot, 1 + static_cast<std::size_t>(*static_cast<const std::uint8_t*>(slot)));
    } else if (type == typeVARIANT) {
        std::memcpy(cell, slot, 16);
    } else if (type == typeOLEVARIANT || type == typeVOID) {
        // nothing is stored
    } else {
        const int bytes = StoredSize(type, size);
        if (bytes > 0) {
            // Even a 1-byte result writes 4 bytes, so the cell needs room for at least that many.
            if (bytes < 4) std::memset(cell, 0, 4);
            std::memcpy(cell, slot, static_cast<std::size_t>(bytes));
        }
    }
}

void StoreResult(const TVOVCallPlan& plan, std::int32_t type, std::int32_t size, const TVOVNativeReturn& returned,
                 const void* slot, void* cell) {
    switch (plan.Result) {
    case TVOVResultSource::None: return;
    case TVOVResultSource::Slot: StoreFromSlot(type, size, slot, cell); return;
    case TVOVResultSource::Single: std::memcpy(cell, &returned.Float, 4); return;
    case TVOVResultSource::Double:
        // The routine hands back a double, which is widened to the ten-byte form the cell holds.
        if (type == typeEXTENDED) {
            double value = 0;
            std::memcpy(&value, &returned.Float, sizeof value);
            const auto bytes = DoubleToExtended(value);
            std::memcpy(cell, bytes.data(), bytes.size());
        } else {
            std::memcpy(cell, &returned.Float, 8);
        }
        return;
    case TVOVResultSource::Integer: {
        const int bytes = StoredSize(type, size);
        std::uint64_t value = returned.Integer;
        if ((type == typeENUMERATION || type == typeSET) && bytes == 1) {
            // AdjustEnum works on 32 bits; going back through the unsigned type keeps the upper
            // half of the word zero.
            auto low = static_cast<std::int32_t>(value);
            AdjustEnum(low);
            value = static_cast<std::uint32_t>(low);
        }
        if (bytes < 4) std::memset(cell, 0, 4);  // a 1- or 2-byte result reads right as 32 bits
        // The register holds 8 bytes, so a larger declared size must not read past `value`.
        std::memcpy(cell, &value, static_cast<std::size_t>(bytes > 8 ? 8 : bytes));
        return;
    }
    }
}

}  // namespace

namespace Base_call {

// `params`, `types` and `sizes` must not be empty, since their last entries describe the result,
// and they must match the arrays the plan was made from.
void CallWithPlan(const TVOVCallPlan& plan, void* address, void* self, const std::vector<void*>& params,
                  const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& sizes, bool indirect) {
    TCallStorage storage(plan);
    BuildWords(plan, self, params, storage);
    void* code = indirect ? *static_cast<void* const*>(address) : address;
    // A safecall routine returns its HRESULT in the integer register, whatever type its real
    // result has. A result written to the slot needs nothing from the floating-point register
    // either.
    const TVOVResultSource returns = plan.SafeCall || plan.Result == TVOVResultSource::Slot ? TVOVResultSource::Integer
                                                                                             : plan.Result;
    const TVOVNativeReturn returned = ExecuteNativeCall(code, storage.Words(plan.Slots.size()), returns);
    if (plan.SafeCall) {
        // Only the low 32 bits count, read as signed: 0x80004005 is negative and raises, while 0
        // and 1 pass. The check comes before the result is stored, so a failed call leaves the
        // result cell untouched.
        const auto hresult = static_cast<std::int32_t>(returned.Integer);
        if (hresult < 0) throw Exception(Format("Safecall error %x", {hresult}));
    }
    const std::int32_t resultType = types.back();
    if (resultType == typeVOID) return;
    StoreResult(plan, resultType, sizes.back(), returned, storage.ResultSlot(), params.back());
}

void Call(void* address, void* classRef, void* instance, bool isConstructor, TVOVCallConv callConv,
          const std::vector<void*>& params, const std::vector<std::int32_t>& types,
          const std::vector<std::int32_t>& paramTypes, const std::vector<bool>& byRefs,
          const std::vector<std::int32_t>& sizes, bool indirect) {
    TVOVSelfKind selfKind = TVOVSelfKind::None;
    void* self = nullptr;
    // The order decides: a constructor gets the class even when an instance is given, otherwise an
    // instance wins over a class, and with neither the routine is called without a self argument.
    if (isConstructor) {
        selfKind = TVOVSelfKind::Constructor;
        self = classRef;
    } else if (instance != nullptr) {
        selfKind = TVOVSelfKind::Self;
        self = instance;
    } else if (classRef != nullptr) {
        selfKind = TVOVSelfKind::Self;
        self = classRef;
    }
    if (params.size() != types.size()) throw Exception("Native call arrays do not match");
    const TVOVCallPlan plan = PlanNativeCall(selfKind, callConv, types, paramTypes, byRefs, sizes);
    CallWithPlan(plan, address, self, params, types, sizes, indirect);
}

}  // namespace Base_call
