#pragma once
// The walks the engine is timed against, each in the form a capable user
// would write it: std::next_permutation and std::prev_permutation over a local
// array, an inline odometer, GSL's combinations and multisets. Each walks from
// a given arrangement (values 1..n) to the end of its order and shows every
// arrangement to `visit` as a pointer to its r values, 1-based for the arrays
// and 0-based for GSL (Base says which). The engine's walk has the same form.
#include <gsl/gsl_combination.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multiset.h>

#include <algorithm>
#include <cstdint>

#include "UcomboV2.h"

namespace peers {

template <int N>
struct TNextPermutation {
  static constexpr int Base = 1;
  template <class Visit>
  void Walk(const int* start, Visit visit) {
    int v[N];
    std::copy(start, start + N, v);
    do visit(static_cast<const int*>(v));
    while (std::next_permutation(v, v + N));
  }
};

template <int N>
struct TPrevPermutation {
  static constexpr int Base = 1;
  template <class Visit>
  void Walk(const int* start, Visit visit) {
    int v[N];
    std::copy(start, start + N, v);
    do visit(static_cast<const int*>(v));
    while (std::prev_permutation(v, v + N));
  }
};

// All sequences of r values from 1 to n, the last position turning fastest,
// counting up (or down from n), as a plain loop writes it: r and n known only
// at run time, a step that carries and has no end test, and the walk's length
// given by the caller's loop. The step after the last arrangement turns the
// odometer over; nothing visits that.
template <bool Descending>
struct TOdometer {
  static constexpr int Base = 1;
  int R;
  int N;
  std::int64_t Count;

  template <class Visit>
  void Walk(const int* start, Visit visit) {
    int v[TComboSet::MaxPositions];
    std::copy(start, start + R, v);
    const int r = R;
    const int n = N;
    const int last = Descending ? 1 : n;
    const int first = Descending ? n : 1;
    for (std::int64_t k = 0; k < Count; ++k) {
      visit(static_cast<const int*>(v));
      int j = r - 1;
      while (j >= 0 && v[j] == last) v[j--] = first;
      if (j >= 0) v[j] += Descending ? -1 : 1;
    }
  }
};

// A value the compiler cannot see through, as if read from the command line.
inline int AtRunTime(int value) {
  volatile int held = value;
  return held;
}

inline std::int64_t AtRunTime(std::int64_t value) {
  volatile std::int64_t held = value;
  return held;
}

// GSL's r-subsets of 0..n-1 in lexicographic order, forward or backward.
template <int R, int N, bool Forward>
class TGslCombinations {
public:
  static constexpr int Base = 0;
  TGslCombinations() : Combination(gsl_combination_calloc(N, R)) {}
  ~TGslCombinations() { gsl_combination_free(Combination); }
  TGslCombinations(const TGslCombinations&) = delete;
  TGslCombinations& operator=(const TGslCombinations&) = delete;

  template <class Visit>
  void Walk(const int* start, Visit visit) {
    for (int i = 0; i < R; ++i) Combination->data[i] = static_cast<std::size_t>(start[i] - 1);
    if constexpr (Forward) {
      do visit(static_cast<const std::size_t*>(Combination->data));
      while (gsl_combination_next(Combination) == GSL_SUCCESS);
    } else {
      do visit(static_cast<const std::size_t*>(Combination->data));
      while (gsl_combination_prev(Combination) == GSL_SUCCESS);
    }
  }

private:
  gsl_combination* Combination;
};

// GSL's non-decreasing r-sequences of 0..n-1 in lexicographic order.
template <int R, int N>
class TGslMultisets {
public:
  static constexpr int Base = 0;
  TGslMultisets() : Multiset(gsl_multiset_calloc(N, R)) {}
  ~TGslMultisets() { gsl_multiset_free(Multiset); }
  TGslMultisets(const TGslMultisets&) = delete;
  TGslMultisets& operator=(const TGslMultisets&) = delete;

  template <class Visit>
  void Walk(const int* start, Visit visit) {
    for (int i = 0; i < R; ++i) Multiset->data[i] = static_cast<std::size_t>(start[i] - 1);
    do visit(static_cast<const std::size_t*>(Multiset->data));
    while (gsl_multiset_next(Multiset) == GSL_SUCCESS);
  }

private:
  gsl_multiset* Multiset;
};

// The engine's walk of the last `count` arrangements of a configuration: a
// whole walk from Configure on, as a caller writes it, or from the arrangement
// that SeekRank selects.
template <class Visit>
void WalkEngine(TComboSet& set, int r, int n, TComboKind kind, std::int64_t count, Visit visit) {
  set.Configure(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
  if (count < set.Total) {
    if (!set.SeekRank(set.Total - count + 1)) return;
  } else if (!set.NextArrangement()) {
    return;
  }
  do visit(static_cast<const std::int32_t*>(set.Selected + 1));
  while (set.NextArrangement());
}

}  // namespace peers
