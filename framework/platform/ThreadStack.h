#pragma once
namespace platform {

// The lowest address the calling thread's stack can grow down to. Code that recurses as deep as
// its input asks checks the room left below its own frame against this, and fails with an error
// of its own instead of overflowing the stack and ending the process. When the system cannot
// tell, a limit a quarter of a megabyte below the caller's frame stands in.
const char* ThreadStackLimit();

}  // namespace platform
