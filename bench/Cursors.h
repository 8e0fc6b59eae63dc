#pragma once
// One interface over the engine and every peer it is measured against: Start
// makes the first arrangement, Next the following one; Value(i) reads position
// i (from 0) as a value from 1 to n, Last the raw last position, which the
// timed loops touch so that no step can be optimised away.
#include <gsl/gsl_combination.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multiset.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>

#include "OutOfLinePermutation.h"
#include "UcomboV2/UcomboV2.h"

class TEngineCursor {
public:
  TEngineCursor(int r, int n, TComboKind kind)
      : R(static_cast<std::uint16_t>(r)), N(static_cast<std::uint16_t>(n)), Kind(kind) {}
  bool Start() {
    Set.Configure(R, N, Kind);
    return Set.NextArrangement();
  }
  bool Next() { return Set.NextArrangement(); }
  int Size() const { return R; }
  int Value(int i) const { return Set.Selected[i + 1]; }
  const std::int32_t& Last() const { return Set.Selected[R]; }

private:
  TComboSet Set;
  std::uint16_t R;
  std::uint16_t N;
  TComboKind Kind;
};

// Values 1..n in a plain array, for the standard library's idioms.
class TArrayCursor {
public:
  int Size() const { return R; }
  int Value(int i) const { return Values[i]; }
  const int& Last() const { return Values[R - 1]; }

protected:
  TArrayCursor(int r, int n) : R(r), N(n) {}
  int* Begin() { return Values.data(); }
  int* End() { return Values.data() + N; }

  int R;
  int N;
  std::array<int, 100> Values{};
};

class TNextPermutationCursor : public TArrayCursor {
public:
  explicit TNextPermutationCursor(int n) : TArrayCursor(n, n) {}
  bool Start() {
    std::iota(Begin(), End(), 1);
    return true;
  }
  bool Next() { return std::next_permutation(Begin(), End()); }
};

class TOutOfLinePermutationCursor : public TArrayCursor {
public:
  explicit TOutOfLinePermutationCursor(int n) : TArrayCursor(n, n) {}
  bool Start() {
    std::iota(Begin(), End(), 1);
    return true;
  }
  bool Next() { return NextPermutationOutOfLine(Begin(), End()); }
};

class TPrevPermutationCursor : public TArrayCursor {
public:
  explicit TPrevPermutationCursor(int n) : TArrayCursor(n, n) {}
  bool Start() {
    std::iota(Begin(), End(), 1);
    std::reverse(Begin(), End());
    return true;
  }
  bool Next() { return std::prev_permutation(Begin(), End()); }
};

// r of n in lexicographic order: reversing the unused tail makes
// next_permutation skip every order of it at once.
class TTailReverseCursor : public TArrayCursor {
public:
  TTailReverseCursor(int r, int n) : TArrayCursor(r, n) {}
  bool Start() {
    std::iota(Begin(), End(), 1);
    return true;
  }
  bool Next() {
    std::reverse(Begin() + R, End());
    return std::next_permutation(Begin(), End());
  }
};

// All sequences of r values from 1 to n, the last position turning fastest.
class TOdometerCursor : public TArrayCursor {
public:
  TOdometerCursor(int r, int n) : TArrayCursor(r, n) {}
  bool Start() {
    std::fill(Values.begin(), Values.begin() + R, 1);
    return true;
  }
  bool Next() {
    int i = R - 1;
    while (Values[i] == N) {
      if (i == 0) return false;
      Values[i--] = 1;
    }
    ++Values[i];
    return true;
  }
};

// The r-subsets of 1..n as r-bit masks in increasing numeric order (Gosper's
// step), which is co-lexicographic order by definition. Serves as the oracle
// of the co-lexicographic kinds; n of at most 63.
class TColexMaskCursor : public TArrayCursor {
public:
  TColexMaskCursor(int r, int n) : TArrayCursor(r, n), LastMask(((std::uint64_t{1} << r) - 1) << (n - r)) {}
  bool Start() {
    Mask = (std::uint64_t{1} << R) - 1;
    Decode();
    return true;
  }
  bool Next() {
    if (Mask == LastMask) return false;
    const std::uint64_t lowest = Mask & (~Mask + 1);
    const std::uint64_t carried = Mask + lowest;
    Mask = (((carried ^ Mask) >> 2) / lowest) | carried;
    Decode();
    return true;
  }

private:
  void Decode() {
    std::uint64_t rest = Mask;
    for (int i = 0; i < R; ++i, rest &= rest - 1) Values[i] = std::countr_zero(rest) + 1;
  }

  std::uint64_t LastMask;
  std::uint64_t Mask = 0;
};

// GSL's r-subsets of 0..n-1 in lexicographic order, forward or backward.
template <bool Forward>
class TGslCombinationCursor {
public:
  TGslCombinationCursor(int r, int n)
      : Combination(gsl_combination_alloc(static_cast<std::size_t>(n), static_cast<std::size_t>(r))), R(r) {}
  ~TGslCombinationCursor() { gsl_combination_free(Combination); }
  TGslCombinationCursor(const TGslCombinationCursor&) = delete;
  TGslCombinationCursor& operator=(const TGslCombinationCursor&) = delete;

  bool Start() {
    if constexpr (Forward) {
      gsl_combination_init_first(Combination);
    } else {
      gsl_combination_init_last(Combination);
    }
    return true;
  }
  bool Next() {
    if constexpr (Forward) {
      return gsl_combination_next(Combination) == GSL_SUCCESS;
    } else {
      return gsl_combination_prev(Combination) == GSL_SUCCESS;
    }
  }
  int Size() const { return R; }
  int Value(int i) const { return static_cast<int>(Combination->data[i]) + 1; }
  const std::size_t& Last() const { return Combination->data[R - 1]; }

private:
  gsl_combination* Combination;
  int R;
};

// GSL's non-decreasing r-sequences of 0..n-1 in lexicographic order.
class TGslMultisetCursor {
public:
  TGslMultisetCursor(int r, int n)
      : Multiset(gsl_multiset_alloc(static_cast<std::size_t>(n), static_cast<std::size_t>(r))), R(r) {}
  ~TGslMultisetCursor() { gsl_multiset_free(Multiset); }
  TGslMultisetCursor(const TGslMultisetCursor&) = delete;
  TGslMultisetCursor& operator=(const TGslMultisetCursor&) = delete;

  bool Start() {
    gsl_multiset_init_first(Multiset);
    return true;
  }
  bool Next() { return gsl_multiset_next(Multiset) == GSL_SUCCESS; }
  int Size() const { return R; }
  int Value(int i) const { return static_cast<int>(Multiset->data[i]) + 1; }
  const std::size_t& Last() const { return Multiset->data[R - 1]; }

private:
  gsl_multiset* Multiset;
  int R;
};
