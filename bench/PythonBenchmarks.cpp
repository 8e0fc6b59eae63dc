// The module ucombov2 against itertools, more-itertools and numpy, all in
// the one interpreter this program embeds: python_workloads.py sets up each
// pair's work, and an iteration is one call of it.
#include <pybind11/embed.h>

#include "Ratios.h"

namespace py = pybind11;

void AddPythonBenchmarks(TBenchmarks& benchmarks) {
  py::module_ workloads = py::module_::import("python_workloads");
  for (py::handle pair : workloads.attr("PAIRS")) {
    const auto items = pair.attr("items").cast<std::int64_t>();
    const auto add = [&](const char* name, const char* maker) {
      // Held for the whole program: Google Benchmark drops its benchmarks
      // after the interpreter has ended, when no reference may be dropped.
      PyObject* work = pair.attr(maker)().release().ptr();
      benchmarks.Add(pair.attr(name).cast<std::string>(), items, [work](benchmark::State& state) {
        for (auto _ : state) py::handle{work}();
      });
    };
    add("ours", "make_ours");
    add("peer", "make_peer");
    benchmarks.Compare({pair.attr("label").cast<std::string>(), pair.attr("ours").cast<std::string>(),
                        pair.attr("peer").cast<std::string>(), pair.attr("goal").cast<double>()});
  }
}
