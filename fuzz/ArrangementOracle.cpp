#include "fuzz/ArrangementOracle.h"

#include <vector>

namespace oracle {
namespace {

Wide Capped(Wide value) { return value < CountCap ? value : CountCap; }

// C(n, k), exact below CountCap. Each partial product is itself the binomial
// C(n - k + i, i), so the running value only grows and may stop at the cap.
Wide Choose(std::int64_t n, std::int64_t k) {
  if (k < 0 || n < 0 || k > n) return 0;
  if (2 * k > n) k = n - k;
  Wide c = 1;
  for (std::int64_t i = 1; i <= k; ++i) {
    c = c * static_cast<Wide>(n - k + i) / static_cast<Wide>(i);
    if (c >= CountCap) return CountCap;
  }
  return c;
}

// n (n - 1) ... (n - k + 1).
Wide Falling(std::int64_t n, std::int64_t k) {
  if (k > n) return 0;
  Wide p = 1;
  for (std::int64_t i = 0; i < k; ++i) {
    p *= static_cast<Wide>(n - i);
    if (p >= CountCap) return CountCap;
  }
  return p;
}

Wide Power(std::int64_t n, std::int64_t k) {
  Wide p = 1;
  for (std::int64_t i = 0; i < k; ++i) {
    p *= static_cast<Wide>(n);
    if (p >= CountCap) return CountCap;
    if (p == 0) return 0;
  }
  return p;
}

// Lexicographic: position i holding v leaves C(n - v, r - i) completions, so
// the values skipped below S[i] sum, by the hockey-stick identity, to a
// difference of two binomials.
Wide LexComboRank(const std::int32_t* s, int r, int n) {
  Wide rank = 1;
  for (int i = 1; i <= r; ++i) {
    const std::int64_t lowest = (i == 1 ? 0 : s[i - 1]) + 1;
    const std::int64_t k = r - i + 1;
    rank += Choose(n - lowest + 1, k) - Choose(n - s[i] + 1, k);
  }
  return rank;
}

// Co-lexicographic: the combinatorial number system.
Wide ColexComboRank(const std::int32_t* s, int r) {
  Wide rank = 1;
  for (int i = 1; i <= r; ++i) rank += Choose(s[i] - 1, i);
  return rank;
}

// Each position contributes the free values below it times the orders of the rest.
Wide LexPermRank(const std::int32_t* s, int r, int n) {
  Wide rank = 1;
  for (int i = 1; i <= r; ++i) {
    std::int64_t smallerFree = s[i] - 1;
    for (int j = 1; j < i; ++j)
      if (s[j] < s[i]) --smallerFree;
    rank += static_cast<Wide>(smallerFree) * Falling(n - i, r - i);
  }
  return rank;
}

// The digits of a number in base n.
Wide RepPermRank(const std::int32_t* s, int r, int n) {
  Wide rank = 0;
  for (int i = 1; i <= r; ++i) rank = rank * static_cast<Wide>(n) + static_cast<Wide>(s[i] - 1);
  return rank + 1;
}

// Position i holding v, the rest at or above v: C(n - v + r - i, r - i)
// completions; summed over the skipped values by the hockey-stick identity.
Wide RepComboRank(const std::int32_t* s, int r, int n) {
  Wide rank = 1;
  for (int i = 1; i <= r; ++i) {
    const std::int64_t lowest = i == 1 ? 1 : s[i - 1];
    const std::int64_t k = r - i;
    rank += Choose(n - lowest + k + 1, k + 1) - Choose(n - s[i] + 1 + k, k + 1);
  }
  return rank;
}

}  // namespace

Family FamilyOf(std::uint8_t kind) {
  static constexpr Family families[] = {
      Family::Combos,   Family::Perms,    Family::Combos,    Family::Perms,
      Family::Combos,   Family::Combos,   Family::RepPerms,  Family::RepPerms,
      Family::RepPerms, Family::RepCombos, Family::RepCombos, Family::RepCombos,
  };
  return kind < sizeof families / sizeof families[0] ? families[kind] : Family::None;
}

bool IsDescending(std::uint8_t kind) {
  return kind == ckLexCombosDesc || kind == ckLexPermsDesc || kind == ckColexCombosDesc || kind == ckRepPermsDesc ||
         kind == ckRepCombosDesc;
}

Wide ExactCount(Family family, std::int64_t r, std::int64_t n) {
  switch (family) {
    case Family::Combos: return Choose(n, r);
    case Family::Perms: return Falling(n, r);
    case Family::RepPerms: return Power(n, r);
    case Family::RepCombos: return r == 0 ? 1 : Choose(n + r - 1, r);
    case Family::None: return 0;
  }
  return 0;
}

bool EngineCountIsExact(Family family, Wide count) {
  switch (family) {
    case Family::Combos:
    case Family::RepCombos: return count < (Wide{1} << 61);
    case Family::Perms: return count < CountCap;
    case Family::RepPerms: return count < (Wide{1} << 53);
    case Family::None: return true;
  }
  return false;
}

bool IsArrangement(std::uint8_t kind, const std::int32_t* s, int r, int n) {
  const Family family = FamilyOf(kind);
  if (family == Family::None || r < 1) return false;
  for (int i = 1; i <= r; ++i) {
    if (s[i] < 1 || s[i] > n) return false;
    if (i == 1) continue;
    if (family == Family::Combos && s[i] <= s[i - 1]) return false;
    if (family == Family::RepCombos && s[i] < s[i - 1]) return false;
  }
  if (family != Family::Perms) return true;
  std::vector<bool> seen(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= r; ++i) {
    if (seen[s[i]]) return false;
    seen[s[i]] = true;
  }
  return true;
}

std::int64_t RankOf(std::uint8_t kind, const std::int32_t* s, int r, int n) {
  Wide ascending = 0;
  switch (kind) {
    case ckColexCombos:
    case ckColexCombosDesc: ascending = ColexComboRank(s, r); break;
    default:
      switch (FamilyOf(kind)) {
        case Family::Combos: ascending = LexComboRank(s, r, n); break;
        case Family::Perms: ascending = LexPermRank(s, r, n); break;
        case Family::RepPerms: ascending = RepPermRank(s, r, n); break;
        case Family::RepCombos: ascending = RepComboRank(s, r, n); break;
        case Family::None: return 0;
      }
  }
  if (IsDescending(kind)) ascending = ExactCount(FamilyOf(kind), r, n) - ascending + 1;
  return static_cast<std::int64_t>(Capped(ascending));
}

}  // namespace oracle
