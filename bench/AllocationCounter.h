#pragma once
#include <cstddef>

// The number of allocations made through operator new since the program started; a benchmark
// reads it before and after its loop to report allocations per operation.
std::size_t AllocationCount();
