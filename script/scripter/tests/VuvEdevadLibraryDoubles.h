#pragma once
#include <deque>
#include <string>

#include "framework/core/Variant.h"

// Doubles of the vuvEdevad run-time routines the programs of the tests call, registered in
// "vuvEdevadNamespace": write and writeln record their arguments as printed text, read and
// readln take values from a queue of input into their by-reference argument, Inc and Dec change
// theirs by one. Registrations stay until the engine unit is finished.
class TVuvEdevadLibraryDoubles {
public:
    TVuvEdevadLibraryDoubles();
    ~TVuvEdevadLibraryDoubles();
    TVuvEdevadLibraryDoubles(const TVuvEdevadLibraryDoubles&) = delete;
    TVuvEdevadLibraryDoubles& operator=(const TVuvEdevadLibraryDoubles&) = delete;

    std::string Printed;
    std::deque<Variant> Input;
};
