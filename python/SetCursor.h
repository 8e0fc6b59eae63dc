#pragma once
// A configured engine with the rank of its current arrangement: what a
// ComboSet and each of its walks hold. The engine has nothing to step for
// r of 0; the cursor yields that set's one arrangement, the empty one,
// itself, so that every set yields exactly `Total` arrangements.
#include <Python.h>

#include <cstdint>

#include "Arguments.h"
#include "UcomboV2.h"

struct TSetCursor {
  TComboSet Set;
  std::int64_t Rank = 0;  // of the current arrangement; 0 before the first

  void Configure(const TSetArguments& arguments) {
    Set.Configure(arguments.R, arguments.N, arguments.Kind);
    Rank = 0;
  }
  // Steps to the next arrangement; false after the last.
  bool Advance() {
    if (Set.R == 0) return Rank == 0 ? (Rank = 1, true) : false;
    if (!Set.NextArrangement()) return false;
    ++Rank;
    return true;
  }
  // A rank from 1 to Total, as RankArgument accepts it.
  void Seek(std::int64_t rank) {
    if (Set.R != 0) Set.SeekRank(rank);
    Rank = rank;
  }
  // How many arrangements follow the current one, at most `wanted`.
  std::int64_t Remaining(std::int64_t wanted) const {
    if (Set.Total == TComboSet::CountOutOfRange) return wanted;
    const std::int64_t left = Set.Total - Rank;
    return left < wanted ? left : wanted;
  }
};

// The current arrangement as a new tuple; null with a Python error set.
inline PyObject* TupleOf(const TComboSet& set) {
  PyObject* tuple = PyTuple_New(set.R);
  if (!tuple) return nullptr;
  for (int i = 0; i < set.R; ++i) {
    PyObject* value = PyLong_FromLong(set.Selected[i + 1]);
    if (!value) {
      Py_DECREF(tuple);
      return nullptr;
    }
    PyTuple_SET_ITEM(tuple, i, value);
  }
  return tuple;
}
