#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "script/lib/bindings/testkit/BindingTestKit.h"

// dezA programs that name the classes and contnrs namespaces, with what each prints.
namespace classtest {

struct TCase {
    const char* Text;
    const char* Printed;
};

inline std::string RunScript(const std::string& text, std::map<std::string, TObject*> objects = {}) {
    return bindingtest::RunDezA("using classes;\n" + text, std::move(objects));
}

inline void ExpectPrinted(std::initializer_list<TCase> cases) {
    for (const TCase& c : cases) EXPECT_EQ(RunScript(c.Text), c.Printed) << c.Text;
}

}  // namespace classtest
