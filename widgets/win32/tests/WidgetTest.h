#pragma once
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "framework/ui/Application.h"
#include "framework/ui/Startup.h"
#include "widgets/host/WidgetHost.h"
#include "widgets/win32/WidgetsStartup.h"

// Every widget test starts with the framework and the widgets running and a host without a form.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const TStartupStep steps[] = {UserInterfaceStep, WidgetsStep};
        RunStartup(steps);
        Application->OnException.Clear();
        Application->SetHintPause(500);
    }
    void TearDown() override { PumpHost(20); }

    // Runs a script whose lines may end in " => expected"; each answer given an expectation
    // must equal it. "@name" in a command is replaced by the value set with Let.
    void Expect(const std::string& script) {
        std::istringstream in(script);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::string expected;
            const std::size_t arrow = line.find(" => ");
            const bool check = arrow != std::string::npos;
            if (check) {
                expected = line.substr(arrow + 4);
                line.erase(arrow);
            }
            line = Substitute(line);
            expected = Substitute(expected);
            const std::string answer = Host.Execute(line);
            if (check) EXPECT_EQ(answer, expected) << "line " << number << ": " << line;
            else EXPECT_EQ(answer.rfind("error", 0), std::string::npos) << "line " << number << ": " << line << " -> " << answer;
        }
    }
    void Let(const std::string& name, const std::string& value) { FLets.emplace_back("@" + name, value); }
    std::string Substitute(std::string text) const {
        for (const auto& [name, value] : FLets)
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name)) text.replace(at, name.size(), value);
        return text;
    }

    TWidgetHost Host;

private:
    std::vector<std::pair<std::string, std::string>> FLets;
};
