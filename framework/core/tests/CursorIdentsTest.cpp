// Cursor numbers and their identifiers in both directions.
#include <gtest/gtest.h>

#include "framework/core/ConvertError.h"
#include "framework/core/CursorIdents.h"

namespace {

TEST(CursorIdents, NamesAndNumbersConvertBothWays) {
    EXPECT_EQ(CursorToString(crIBeam), "crIBeam");
    // Two identifiers share this number, and converting back gives crSizeAll.
    EXPECT_EQ(CursorToString(crSize), "crSizeAll");
    // A number without an identifier is written in decimal, and decimal text is read back as a
    // number.
    EXPECT_EQ(CursorToString(5), "5");
    EXPECT_EQ(StringToCursor("CRHANDPOINT"), crHandPoint);
    EXPECT_EQ(StringToCursor("-3"), crCross);
    EXPECT_THROW(StringToCursor("crNothing"), EConvertError);
    int count = 0;
    // Each identifier listed must survive the round trip, so a second name for the same number
    // cannot be among them.
    GetCursorValues([&](const std::string& ident) {
        TCursor cursor;
        EXPECT_TRUE(IdentToCursor(ident, cursor)) << ident;
        EXPECT_EQ(CursorToString(cursor), ident);
        ++count;
    });
    EXPECT_EQ(count, 22);
}

}  // namespace
