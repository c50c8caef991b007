// Counts the heap allocations of the benchmark program, so a benchmark can show that its
// steady state allocates nothing (report AllocationCount() differences as a counter).
// The count is the calling thread's own: the frame loop's, not another thread's.
#pragma once

#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
