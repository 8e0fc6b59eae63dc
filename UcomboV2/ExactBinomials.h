#pragma once
// C(n, k) for every n up to 64, a Pascal triangle built at compile time;
// entries with k above n hold 0. Every value lies below 2^63, so the engine
// reads its binomials here wherever the table reaches.
#include <cstdint>

namespace exact_binomials {

inline constexpr std::int32_t kRows = 65;

struct alignas(64) TPascalTriangle {
  std::int64_t Row[kRows][kRows] = {};
};

constexpr TPascalTriangle MakePascalTriangle() {
  TPascalTriangle table;
  for (std::int32_t n = 0; n < kRows; ++n) {
    table.Row[n][0] = 1;
    for (std::int32_t k = 1; k <= n; ++k) table.Row[n][k] = table.Row[n - 1][k - 1] + table.Row[n - 1][k];
  }
  return table;
}

inline constexpr TPascalTriangle kPascal = MakePascalTriangle();

}  // namespace exact_binomials
