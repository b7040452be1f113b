#pragma once
#include <string>
#include <vector>

// Checks of the twelve binding units against each other and against the units' table, on the
// definition list as start-up left it.
namespace bindingtest {

// What one unit registers, by kind, counted as registrations: a class or a type registered twice
// in the unit counts once; methods include wrapper methods, routines wrapper routines, constants
// 64-bit and top-level ones.
struct TUnitCounts {
    int Classes = 0, Methods = 0, Shims = 0, Properties = 0, Routines = 0, Constants = 0, Variables = 0, Types = 0;
    bool operator==(const TUnitCounts&) const = default;
};
std::string Describe(const TUnitCounts& counts);

struct TUnitRow {
    const char* Namespace;
    TUnitCounts Counts;
};
// The table's twelve rows in start-up order.
const std::vector<TUnitRow>& UnitTable();

// The unit of that namespace that this build has, counted from its registrations; all zero for an
// empty slot.
TUnitCounts CountRegistrations(const std::string& namespaceName);

// One line per unit whose registrations or definitions do not match its row: an empty slot as
// "<unit>: not built", a unit whose counts differ as "<unit>: <counts> against <row>", and a class
// or type the unit registers but the definition list lacks. `units` names the units to check.
std::vector<std::string> UnitsOffTheirRows(const std::vector<std::string>& units);

// Of the ancestors no unit registers (TActionLink, TCustomImageList, TInterfacedObject,
// TCustomStaticText, TToolWindow), those missing at the top level, with where they stand instead.
std::vector<std::string> AncestorsNotAtTopLevel();

// Every binding unit initialised again and then finalised: what the definition list gained or
// lost, one line each (the definition count and the names of namespaces' members).
std::vector<std::string> ChangesOfASecondStart();

// Type names the engine took as object references because no unit had registered them when a
// heading named them, and which a unit registers as a class later: each as the class's name.
std::vector<std::string> ClassesNamedBeforeTheirUnit();

// Classes a unit registers under its namespace but which stand at the top level because an
// earlier unit (or the engine) met them as an ancestor first: "<unit>.<class>".
std::vector<std::string> ClassesLeftAtTopLevel();

// Top-level constants that the units register more than once with different values (enumeration
// value names of different units, the units' own top-level constants), in start-up order:
// "<name>: <unit> <value>, <unit> <value>"; the last value is the one that holds.
std::vector<std::string> TopLevelConstantsRegisteredDifferently();

}  // namespace bindingtest
