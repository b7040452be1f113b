#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "framework/core/Variant.h"

// The platform's side of automation objects: starting servers and late-bound calls by name. The
// Win32 side makes the real COM calls; the POSIX side has no servers, so a script behaves there
// as on a machine where none is registered. Values cross as framework variants: a dispatch
// interface as a varDispatch value, an OLE string as varOleStr, a SAFEARRAY as a variant array.
namespace automation {

// The system's result code for a class that is not registered.
constexpr std::int32_t kClassNotRegistered = static_cast<std::int32_t>(0x80040154u);
// A member name is looked up by at most this many bytes.
constexpr std::size_t kMaxMemberName = 255;

// What a call does: a method call or property read (the server decides which), or a property write.
enum class TDispatchCall { MethodOrGet = 3, PutProperty = 4 };

// Makes the calling thread (the script thread) ready for COM; it stays so for the process's life.
void InitAutomationThread();

// A new server object for the ProgID, as a dispatch value; raises EOleSysError.
Variant CreateServer(const std::string& progId);

// The server object the running-object table holds for the ProgID, as a dispatch value; raises
// EOleSysError.
Variant ActiveServer(const std::string& progId);

// Calls the member `name` of the dispatch value `target` with `args` in call order and gives the
// result. A put passes the last argument as the value. Raises EOleError for a target that is no
// dispatch value or an unknown name, EOleException for an exception the server described, and
// EOleSysError for any other failure.
Variant DispatchByName(TDispatchCall call, const Variant& target, const std::string& name, std::span<const Variant> args);

// The first kMaxMemberName bytes of a member name, without splitting a double-byte character.
std::string MemberNameForLookup(const std::string& name);

}  // namespace automation
