/*
 * Gives script dates their zone: the installed one, else a shared system zone. An installed zone
 * is not owned here and must outlive its use.
 */
#include "script/lib/javascript/DateZone.h"

#include <cmath>

#include "script/engine/EngineDates.h"

namespace {

class TSystemDateZone : public TDateZone {
public:
    // The difference is in hours, so 5.5 gives 330; rounding keeps an inexact fraction from losing
    // a minute.
    int MinutesAhead() override { return static_cast<int>(std::lround(GetGMTDifference() * 60)); }
};

TDateZone* Installed = nullptr;

}  // namespace

TDateZone& DateZone() {
    static TSystemDateZone system;
    return Installed ? *Installed : system;
}

TDateZone* SetDateZone(TDateZone* zone) {
    TDateZone* previous = Installed;
    Installed = zone;
    return previous;
}
