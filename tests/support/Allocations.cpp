/*
 * Replaces the program's global new and delete with versions over malloc and free, and counts
 * allocations per thread. An AllocationCount notes its thread's running total when it is built,
 * and Count gives what has been added since.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One total per thread, so the work of other threads doesn't show; an AllocationCount must
// therefore be read on the thread that built it. Releases never lower it.
thread_local long allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which operator new would take for exhausted memory and throw, so
    // an empty request asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

AllocationCount::AllocationCount() : before(allocations) {}

long AllocationCount::Count() const { return allocations - before; }

// Every form that the sanitizers would otherwise pair with their own, so that allocation and release always match.
void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
