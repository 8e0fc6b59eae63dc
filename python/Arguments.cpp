/*
 * Reads Python values as integers, checks them against the bounds of the chosen kind and throws a
 * Python exception for a bad one. ReadInteger does the conversion, and the set and rank checks
 * build on it through IntegerArgument. SetArguments yields a configuration whose values fit the
 * engine's parameter types, and RankArgument then needs the configured set for its upper bound.
 */
#include "Arguments.h"

#include <string>

#include "KindTable.h"

namespace py = pybind11;

std::string TypeName(py::handle value) { return Py_TYPE(value.ptr())->tp_name; }

void RefuseValue(const char* name, std::int64_t low, std::int64_t high, const std::string& where, py::handle value) {
  throw py::value_error(std::string(name) + " must be from " + std::to_string(low) + " to " + std::to_string(high) +
                        where + ", got " + std::string(py::repr(value)));
}

TReadInteger ReadInteger(py::handle value, const char* name) {
  // Exact ints take the short way; a float has no __index__, so 2.0 is
  // refused rather than truncated.
  PyObject* integer = value.ptr();
  if (!PyLong_CheckExact(integer)) {
    integer = PyNumber_Index(integer);
    if (!integer) {
      // Drops the error PyNumber_Index set, as the TypeError thrown next takes its place.
      PyErr_Clear();
      throw py::type_error(std::string(name) + " must be an integer, not " + TypeName(value));
    }
  } else {
    // PyNumber_Index returns a new reference, so this path takes one too and the single Py_DECREF
    // below suits both.
    Py_INCREF(integer);
  }
  int overflow = 0;
  // Beyond 64 bits this returns -1 and sets overflow without raising, so Value means something
  // only when Fits is true.
  const long long read = PyLong_AsLongLongAndOverflow(integer, &overflow);
  Py_DECREF(integer);
  return {read, overflow == 0};
}

std::string KindText(TComboKind kind) { return std::string("Kind.") + EntryOf(kind).Name; }

std::string SetText(const TComboSet& set) {
  return "ComboSet(" + std::to_string(set.R) + ", " + std::to_string(set.N) + ", " + KindText(set.Kind) + ")";
}

TComboKind KindArgument(py::handle kind) {
  // Tested ahead of ReadInteger so that the message can offer a Kind as well as an integer.
  if (!PyIndex_Check(kind.ptr())) throw py::type_error("kind must be a Kind or an integer, not " + TypeName(kind));
  const TReadInteger read = ReadInteger(kind, "kind");
  if (!read.Fits || read.Value < 0 || read.Value >= TComboSet::KindCount)
    throw py::value_error("kind must be a Kind or an integer from 0 to " + std::to_string(TComboSet::KindCount - 1) +
                          ", got " + std::string(py::repr(kind)));
  return static_cast<TComboKind>(read.Value);
}

TSetArguments SetArguments(py::handle r, py::handle n, py::handle kind) {
  // The kind comes first because it decides the largest n and whether r may exceed n.
  const TComboKind checkedKind = KindArgument(kind);
  const TKindEntry& entry = EntryOf(checkedKind);
  const auto in = [checkedKind] { return " in " + KindText(checkedKind); };
  const auto checkedN = IntegerArgument(n, "n", 0, entry.MaxN, in);
  const std::int64_t positions = TComboSet::MaxPositions;
  std::int64_t checkedR = 0;
  // Without repetition the smaller of n and the position limit bounds r: n = 3 allows r up to 3,
  // while n = 200 in LEX_COMBOS allows 100.
  if (entry.Repetition || checkedN >= positions) {
    checkedR = IntegerArgument(r, "r", 0, positions, in);
  } else {
    checkedR = IntegerArgument(r, "r", 0, checkedN, [&in] { return " (n)" + in(); });
  }
  // n^r and the multisets of r over no values are no arrangements, though
  // the engine counts one for them.
  if (checkedN == 0 && checkedR > 0)
    IntegerArgument(n, "n", 1, entry.MaxN, [&in] { return in() + " when r is above 0"; });
  // The checks above keep both values within 16 bits, so the casts lose nothing.
  return {static_cast<std::uint16_t>(checkedR), static_cast<std::uint16_t>(checkedN), checkedKind};
}

std::int64_t RankArgument(py::handle rank, const TComboSet& set, const char* name) {
  if (set.Total == TComboSet::CountOutOfRange) {
    // A non-integer or a rank below 1 still gets its usual message; a rank that passes meets the
    // refusal that follows.
    IntegerArgument(rank, name, 1, INT64_MAX);
    throw py::value_error(std::string(name) + " cannot select an arrangement of " + SetText(set) +
                          ": its count is 2**63 or more, beyond the engine's ranks");
  }
  return IntegerArgument(rank, name, 1, set.Total, [&set] { return " (the total of " + SetText(set) + ")"; });
}
