#pragma once
// C(n, k) for every n up to 64, a Pascal triangle built at compile time;
// entries with k above n hold 0. Every value lies below 2^63, so the engine
// reads its binomials here wherever the table reaches.
#include <cstdint>

namespace ucombov2::detail {

// Rows n = 0 to 64, each with its entries k = 0 to 64.
inline constexpr std::int32_t kPascalRows = 65;

struct alignas(64) TPascalTriangle {
  std::int64_t Row[kPascalRows][kPascalRows] = {};
};

constexpr TPascalTriangle MakePascalTriangle() {
  TPascalTriangle table;
  for (std::int32_t n = 0; n < kPascalRows; ++n) {
    table.Row[n][0] = 1;
    for (std::int32_t k = 1; k <= n; ++k) table.Row[n][k] = table.Row[n - 1][k - 1] + table.Row[n - 1][k];
  }
  return table;
}

inline constexpr TPascalTriangle kPascal = MakePascalTriangle();

}  // namespace ucombov2::detail
