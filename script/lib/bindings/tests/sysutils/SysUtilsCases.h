#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "script/lib/bindings/testkit/BindingTestKit.h"

// dezA programs that name the sysutils namespace, with what each prints.
namespace sysutilstest {

struct TCase {
    std::string Text;
    std::string Printed;
};

inline std::string RunScript(const std::string& text, std::map<std::string, TObject*> objects = {}) {
    return bindingtest::RunDezA("using sysutils;\n" + text, std::move(objects));
}

inline void ExpectPrinted(std::initializer_list<TCase> cases) {
    for (const TCase& c : cases) EXPECT_EQ(RunScript(c.Text), c.Printed) << c.Text;
}

}  // namespace sysutilstest
