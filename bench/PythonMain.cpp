// The Python benchmark program: an interpreter that imports the built module
// ucombov2 and the workloads beside this file, the pairs of python_workloads.py,
// then their ratio table. Run it with --benchmark_repetitions=10
// --benchmark_enable_random_interleaving=true (as scripts/bench does).
#include <pybind11/embed.h>

#include "Ratios.h"

namespace py = pybind11;

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  py::scoped_interpreter interpreter;
  py::list path = py::module_::import("sys").attr("path");
  path.insert(0, UCOMBOV2_PYTHON_DIR);
  path.insert(0, WORKLOADS_DIR);
  TBenchmarks benchmarks;
  AddPythonBenchmarks(benchmarks);
  return RunAndReport(benchmarks);
}
