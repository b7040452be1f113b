/*
 * Checks the list of loaded libraries against a real test library and a name that cannot be
 * loaded. LoadDll first looks for a record under the name, ignoring the case of ASCII letters, and
 * adds one only when the loader succeeds. LoadDllRoutine goes through the same list and then looks
 * up the routine, turning either failure into a TZOVOrovuzFailure with an exact message. The last
 * test covers the shared DllList pointer, usable between InitDllList and FinishDllList.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/engine/DllList.h"
#include "script/engine/EngineFailure.h"

namespace {

// The test library's name as the loader is asked for it: beside the test program on Windows, a
// full path elsewhere.
const std::string kLibrary = TESS_TEST_LIBRARY;
const std::string kMissing = "tess-no-such-library.dll";

std::string AsciiUpper(std::string text) {
    // Changes only the bytes a to z, independent of the locale; path separators and digits stay as
    // they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

TEST(DllList, LoadsALibraryOnceUnderEitherCase) {
    TVovDllList list;
    TVovDllRec* first = list.LoadDll(kLibrary);
    ASSERT_NE(first, nullptr) << kLibrary;
    // Where file names are case-sensitive, this name works only because the list is searched
    // before the loader is asked.
    EXPECT_EQ(list.LoadDll(AsciiUpper(kLibrary)), first);
    EXPECT_EQ(list.FindDllByName(AsciiUpper(kLibrary)), first);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetRecord(0)->DllName, kLibrary) << "the name as first asked for";
    EXPECT_NE(first->Handle(), nullptr);

    using Add = int (*)(int, int);
    // The cast must match the routine's real signature, since nothing checks it at run time.
    auto add = reinterpret_cast<Add>(LoadDllRoutine(list, AsciiUpper(kLibrary), "TessTestLibraryAdd"));
    EXPECT_EQ(add(2, 3), 5);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(DllList, NamesCompareOnlyAsciiLettersWithoutCase) {
    TVovDllList list;
    ASSERT_NE(list.LoadDll(kLibrary), nullptr);
    EXPECT_EQ(list.FindDllByName(kLibrary + "x"), nullptr);
    std::string accented = kLibrary;
    // Flipping the high bit turns, for example, 'l' (0x6C) into 0xEC.
    accented.back() = static_cast<char>(accented.back() ^ 0x80);  // a byte outside A-Z compares exactly
    EXPECT_EQ(list.FindDllByName(accented), nullptr);
}

TEST(DllList, ANameWithoutItsExtensionIsARecordOfItsOwn) {
    const std::string suffix = ".dll";
    // The size test comes first, since the subtraction after it would wrap around for a name
    // shorter than the suffix.
    if (kLibrary.size() <= suffix.size() || kLibrary.compare(kLibrary.size() - suffix.size(), suffix.size(), suffix) != 0)
        GTEST_SKIP() << "the platform's loader adds no default extension";
    TVovDllList list;
    TVovDllRec* full = list.LoadDll(kLibrary);
    TVovDllRec* bare = list.LoadDll(kLibrary.substr(0, kLibrary.size() - suffix.size()));
    ASSERT_NE(full, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_NE(full, bare);
    // Records go by the name asked for, while the loader resolves both names to one module, hence
    // two records with equal handles.
    EXPECT_EQ(full->Handle(), bare->Handle());
    EXPECT_EQ(list.GetCount(), 2);  // each record releases its own load at the end
}

TEST(DllList, AMissingLibraryIsNeverKept) {
    TVovDllList list;
    EXPECT_EQ(list.LoadDll(kMissing), nullptr);
    // The second request must fail like the first, without finding a record left behind by it.
    EXPECT_EQ(list.LoadDll(kMissing), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(DllList, FailuresNameTheLibraryAndTheRoutine) {
    TVovDllList list;
    // The messages are compared whole, including the space that ends the one for a library that
    // cannot be loaded.
    const struct {
        std::string Library, Routine, Message;
    } cases[] = {
        {kMissing, "Anything", "Cannot load dll " + kMissing + " "},
        {kLibrary, "TessNoSuchRoutine", "Function TessNoSuchRoutine not found in dll " + kLibrary},
    };
    for (const auto& c : cases) {
        try {
            LoadDllRoutine(list, c.Library, c.Routine);
            ADD_FAILURE() << c.Message;
        } catch (const TZOVOrovuzFailure& failure) {
            EXPECT_EQ(std::string(failure.Message()), c.Message);
        }
    }
}

TEST(DllList, TheProcessListIsMadeAndFreedByTheEngineUnit) {
    InitDllList();
    ASSERT_NE(DllList, nullptr);
    EXPECT_NE(DllList->LoadDll(kLibrary), nullptr);
    FinishDllList();
    EXPECT_EQ(DllList, nullptr);
}

}  // namespace
