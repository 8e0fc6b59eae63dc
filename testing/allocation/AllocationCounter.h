#pragma once
// Counts every allocation through the global operator new of the program it
// is linked into, so a test can show that an operation allocates nothing.
#include <cstdint>

std::uint64_t AllocationCount();

// The allocations made while the object lives.
class TAllocationScope {
public:
  TAllocationScope() : Start(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - Start; }

private:
  std::uint64_t Start;
};
