#pragma once

#include <cstddef>

namespace tarvik::bench {

// How many times operator new has run in this process so far.
std::size_t allocations();

}  // namespace tarvik::bench
