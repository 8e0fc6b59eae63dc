/*
 * Reduces each benchmark's repetitions to the fastest run, held back until Finalize prints the
 * table. Results and Fastest share the function name as key, which must match the names in Order.
 */
#include "SummaryReporter.h"

#include <algorithm>

void TSummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  // The statistics over repetitions come in a call of their own; the fastest
  // run stands for them.
  if (runs.empty() || runs.front().run_type == Run::RT_Aggregate) return;
  const bool failed = std::any_of(runs.begin(), runs.end(), [](const Run& run) { return run.error_occurred; });
  if (failed) {
    // Failed runs are printed at once and not stored, so the summary finds no figures for them.
    AnyError = true;
    ConsoleReporter::ReportRuns(runs);
    return;
  }
  const Run& fastest = *std::min_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
    return a.GetAdjustedCPUTime() < b.GetAdjustedCPUTime();
  });
  // Dividing by the unit's multiplier gives seconds: 250 ns / 1e9 = 2.5e-7.
  Results[fastest.run_name.function_name] = {
      fastest.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(fastest.time_unit),
      static_cast<std::int64_t>(runs.size()), fastest.counters};
  Fastest.insert_or_assign(fastest.run_name.function_name, fastest);
}

void TSummaryReporter::Finalize() {
  for (const std::string& name : Order) {
    if (const auto run = Fastest.find(name); run != Fastest.end()) ConsoleReporter::ReportRuns({run->second});
  }
}
