/*
 * Runs a suite's checks and, from the measured results, prints its closing report. RunChecks
 * spreads the independent checks over threads, then runs the rest in sequence and reports failures
 * in the order of the suite. PrintSummary joins the suite's comparisons and singles to the results
 * by benchmark name, so a name must be spelled the same in both, and what was not measured is left
 * out. A missed target or a failed memory line shows only in the text; RunChecks alone returns a
 * verdict.
 */
#include "Summary.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <thread>
#include <vector>

namespace {

// The pattern must take exactly one double; text beyond 63 characters is cut off.
std::string Format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// A time in the unit that suits it.
std::string Time(double seconds) {
  // The unit is chosen before rounding: 2.5e-7 s prints as "250.00 ns".
  if (seconds < 1e-6) return Format("%.2f ns", seconds * 1e9);
  if (seconds < 1e-3) return Format("%.2f us", seconds * 1e6);
  if (seconds < 1) return Format("%.2f ms", seconds * 1e3);
  return Format("%.2f s", seconds);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string LastPart(const std::string& name) { return name.substr(name.rfind('/') + 1); }

// Longer text is left whole and pushes the columns after it to the right.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::int64_t ItemsOf(const TSuite& suite, const std::string& name) {
  for (const auto& items : suite.ItemsPerIteration) {
    if (items.Name == name) return items.Count;
  }
  // An unregistered name counts as one item, so its time per item equals its time per iteration.
  return 1;
}

// An iteration of 10 us over 1000 items gives 10 ns per item, while PerIteration keeps the 10 us.
double SecondsPer(TMeasure measure, const TSuite& suite, const std::string& name, const TMeasured& measured) {
  const double items = measure == TMeasure::PerItem ? static_cast<double>(ItemsOf(suite, name)) : 1.0;
  return measured.CpuSecondsPerIteration / items;
}

std::string Verdict(double ratio, double limit) {
  // Zero means no target here, not a target of zero; a ratio equal to the limit still counts as
  // met.
  if (limit == 0) return "no target";
  return Format("target <= %g: ", limit) + (ratio <= limit ? "met" : "MISSED");
}

}  // namespace

bool RunChecks(const TSuite& suite, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  const std::size_t count = suite.Checks.size();
  std::vector<std::string> failures(count);
  std::atomic<std::size_t> next{0};
  const auto runIndependent = [&] {
    // The atomic counter hands each index to one worker, and each worker writes only the failure
    // slot of that index, so no lock is needed.
    for (std::size_t i = next++; i < count; i = next++) {
      if (suite.Checks[i].Independent) failures[i] = suite.Checks[i].Run();
    }
  };
  {
    // hardware_concurrency may return 0, hence at least one worker. The threads join when this
    // block closes, so the dependent checks below start only after the independent ones have
    // ended.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(runIndependent);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!suite.Checks[i].Independent) failures[i] = suite.Checks[i].Run();
  }
  std::size_t failed = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (failures[i].empty()) continue;
    ++failed;
    out << "CHECK FAILED: " << suite.Checks[i].Name << ": " << failures[i] << "\n";
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  out << "Checks before timing: " << count - failed << " of " << count << " passed"
      << Format(" (%.1f s)", took.count()) << (suite.IsSmoke() ? ", smoke run: every walk cut to a short prefix" : "")
      << "\n"
      << std::endl;
  return failed == 0;
}

void PrintSummary(const TSuite& suite, const std::map<std::string, TMeasured>& results, std::ostream& out) {
  // Taken from the first result alone, so the heading holds for the whole table only if the
  // benchmarks share one repetition count.
  const std::int64_t repetitions = results.empty() ? 1 : results.begin()->second.Repetitions;
  out << "\nSummary (CPU time" << (repetitions > 1 ? ", fastest of " + std::to_string(repetitions) + " repetitions" : "")
      << "; ratio = time ours / time peer, below 1 is faster)\n";
  for (const TComparison& comparison : suite.Comparisons) {
    const auto ours = results.find(comparison.Ours);
    const auto peer = results.find(comparison.Peer);
    // A pair needs both times; when a filter or an error leaves one out, its line is skipped.
    if (ours == results.end() || peer == results.end()) continue;
    const double oursTime = SecondsPer(comparison.Measure, suite, comparison.Ours, ours->second);
    const double peerTime = SecondsPer(comparison.Measure, suite, comparison.Peer, peer->second);
    const double ratio = oursTime / peerTime;
    const char* per = comparison.Measure == TMeasure::PerItem ? "/item" : "";
    out << Padded(comparison.Label, 52) << " ours " << Padded(Time(oursTime) + per, 15) << " "
        << Padded(LastPart(comparison.Peer), 36) << " " << Padded(Time(peerTime) + per, 15)
        << Format(" ratio %.2f  ", ratio) << Verdict(ratio, comparison.Limit);
    // With a ratio of 6 and 4 attempts per Create, the line adds "each 1.50 x a solve".
    if (const auto attempts = ours->second.Counters.find("attempts"); attempts != ours->second.Counters.end()) {
      out << Format("; %.1f attempts per Create", attempts->second.value)
          << Format(", each %.2f x a solve", ratio / attempts->second.value);
    }
    out << "\n";
  }
  for (const TSingle& single : suite.Singles) {
    const auto measured = results.find(single.Name);
    if (measured == results.end()) continue;
    out << Padded(single.Label, 52) << " " << Time(SecondsPer(TMeasure::PerItem, suite, single.Name, measured->second))
        << "\n";
  }
  out << "\nMemory (allocations through operator new)\n";
  for (const TMemoryLine& line : suite.MemoryLines) {
    out << Padded(line.Label, 52) << " " << line.Figure;
    if (line.Required) out << (line.Passed ? "  (must be 0: ok)" : "  (must be 0: FAILED)");
    out << "\n";
  }
}
