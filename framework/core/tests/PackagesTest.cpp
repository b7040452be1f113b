/*
 * Checks how packages are loaded, described, started and ended. The first test feeds in modules
 * that are not packages and expects refusals. The second, built on Windows only, takes one package
 * through load, initialise, finalise and unload, and follows its state through a counter that the
 * package exports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Packages.h"
#include "framework/platform/DynamicLibrary.h"

namespace {

TEST(Packages, ALibraryWithoutPackageInformationOrAModuleNotLoadedAsAPackageIsRefused) {
    EXPECT_THROW(LoadPackage(TESS_TEST_PLAIN_LIBRARY), EPackageError);
    EXPECT_THROW(LoadPackage("no-such-package-library"), EPackageError);
    // The 7 is arbitrary: it must survive the refused call, which shows that the argument is not
    // written when the module is turned down.
    int flags = 7;
    // A module only counts as a package once LoadPackage answered it: no other number is read.
    EXPECT_THROW(GetPackageInfo(reinterpret_cast<void*>(0x1234), nullptr, flags, nullptr), EPackageError);
    EXPECT_EQ(flags, 7);
    EXPECT_THROW(UnloadPackage(nullptr), EPackageError);
    EXPECT_THROW(InitializePackage(nullptr), EPackageError);
    EXPECT_EQ(GetPackageDescription(TESS_TEST_PLAIN_LIBRARY), "");
    EXPECT_THROW(GetPackageDescription("no-such-package-library"), EPackageError);
}

#ifdef _WIN32

// Flattens each call into one string, such as "contains TestMain 1", so that kind, name, flags and
// order are compared at once. param must be the vector given to GetPackageInfo.
void TellUnit(const std::string& name, TNameType nameType, std::uint8_t flags, void* param) {
    static_cast<std::vector<std::string>*>(param)->push_back(
        (nameType == TNameType::ntContainsUnit ? "contains " : "requires ") + name + " " + std::to_string(flags));
}

TEST(Packages, APackageStartsItsUnitsTellsOfThemAndEndsThem) {
    // A second load of the library of our own only to read the package's counter.
    platform::DynamicLibrary view;
    void* module = LoadPackage(TESS_TEST_PACKAGE);
    ASSERT_TRUE(view.Load(TESS_TEST_PACKAGE));
    const int* started = static_cast<const int*>(view.Symbol("PackageStarted"));
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(*started, 1);
    InitializePackage(module);
    EXPECT_EQ(*started, 1);  // once until it is finalised

    int flags = 0;
    std::vector<std::string> units;
    GetPackageInfo(module, &units, flags, &TellUnit);
    EXPECT_EQ(flags, 0x40000004);
    EXPECT_EQ(units, (std::vector<std::string>{"contains TestMain 1", "contains TestUtil 0", "requires BasePackage 0"}));
    EXPECT_EQ(GetPackageDescription(TESS_TEST_PACKAGE), "Units for the package tests");

    FinalizePackage(module);
    EXPECT_EQ(*started, 0);
    InitializePackage(module);
    EXPECT_EQ(*started, 1);
    // Unloading ends the started units itself, with no FinalizePackage before it. The test's own
    // load in view keeps the library mapped, so the counter can still be read afterwards.
    UnloadPackage(module);
    EXPECT_EQ(*started, 0);
    EXPECT_THROW(UnloadPackage(module), EPackageError);
}
#endif

}  // namespace
