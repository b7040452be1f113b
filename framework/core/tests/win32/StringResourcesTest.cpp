#include <gtest/gtest.h>

#include "framework/core/StringResources.h"

namespace {

TEST(StringResources, TextsComeFromTheProgramsStringTable) {
    EXPECT_EQ(LoadStr(4100), "first text");
    EXPECT_EQ(LoadStr(4101), "\x93\xfa\x96\x7b\x8c\xea");  // back in the program's code page
    const TVarRec args[] = {TVarRec(2), TVarRec("three")};
    EXPECT_EQ(FmtLoadStr(4117, args), "2 of three");
    EXPECT_EQ(LoadStr(4102), "");  // in a block, not in the table
    EXPECT_EQ(LoadStr(9999), "");  // no such block
    EXPECT_EQ(LoadStr(-1), "");
}

}  // namespace
