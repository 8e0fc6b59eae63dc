#pragma once
// Plain hand-written unranks, in integers, of the five orders of the engine:
// the 0-based ascending rank t gives values 1..n at out[0..r-1]. They know
// nothing of the engine: an exact Pascal triangle of their own, digits in
// integer arithmetic. Sizes: n (and for multisets n + r - 1) of at most 64;
// beyond that, the wide unranks of the combination orders.
#include <cstdint>

namespace peers {

inline constexpr int kMaxBinomialRow = 64;

struct TBinomialTable {
  std::int64_t C[kMaxBinomialRow + 1][kMaxBinomialRow + 1] = {};
  constexpr TBinomialTable() {
    for (int n = 0; n <= kMaxBinomialRow; ++n) {
      C[n][0] = 1;
      for (int k = 1; k <= n; ++k) C[n][k] = C[n - 1][k - 1] + C[n - 1][k];
    }
  }
};
inline constexpr TBinomialTable kBinomials;

// Lexicographic combinations: position by position, skipping the blocks of
// combinations that start with a smaller value.
inline void UnrankLexCombo(int r, int n, std::int64_t t, int* out) {
  int c = 1;
  for (int i = 0; i < r; ++i) {
    while (kBinomials.C[n - c][r - i - 1] <= t) {
      t -= kBinomials.C[n - c][r - i - 1];
      ++c;
    }
    out[i] = c++;
  }
}

// Co-lexicographic combinations: the combinatorial number system, largest
// value first.
inline void UnrankColexCombo(int r, int n, std::int64_t t, int* out) {
  int x = n - 1;
  for (int k = r; k >= 1; --k) {
    while (kBinomials.C[x][k] > t) --x;
    out[k - 1] = x + 1;
    t -= kBinomials.C[x][k];
  }
}

// Non-decreasing sequences: the combination of r out of n + r - 1 with the
// same rank, position i lowered by i.
inline void UnrankRepCombo(int r, int n, std::int64_t t, int* out) {
  UnrankLexCombo(r, n + r - 1, t, out);
  for (int i = 0; i < r; ++i) out[i] -= i;
}

// All sequences: the digits of t in base n.
inline void UnrankRepPerm(int r, int n, std::int64_t t, int* out) {
  for (int i = r - 1; i >= 0; --i) {
    out[i] = static_cast<int>(t % n) + 1;
    t /= n;
  }
}

// Permutations of r out of n: the Lehmer digits of t (radix n, n - 1, ...,
// n - r + 1), each picking one of the values still unused.
inline void UnrankLexPerm(int r, int n, std::int64_t t, int* out) {
  int digits[20];
  for (int i = r - 1; i >= 0; --i) {
    digits[i] = static_cast<int>(t % (n - i));
    t /= n - i;
  }
  int unused[64];
  for (int v = 0; v < n; ++v) unused[v] = v + 1;
  for (int i = 0; i < r; ++i) {
    const int q = digits[i];
    out[i] = unused[q];
    for (int k = q; k < n - i - 1; ++k) unused[k] = unused[k + 1];
  }
}

// Beyond the triangle, for sets whose count times n stays below 2^63: the
// count of the completions moves from one candidate value to the next by one
// factor, starting from the whole count, total = C(n, r).

// Lexicographic combinations: m counts the values from the candidate c up to
// n; with c at position i the rest take C(m - 1, r - i - 1) combinations.
inline void UnrankLexComboWide(int r, int n, std::int64_t total, std::int64_t t, int* out) {
  std::int64_t completions = total;  // C(m, r - i)
  int c = 1;
  for (int i = 0; i < r; ++i) {
    const int k = r - i - 1;
    int m = n - c + 1;
    completions = completions * (k + 1) / m;
    while (completions <= t) {
      t -= completions;
      completions = completions * (m - 1 - k) / (m - 1);
      --m;
      ++c;
    }
    out[i] = c++;
  }
}

// Co-lexicographic combinations: the largest x with C(x, k) <= t, from the
// top down; once C(x, k) is 0 the positions below take 1 to k - 1.
inline void UnrankColexComboWide(int r, int n, std::int64_t total, std::int64_t t, int* out) {
  int x = n;
  std::int64_t count = total;  // C(x, k)
  for (int k = r; k >= 1; --k) {
    while (count > t) {
      count = count * (x - k) / x;
      --x;
    }
    out[k - 1] = x + 1;
    t -= count;
    if (x < k) {
      for (int i = 0; i < k - 1; ++i) out[i] = i + 1;
      return;
    }
    count = count * k / (x - k + 1);
  }
}

// Non-decreasing sequences: the wide combination of r out of n + r - 1.
inline void UnrankRepComboWide(int r, int n, std::int64_t total, std::int64_t t, int* out) {
  UnrankLexComboWide(r, n + r - 1, total, t, out);
  for (int i = 0; i < r; ++i) out[i] -= i;
}

}  // namespace peers
