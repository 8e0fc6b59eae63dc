#pragma once
// Exact counts of arrangements, computed apart from the engine, for the sizes
// the benchmarks and their tests use (every result and intermediate below 2^63).
#include <cstdint>

namespace peers {

constexpr std::int64_t ExactBinomial(std::int64_t n, std::int64_t k) {
  std::int64_t c = 1;
  for (std::int64_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

constexpr std::int64_t ExactFalling(std::int64_t n, std::int64_t r) {
  std::int64_t c = 1;
  for (std::int64_t i = 0; i < r; ++i) c *= n - i;
  return c;
}

constexpr std::int64_t ExactPower(std::int64_t n, std::int64_t r) {
  std::int64_t c = 1;
  for (std::int64_t i = 0; i < r; ++i) c *= n;
  return c;
}

}  // namespace peers
