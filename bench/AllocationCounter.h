#pragma once
// Replaces the global operator new of the one program (a benchmark, a test) that includes it, to
// count heap allocations (allocations per frame after warm-up).
// GCC 12 takes the replaced global operators below for mismatched calls; they are not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::atomic<uint64_t> allocations{0};
}

void* operator new(size_t n) {
    bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
