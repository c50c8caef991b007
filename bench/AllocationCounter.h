// Counts the heap allocations of the benchmark program, so a benchmark can show that its
// steady state allocates nothing (report AllocationCount() differences as a counter).
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
