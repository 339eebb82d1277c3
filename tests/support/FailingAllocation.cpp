#include "support/FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> failNext{false};

}  // namespace

void FailNextAllocation() { failNext = true; }

// The replaceable global allocation function; the array and nothrow forms
// of the run-time library come here too.
void* operator new(std::size_t size)
{
    if (failNext.exchange(false))
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
