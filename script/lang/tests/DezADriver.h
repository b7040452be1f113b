#pragma once
#include <cstdint>
#include <string>

#include "script/lang/dezA/DezAParser.h"

class TRecordingScripter;

// Drives the dezA expressions without the statement level: a text of expressions, print lists
// and using lists, each followed by ";". CompileTestText compiles a text with it.
class TDezADriver : public TVOVCParser {
public:
    void Parse_Program() override;
    void Parse_StmtList() override;
};

// A global routine "Format" as the start-up definitions give it, so that format items compile.
std::int32_t AddFormatRoutine(TRecordingScripter& scripter);
