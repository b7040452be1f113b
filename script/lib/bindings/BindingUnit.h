#pragma once
#include "script/lib/bindings/BindingTable.h"

// One binding unit: the table of one framework unit's registrations, registered once. Its
// initialisation counter makes a second initialisation register nothing; finalisation only
// counts back (registrations are never withdrawn), so the next initialisation after it registers
// again, into whatever definition list the engine has then.
class TBindingUnit {
public:
    constexpr TBindingUnit(const char* name, TBindingTable (*table)()) : Name(name), FTable(table) {}

    void Initialization();
    void Finalization();
    // What the unit registers, in order.
    TBindingTable Table() const { return FTable(); }

    const char* const Name;

private:
    TBindingTable (*FTable)();
    int FInitCount = 0;
};
