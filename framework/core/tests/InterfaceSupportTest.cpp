/*
 * Checks that Supports finds interfaces from an object or an interface pointer, adds a reference
 * on success and clears the result on failure.
 */
#include <gtest/gtest.h>

#include "framework/core/InterfaceList.h"
#include "framework/core/InterfaceSupport.h"
#include "framework/core/StringList.h"

namespace {

TEST(InterfaceSupport, AnInstanceGivesItsInterfacesWithAReferenceOfTheirOwn) {
    auto* list = new TInterfaceList;
    IInterface* held = list;
    // The new list starts without references, so this makes the test its first holder and the
    // successful Supports call the second.
    held->AddRef();
    IInterface* intf = nullptr;
    EXPECT_TRUE(Supports(held, IID_IInterface, intf));
    EXPECT_EQ(IntfRefCount(held), 2);
    EXPECT_FALSE(Supports(static_cast<TObject*>(list), TGUID{1, 2, 3, {}}, intf));
    EXPECT_EQ(intf, nullptr);  // what it held was released
    EXPECT_EQ(IntfRefCount(held), 1);
    EXPECT_TRUE(Supports(static_cast<TObject*>(list), IID_IInterface, intf));
    intf->Release();
    intf = nullptr;
    TStringList plain;
    EXPECT_FALSE(Supports(&plain, IID_IInterface, intf));
    EXPECT_FALSE(Supports(static_cast<IInterface*>(nullptr), IID_IInterface, intf));
    held->Release();  // the last reference frees the list
}

}  // namespace
