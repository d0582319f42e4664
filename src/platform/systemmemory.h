#pragma once

#include <cstdint>
#include <optional>

namespace vortella {

// How much memory the system can give the program now without swapping, in bytes:
// MemAvailable of /proc/meminfo on Linux, the available physical memory on Windows, the free
// physical pages elsewhere; under an address-space limit (ulimit -v) no more than it leaves,
// less a reserve for the toolkit's own allocations. No value when the system does not tell. On Linux an allocation rarely fails outright (pages are handed out when
// first touched), so large arrays are checked against this figure before they are allocated.
std::optional<std::uint64_t> availableMemoryBytes();

// Tests: report this figure instead of the system's until reset with std::nullopt.
void setAvailableMemoryForTesting(std::optional<std::uint64_t> bytes);

} // namespace vortella
