#pragma once
// Exact counts and ranks of arrangements, computed from the definitions of the
// twelve kinds (closed sums of binomials, the number system of each order) and
// not from the engine's stepping or selection. Counts saturate at CountCap, so
// a configuration whose count a signed 64-bit integer cannot hold is still
// recognised as such.
#include <cstdint>

#include "UcomboV2/UcomboV2.h"

namespace oracle {

__extension__ typedef unsigned __int128 Wide;

// 2^63: the first count the engine cannot hold.
inline constexpr Wide CountCap = Wide{1} << 63;

enum class Family { Combos, Perms, RepPerms, RepCombos, None };

Family FamilyOf(std::uint8_t kind);
bool IsDescending(std::uint8_t kind);

// The number of arrangements of r positions over the values 1..n, capped at CountCap.
Wide ExactCount(Family family, std::int64_t r, std::int64_t n);

// Whether the engine's own count is exact for this family and count: the
// extended-precision binomial is exact below 2^61, the power count below 2^53,
// the permutation count wherever it can be held.
bool EngineCountIsExact(Family family, Wide count);

// Selected[1..r] as an arrangement of the kind, if it is one.
bool IsArrangement(std::uint8_t kind, const std::int32_t* selected, int r, int n);

// The 1-based rank of the arrangement Selected[1..r] in the walk of the kind.
// Requires IsArrangement and an ExactCount below CountCap.
std::int64_t RankOf(std::uint8_t kind, const std::int32_t* selected, int r, int n);

}  // namespace oracle
