#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tarvik::bench {

namespace {

std::atomic<std::size_t>& counter() {
  static std::atomic<std::size_t> count{0};
  return count;
}

}  // namespace

std::size_t allocations() {
  return counter().load(std::memory_order_relaxed);
}

}  // namespace tarvik::bench

// Counting replacements of the global allocation functions; the rest forward to these.
void* operator new(std::size_t size) {
  tarvik::bench::counter().fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
