/*
 * Supplies the parser factory, class record and known leading rows that the vezAderAzarir tests
 * compile and compare with.
 */
#include "script/lang/tests/VezAderAzarirFixture.h"

#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"

std::unique_ptr<TVOVParser> MakeVezAderAzarirParser() { return std::make_unique<TVezAderAzarirParser>(); }

void WithArrayClass(TVOVParser&, TRecordingScripter& scripter) {
    TRecordingScripter::ClassRecord record;
    record.ClassID = -7;
    record.Name = "Array";
    record.Kind = ckClass;
    scripter.Classes.push_back(record);
}

const char* const kGlobalObjects =
    "EVAL WITH(0, 0, Function)\n"
    "CREATE OBJECT(Function, 0, $$2)\n"
    "CREATE REF($$2, 0, Function)\n"
    "CALL(Function, 0, Function)\n"
    ":=($$2, Function, $$2)\n";

std::string AfterGlobalObjects(const std::string& body) {
    const std::string prefix = kGlobalObjects;
    // A body shorter than the prefix also compares unequal, so substr below runs only when the
    // whole prefix is there.
    if (body.compare(0, prefix.size(), prefix) != 0) return "global objects missing:\n" + body;
    return body.substr(prefix.size());
}
