#pragma once
#include <cstdio>
#include <string>

#include "script/engine/MessageReporter.h"
#include "script/scripter/ScripterUnit.h"

// The engine unit started for the length of a benchmark. A benchmark has nobody to close a message
// box, so what the engine would show goes to standard error instead.
class TScriptBenchUnit {
public:
    TScriptBenchUnit() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
    }
    ~TScriptBenchUnit() {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    TScriptBenchUnit(const TScriptBenchUnit&) = delete;
    TScriptBenchUnit& operator=(const TScriptBenchUnit&) = delete;

private:
    class TStandardErrorReporter : public TVOVMessageReporter {
    public:
        void Show(const std::string& caption, const std::string& text, TVOVMessageIcon) override {
            std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        }
    };
    TStandardErrorReporter Reporter;
};
