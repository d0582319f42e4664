#pragma once

#include <cstddef>

namespace vortella {

// Zeroed memory for the large point arrays and the depth buffers, on 2 MB boundaries, rounded
// up to whole 2 MB pages and asking the system for huge pages: first touching 4 KB pages one
// fault at a time costs more than writing into them (a 1.2 MB tail of 4 KB pages per point
// array cost a process drawing one picture a third of its time). calloc gives memory fresh
// from the system without a pass over it, so a block nobody writes is never touched. The
// rounding costs at most 2 MB. Meant for memory that is kept: a block made and freed for every
// frame of a sweep let the heap grow.
namespace hugepageblock {

constexpr std::size_t kPage = std::size_t{2} << 20;

// A block of at least `bytes`, all zero; null when the memory cannot be had.
void *allocate(std::size_t bytes) noexcept;

// Gives back a block from allocate (null does nothing).
void release(void *block) noexcept;

} // namespace hugepageblock

} // namespace vortella
