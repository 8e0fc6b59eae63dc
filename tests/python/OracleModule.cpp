// arrangement_oracle: the tests' own references for the twelve kinds
// (testing/ArrangementOracle.h, written from the kinds' definitions and not
// from the engine), for the module's tests to set ucombov2 against.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "ArrangementOracle.h"

namespace py = pybind11;

namespace {

py::tuple TupleOf(const oracle::Arrangement& values) {
  py::tuple tuple(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) tuple[i] = values[i];
  return tuple;
}

TComboKind KindOf(int kind) { return oracle::Kinds.at(static_cast<std::size_t>(kind)).kind; }

}  // namespace

PYBIND11_MODULE(arrangement_oracle, m) {
  m.def("all_arrangements", [](int r, int n, int kind) {
    py::list list;
    for (const oracle::Arrangement& values : oracle::allArrangements(r, n, KindOf(kind))) list.append(TupleOf(values));
    return list;
  }, "Every arrangement of the kind by brute force, in walk order.");
  m.def("arrangement_of", [](std::int64_t rank, int r, int n, int kind) {
    return TupleOf(oracle::arrangementOf(rank, r, n, KindOf(kind)));
  }, "The arrangement of a rank from 1 to the exact count, from the counts of the completions.");
  m.def("exact_count", [](std::int64_t r, std::int64_t n, int kind) {
    return oracle::exactCount(r, n, static_cast<std::uint8_t>(kind));
  }, "The exact count, or 2**63 for every count of 2**63 or more.");
  m.attr("COUNT_CAP") = oracle::CountCap;
}
