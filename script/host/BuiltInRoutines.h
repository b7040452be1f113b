#pragma once

// Registers the wrapper-style routines every script of every language can call at the top level
// (array creation, type tests and conversions, object lifetime, timing and diagnostics), in
// their fixed order, as static routines of DefinitionList.
void RegisterBuiltInRoutines();
