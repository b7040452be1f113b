#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/lang/testkit/LanguageHost.h"

// Probes of what the compiled forms must leave as the plain rows do: where a recursion runs out
// of stack, and how often the per-row event is raised.

// What `program` prints with its word DEPTH replaced by `depth`.
std::string RunAtDepth(const std::string& program, int depth, bool fastForms);

// The first depth below 1024 at which the plain rows fail `program`, which prints the depth it
// was given where it succeeds; 1024 when none does.
int FirstFailingDepth(const std::string& program);

// How many times the per-row event is raised while `text` runs in a host form, and the form's log.
int RowEventCount(const std::string& text, bool fastForms, std::vector<std::string>& log);

// Expects the per-row event raised as often with fast forms as without, more than `fewest` times,
// and `text` to print `printed` both ways.
void ExpectEveryRowSeen(const std::string& text, const std::string& printed, int fewest);

// Sets a breakpoint at `line` of the module "main", runs on to it and expects the run paused there
// with the dezA variable `name` holding the integer `value`.
void RunToBreakpoint(TLanguageHost& host, int line, const char* name, int value);

// A program that prints the same with the compiled forms as without them, run both ways.
class CompiledFormProgramsTest : public ::testing::TestWithParam<TLanguageProgram> {
protected:
    TScriptUnitScope Unit;
};
