#pragma once
#include <string>

#include "framework/core/Variant.h"

class TVOVClassEngine;
class TVOVCode;
class TVOVParser;

// Seeds the parser's scopes with those of the running code: level 0, then for every routine the
// machine is inside (the outermost first) its class when it is a method, and the routine itself;
// the root namespace when no routine runs. The namespaces in use and the `with` objects follow.
void PushCallerScopes(TVOVClassEngine& engine, TVOVParser& parser);

// The statements of one language, parsed up to the end of the text.
using TVOVStatementsEntry = void (*)(TVOVParser& parser);

// Compiles `source` with the engine's own parser of its language onto the end of the running
// code, in the scope of the code that runs, and runs it on a nested run. The value is what the
// machine's last-result register holds afterwards (undefined when nothing set it). A text that
// does not parse runs nothing and gives undefined. What a text declares (a routine, a class, a
// variable) stays in the symbol table; a text that declares nothing leaves no entries behind. The
// rows go again unless the text declared a routine, whose body must stay callable. The machine's
// position and flags come back as they were, also when the run fails; an error of the run then
// reaches the enclosing run as a script error.
Variant RunSourceInEngine(TVOVClassEngine& engine, TVOVParser& parser, const std::string& source,
                          TVOVStatementsEntry statements);
