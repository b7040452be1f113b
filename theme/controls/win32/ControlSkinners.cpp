/*
 * Keeps a table, indexed by kind, of how skinners are made and attached; a later registration
 * replaces an earlier one.
 */
#include "theme/controls/win32/ControlSkinners.h"

#include <array>

namespace {
// Relies on skSizer being the last kind: one declared after it would index past the array.
constexpr std::size_t KindCount = static_cast<std::size_t>(TSkinnerKind::skSizer) + 1;

std::array<TControlSkinnerClass, KindCount>& Classes() {
    static std::array<TControlSkinnerClass, KindCount> classes{};
    return classes;
}
}  // namespace

void RegisterControlSkinner(TSkinnerKind kind, TControlSkinnerClass skinnerClass) {
    if (kind != TSkinnerKind::skNone) Classes()[static_cast<std::size_t>(kind)] = skinnerClass;
}

TControlSkinnerClass ControlSkinnerClass(TSkinnerKind kind) { return Classes()[static_cast<std::size_t>(kind)]; }
