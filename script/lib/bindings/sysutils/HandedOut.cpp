/*
 * Records by kind the addresses handed to scripts, so that TakeBack turns a number into a pointer
 * only when HandOut recorded it under that same kind, and erases the entry as it does; one lock
 * guards the set.
 */
#include "script/lib/bindings/sysutils/HandedOut.h"

#include <mutex>
#include <set>
#include <utility>

#include "framework/core/InvalidPointer.h"

namespace sysutils_rows {

namespace {

std::mutex Lock;
std::set<std::pair<THandedOutKind, std::int64_t>> Out;

std::int64_t Number(const void* address) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(address)); }

}  // namespace

void HandOut(THandedOutKind kind, const void* address) {
    if (!address) return;
    std::lock_guard<std::mutex> hold(Lock);
    // Recording the same pair twice keeps one entry, so a single TakeBack clears it.
    Out.insert({kind, Number(address)});
}

void* TakeBack(THandedOutKind kind, std::int64_t address) {
    if (address == 0) return nullptr;
    std::lock_guard<std::mutex> hold(Lock);
    if (Out.erase({kind, address}) == 0) throw EInvalidPointer();
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(address));
}

}  // namespace sysutils_rows
