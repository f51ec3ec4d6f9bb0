// Replaces the global operator new of a program with one that counts its
// calls, to show that code allocates nothing. Include it in exactly one
// source file of a program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace quarvelo::testing_support {

inline std::atomic<long> allocationCount{0};

// operator new calls of the program so far.
inline long Allocations()
{
    return allocationCount.load(std::memory_order_relaxed);
}

}  // namespace quarvelo::testing_support

// g++ sees the inlined free() of a pointer from operator new and warns;
// here both sides are ours and both use malloc/free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    quarvelo::testing_support::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop
