/*
 * Gathers a line byte by byte up to its LF.
 */
#include "framework/platform/StandardInput.h"

namespace platform {

bool ReadStandardInputLine(std::string& line) {
    line.clear();
    bool any = false;
    char c = 0;
    while (ReadStandardInputByte(c)) {
        // A bare line end counts too, so an empty line answers true.
        any = true;
        if (c != '\n') {
            line += c;
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        break;
    }
    return any;
}

}  // namespace platform
