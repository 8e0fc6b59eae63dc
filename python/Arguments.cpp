#include "Arguments.h"

#include <string>

#include "KindTable.h"

namespace py = pybind11;

namespace {

std::string TypeName(py::handle value) { return Py_TYPE(value.ptr())->tp_name; }

[[noreturn]] void RefuseValue(const char* name, std::int64_t low, std::int64_t high, const std::string& where,
                              py::handle value) {
  throw py::value_error(std::string(name) + " must be from " + std::to_string(low) + " to " + std::to_string(high) +
                        where + ", got " + std::string(py::repr(value)));
}

}  // namespace

std::int64_t IntegerArgument(py::handle value, const char* name, std::int64_t low, std::int64_t high,
                             const std::string& where) {
  // A float has no __index__, so 2.0 is refused rather than truncated.
  py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
  if (!integer) {
    PyErr_Clear();
    throw py::type_error(std::string(name) + " must be an integer, not " + TypeName(value));
  }
  int overflow = 0;
  const long long read = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
  if (overflow != 0 || read < low || read > high) RefuseValue(name, low, high, where, value);
  return read;
}

std::string KindText(TComboKind kind) { return std::string("Kind.") + EntryOf(kind).Name; }

std::string SetText(const TComboSet& set) {
  return "ComboSet(" + std::to_string(set.R) + ", " + std::to_string(set.N) + ", " + KindText(set.Kind) + ")";
}

TComboKind KindArgument(py::handle kind) {
  py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(kind.ptr()));
  if (!integer) {
    PyErr_Clear();
    throw py::type_error("kind must be a Kind or an integer, not " + TypeName(kind));
  }
  int overflow = 0;
  const long long read = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
  if (overflow != 0 || read < 0 || read >= TComboSet::KindCount)
    throw py::value_error("kind must be a Kind or an integer from 0 to " + std::to_string(TComboSet::KindCount - 1) +
                          ", got " + std::string(py::repr(kind)));
  return static_cast<TComboKind>(read);
}

TSetArguments SetArguments(py::handle r, py::handle n, py::handle kind) {
  const TComboKind checkedKind = KindArgument(kind);
  const TKindEntry& entry = EntryOf(checkedKind);
  const std::string in = " in " + KindText(checkedKind);
  const auto checkedN = IntegerArgument(n, "n", 0, entry.MaxN, in);
  const std::int64_t positions = TComboSet::MaxPositions;
  std::int64_t checkedR = 0;
  if (entry.Repetition || checkedN >= positions) {
    checkedR = IntegerArgument(r, "r", 0, positions, in);
  } else {
    checkedR = IntegerArgument(r, "r", 0, checkedN, " (n)" + in);
  }
  // n^r and the multisets of r over no values are no arrangements, though
  // the engine counts one for them.
  if (checkedN == 0 && checkedR > 0) IntegerArgument(n, "n", 1, entry.MaxN, in + " when r is above 0");
  return {static_cast<std::uint16_t>(checkedR), static_cast<std::uint16_t>(checkedN), checkedKind};
}

std::int64_t RankArgument(py::handle rank, const TComboSet& set, const char* name) {
  if (set.Total == TComboSet::CountOutOfRange) {
    IntegerArgument(rank, name, 1, INT64_MAX);
    throw py::value_error(std::string(name) + " cannot select an arrangement of " + SetText(set) +
                          ": its count is 2**63 or more, beyond the engine's ranks");
  }
  return IntegerArgument(rank, name, 1, set.Total, " (the total of " + SetText(set) + ")");
}
