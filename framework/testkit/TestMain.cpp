// The main program of every test program that makes no windows.
#include <gtest/gtest.h>

#include "framework/testkit/OwnTempFolder.h"

int main(int argc, char** argv) {
    const testkit::OwnTempFolder temp;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
