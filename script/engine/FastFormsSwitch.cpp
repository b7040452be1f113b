/*
 * Reads the environment at the first call and keeps that answer for later ones.
 */
#include "script/engine/FastFormsSwitch.h"

#include <cstdlib>
#include <string_view>

bool FastFormsByDefault() {
    static const bool on = [] {
        const char* const value = std::getenv("TESS_FAST_FORMS");
        // A string_view must not be built from null.
        const std::string_view chosen = value ? value : "";
        return chosen != "off" && chosen != "0";
    }();
    return on;
}
