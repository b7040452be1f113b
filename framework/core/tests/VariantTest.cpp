/*
 * Checks the reference counting, layout and conversion rules of Variant, then the array functions
 * built on it, then the reference counts of interfaced objects. Ownership is observed from
 * outside: a text's RefCount and the Count of a stub interface are read while copies live in inner
 * scopes and again after those scopes end. The expected numbers therefore depend on where each
 * Variant is destroyed, so moving a declaration in or out of a block changes them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/core/Variant.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantConvert.h"
#include "framework/core/VariantErrors.h"

namespace {

// Count starts at 1 for the test's own hold, and Release never deletes, so an instance can live on
// the stack and its count can still be read after the last Variant lets go.
class TCountedInterface : public IInterface {
public:
    std::int32_t QueryInterface(const TGUID&, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE_CODE;
    }
    std::uint32_t AddRef() override { return ++Count; }
    std::uint32_t Release() override { return --Count; }
    std::uint32_t Count = 1;
};

TEST(Variant, HasThePlatformLayout) {
    Variant v(0x12345678);
    EXPECT_EQ(sizeof(Variant), 16u);
    EXPECT_EQ(offsetof(Variant, VType), 0u);
    unsigned char bytes[16];
    std::memcpy(bytes, static_cast<const void*>(&v), 16);
    // The type code's low byte comes first and the payload starts at byte 8. The integer is stored
    // low byte first, so 0x12345678 puts 0x78 at byte 8 and 0x12 at byte 11.
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[8], 0x78);
    EXPECT_EQ(bytes[11], 0x12);
    Variant d(1.5);
    double payload;
    std::memcpy(&payload, reinterpret_cast<const unsigned char*>(&d) + 8, 8);
    EXPECT_EQ(payload, 1.5);
}

TEST(Variant, CopiesShareTextsReferenceInterfacesAndDuplicateArrays) {
    Variant text("abc");
    {
        Variant copy = text;
        EXPECT_EQ(copy.VString, text.VString);
        // Both variants point at one text block, so the count is 2 until the inner scope destroys
        // the copy.
        EXPECT_EQ(text.VString->RefCount.load(), 2);
    }
    EXPECT_EQ(text.VString->RefCount.load(), 1);

    TCountedInterface unknown;
    {
        Variant held = Variant::Interface(varUnknown, &unknown);
        Variant copy = held;
        // One from the start, one taken by held and one by copy make 3. Both are given back at the
        // end of the scope.
        EXPECT_EQ(unknown.Count, 3u);
    }
    EXPECT_EQ(unknown.Count, 1u);

    const std::int32_t bounds[] = {0, 1};
    Variant array = VarArrayCreate(bounds);
    Variant copy = array;
    const std::int32_t first[] = {0};
    VarArrayPut(copy, first, 5);
    // The put went into the copy's own body, so element 0 of the source is still empty while the
    // copy reads 5.
    EXPECT_EQ(VarArrayGet(array, first).VType, varEmpty);
    EXPECT_EQ(VarArrayGet(copy, first).VInteger, 5);
}

// An element whose copy fails stands for any failure while an array's body is duplicated.
class TUncopyableInterface : public TCountedInterface {
public:
    std::uint32_t AddRef() override { throw std::bad_alloc(); }
};

TEST(Variant, AnArrayCopyThatFailsLeavesTheSourceWhole) {
    const std::int32_t bounds[] = {0, 1};
    Variant array = VarArrayCreate(bounds);
    TUncopyableInterface element;
    const std::int32_t second[] = {1};
    VarArrayFlat(array, 1).VType = varUnknown;  // taken without a reference: AddRef would throw
    VarArrayFlat(array, 1).VUnknown = &element;
    Variant copy(7);
    // The assignment has to duplicate the body before it touches either side. Element 1 throws
    // during that duplication, and the next two checks show that neither the target nor the source
    // changed.
    EXPECT_THROW(copy = array, std::bad_alloc);
    EXPECT_EQ(copy.VInteger, 7) << "a failed copy leaves the target as it was";
    EXPECT_EQ(VarArrayGet(array, second).VUnknown, &element) << "and the source's body in place";
    // No reference was taken for this element, so it is blanked before the array is destroyed.
    // Otherwise the array would release a reference it never held.
    VarArrayFlat(array, 1).VType = varEmpty;
}

TEST(Variant, ScriptCodesAreCarriedUntouched) {
    int target = 0;
    for (TVarType code : {varScriptObject, varAlias}) {
        // The payload is the address of a plain int. Copying or clearing it as if it were a
        // counted object would call through memory that has no method table.
        Variant v = Variant::Typed(code, reinterpret_cast<std::uintptr_t>(&target));
        Variant copy = v;
        EXPECT_EQ(copy.VPointer, &target);
        copy.Clear();
        EXPECT_EQ(copy.VType, varEmpty);
    }
}

// Replacing a value, by copy or by move, releases what the old one held and takes what the new one
// holds, whichever of the two owns something; a value assigned to itself keeps what it holds.
TEST(Variant, AssignmentsReleaseWhatTheyReplaceAndTakeWhatTheyCopy) {
    TCountedInterface unknown;
    const Variant text("abc");
    const Variant held = Variant::Interface(varUnknown, &unknown);
    const std::int32_t bounds[] = {0, 1};
    const Variant values[] = {Variant(7), Variant(2.5), Variant(true), Variant(), text, held, VarArrayCreate(bounds),
                              Variant::Typed(varScriptObject, 0)};
    // The table holds one more reference of each.
    const auto texts = [&] { return text.VString->RefCount.load(); };
    // The baseline is 2 for the text (text and its table entry) and 3 for the interface (the
    // starting 1, held and its table entry). The loops compare against these numbers.
    ASSERT_EQ(texts(), 2);
    ASSERT_EQ(unknown.Count, 3u);
    for (const Variant& before : values) {
        for (const Variant& after : values) {
            {
                // Each of the 8 by 8 pairs starts from a fresh v, so what v held before must be
                // gone by the time the counts are read: a text replaced by a number leaves 2, a
                // number replaced by a text gives 3.
                Variant v = before;
                v = after;
                EXPECT_EQ(v.VType, after.VType);
                EXPECT_EQ(texts(), after.VType == varString ? 3 : 2);
                EXPECT_EQ(unknown.Count, after.VType == varUnknown ? 4u : 3u);
            }
            {
                Variant v = before;
                Variant source = after;
                v = std::move(source);
                EXPECT_EQ(v.VType, after.VType);
                // A moved-from variant is left empty, so destroying source releases nothing and
                // the reference now belongs to v alone.
                EXPECT_EQ(source.VType, varEmpty);
            }
            // With v and source destroyed, only the baseline references may remain. A higher count
            // means a leak, a lower one a double release.
            EXPECT_EQ(texts(), 2) << before.VType << " -> " << after.VType;
            EXPECT_EQ(unknown.Count, 3u) << before.VType << " -> " << after.VType;
        }
        Variant v = before;
        const Variant& same = v;
        v = same;
        EXPECT_EQ(v.VType, before.VType);
        // v holds one reference beside the two of the baseline, so 3 shows that self-assignment
        // neither lost nor added one.
        EXPECT_EQ(texts(), before.VType == varString ? 3 : 2);
    }
}

TEST(Variant, RawCopyTakesNoReference) {
    Variant text("abc");
    Variant raw;
    Variant::RawCopy(raw, text);
    // Two variants now point at the text but only one reference is counted, so just one of them
    // may release it.
    EXPECT_EQ(text.VString->RefCount.load(), 1);
    raw.VType = varEmpty;  // give the borrowed bytes back without releasing them
}

TEST(Variant, ByReferenceReadsTheHostVariable) {
    std::int32_t host = 41;
    Variant ref = Variant::ByRef(varInteger, &host);
    // Changed after the reference was made: reading 42 rather than 41 shows that the variant keeps
    // the address, so the host variable must outlive it.
    host = 42;
    EXPECT_TRUE(ref.IsByRef());
    EXPECT_EQ(VarToInteger(ref), 42);
    std::string hostText = "x";
    EXPECT_EQ(VarToText(Variant::ByRef(varString, &hostText)), "x");
    Variant hostVariant(2.5);
    EXPECT_EQ(VarToDouble(Variant::ByRef(varVariant, &hostVariant)), 2.5);
}

TEST(VariantArray, OneAndSeveralDimensions) {
    // Bounds come as low and high pairs, one pair for each dimension: 0..1 and 0..2 give 2 * 3 = 6
    // elements.
    const std::int32_t bounds[] = {0, 1, 0, 2};
    Variant array = VarArrayCreate(bounds);
    EXPECT_EQ(VarArrayDimCount(array), 2);
    EXPECT_EQ(VarArrayHighBound(array, 2), 2);
    EXPECT_EQ(VarArrayElementCount(array), 6);
    const std::int32_t at[] = {1, 2};
    VarArrayPut(array, at, "last");
    // Index {1, 2} lies at 1 + 2 * 2 = 5, the last place.
    EXPECT_EQ(VarArrayFlat(array, 5).Text(), "last");  // the first index runs fastest
    const std::int32_t second[] = {1, 0};
    VarArrayPut(array, second, 9);
    // Index {1, 0} lies at 1 + 0 * 2 = 1.
    EXPECT_EQ(VarArrayFlat(array, 1).VInteger, 9);

    // Each pair breaks one bound only: 2 is above the first high bound, 3 above the second, and -1
    // below the first low bound.
    const std::int32_t outside[][2] = {{2, 0}, {0, 3}, {-1, 0}};
    for (const auto& index : outside) EXPECT_THROW(VarArrayGet(array, index), EVariantBadIndexError);
    const std::int32_t oneIndex[] = {0};
    // One index for two dimensions counts as a bad index, while indexing a value that is no array
    // is an invalid operation.
    EXPECT_THROW(VarArrayGet(array, oneIndex), EVariantBadIndexError);
    EXPECT_THROW(VarArrayGet(Variant(1), oneIndex), EVariantInvalidOpError);

    const std::int32_t shifted[] = {5, 7};
    Variant low = VarArrayCreate(shifted);
    EXPECT_EQ(VarArrayLowBound(low, 1), 5);
    const std::int32_t six[] = {6};
    VarArrayPut(low, six, 1);
    // With bounds 5..7, index 6 is at flat place 6 - 5 = 1: the flat position counts from zero
    // whatever the low bound is.
    EXPECT_EQ(VarArrayFlat(low, 1).VInteger, 1);
}

}  // namespace

namespace {

class TSampleInterfaced : public TInterfacedObject {};

TEST(Interface, TheBaseAnswersTheImplementingObjectAndCountsReferences) {
    const std::size_t live = LiveObjectCount();
    auto* object = new TSampleInterfaced;
    IInterface* intf = object;
    // A new object starts with no references, so this first AddRef brings the count to 1, and the
    // Release at the end takes it to zero.
    intf->AddRef();
    EXPECT_EQ(reinterpret_cast<void*>(intf), static_cast<void*>(static_cast<IInterface*>(object)));
    EXPECT_EQ(GetImplementorOfInterface(intf), static_cast<TObject*>(object));
    EXPECT_EQ(GetImplementorOfInterface(nullptr), nullptr);
    EXPECT_EQ(IntfRefCount(intf), 1);
    void* other = nullptr;
    EXPECT_EQ(intf->QueryInterface(TGUID{1, 2, 3, {}}, &other), E_NOINTERFACE_CODE);
    EXPECT_EQ(other, nullptr);
    {
        Variant held = Variant::Interface(varUnknown, intf);
        EXPECT_EQ(IntfRefCount(intf), 2);
    }
    EXPECT_TRUE(IsEqualGUID(IID_ImplementingObject, IID_ImplementingObject));
    EXPECT_FALSE(IsEqualGUID(IID_ImplementingObject, IID_IInterface));
    intf->Release();  // the last reference frees the object
    EXPECT_EQ(LiveObjectCount(), live);
}

}  // namespace
