// The checks on the variable and user-function lists.
#include <gtest/gtest.h>

#include "CalcFixture.h"
#include "textlib/calculator/CalcErrors.h"

namespace {

class IdentChecksTest : public CalcFixture {
protected:
    // The message of the refusal, in UTF-8; "" when the lines were taken.
    template <typename Setter>
    std::string Refusal(Setter set) {
        try {
            set();
        } catch (const EInvalidIdentList& e) {
            return platform::AnsiToUtf8(e.Message());
        }
        return "";
    }
};

TEST_F(IdentChecksTest, VariablesRefuseBadNamesLinesWithoutValueAndTakenNames) {
    SetUserFuncNames({"f=1"});
    const std::string message = Refusal([&] {
        SetVariables({"a=1", "b c=2", "3=4", "x$=5", "novalue", "sin=1", "F=2", "ok=7", "1e999=1"});
    });
    EXPECT_EQ(message,
              "b c, 3, x$, 1e999 は\r\n無効な識別子です.\r\n\r\n"
              "識別子=数値 の形式でない行は除外します.\r\n\r\n"
              "sin は\r\n登録済み関数です.\r\n\r\n"
              "F は\r\nUserFuncNamesリストに定義済みです.");
    EXPECT_EQ(LinesOf(calc.Variables()), (std::vector<std::string>{"a=1", "ok=7"}));
}

TEST_F(IdentChecksTest, UserFunctionNamesRefuseBadNamesAddinsAndVariables) {
    SetVariables({"v=1"});
    const std::string message = Refusal([&] { SetUserFuncNames({"good", "bad.name=1", "MAX=2", "V", "two=1,2"}); });
    EXPECT_EQ(message,
              "bad.name は\r\n無効な識別子です.\r\n\r\n"
              "MAX は\r\n登録済み関数です.\r\n\r\n"
              "V は\r\nVariablesリストに定義済みです.");
    EXPECT_EQ(LinesOf(calc.UserFuncNames()), (std::vector<std::string>{"good", "two=1,2"}));
}

TEST_F(IdentChecksTest, JapaneseNamesAreIdentifiersAndLoadingRefusesSilently) {
    // ソ and 表 end in the byte of "\", which only a byte-wise check would take for the character.
    EXPECT_EQ(Refusal([&] { SetVariables({"\x83\x5c=1", "\x95\x5c=2"}); }), "");
    EXPECT_EQ(calc.Variables()->Count(), 2);

    calc.SetLoading(true);
    EXPECT_EQ(Refusal([&] { SetVariables({"a b=1", "c=2"}); }), "");
    EXPECT_EQ(LinesOf(calc.Variables()), (std::vector<std::string>{"c=2"}));
}

}  // namespace
