/*
 * Turns benchmark runs into a table of ratios between paired benchmarks. While they run, the
 * reporter stores one CPU time in seconds per benchmark name and hands the runs on to the console
 * output. PrintRatios then looks up both names of a pair, scales the times to one item and sets
 * their ratio against the goal. It has to come after the runs, because a pair with a time missing
 * is left out.
 */
#include "Ratios.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

// The pattern must take exactly one double; a text beyond 63 characters is cut.
std::string Format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string Time(double seconds) {
  if (seconds < 1e-6) return Format("%.2f ns", seconds * 1e9);
  if (seconds < 1e-3) return Format("%.2f us", seconds * 1e6);
  return Format("%.2f ms", seconds * 1e3);
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// A goal of 0 means none and must return before the division. Ratio 1.5 against goal 2 gives 100 *
// 0.5 / 2, so "goal <= 2.00 met, 25% below it".
std::string Verdict(double ratio, double goal) {
  if (goal == 0) return "no goal";
  const std::string distance = Format(ratio <= goal ? "%.0f%% below it" : "%.0f%% above it",
                                      100 * std::abs(ratio - goal) / goal);
  return Format("goal <= %.2f ", goal) + (ratio <= goal ? "met, " : "MISSED, ") + distance;
}

}  // namespace

double TBenchmarks::Fastest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) AnyError = true;
    const std::string name = run.run_name.function_name;
    // The multiplier is the number of units in a second, so 250 ns become 250 / 1e9 = 2.5e-7 s.
    const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    if (run.run_type == Run::RT_Aggregate) {
      if (run.aggregate_name != "min") continue;
      FromAggregate.insert(name);
      FastestSeconds[name] = seconds;
    } else if (!FromAggregate.count(name)) {
      const auto known = FastestSeconds.find(name);
      if (known == FastestSeconds.end() || seconds < known->second) FastestSeconds[name] = seconds;
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void PrintRatios(const TBenchmarks& benchmarks, const TRatioReporter& reporter, std::ostream& out) {
  const double cyclesPerSecond = benchmark::CPUInfo::Get().cycles_per_second;
  out << "\nRatios (fastest CPU time per item of each; ratio = ours / peer, below 1 is faster; "
      << Format("cycles at %.2f GHz", cyclesPerSecond / 1e9) << ")\n";
  for (const TRatio& ratio : benchmarks.Ratios) {
    const auto ours = reporter.FastestSeconds.find(ratio.Ours);
    const auto peer = reporter.FastestSeconds.find(ratio.Peer);
    if (ours == reporter.FastestSeconds.end() || peer == reporter.FastestSeconds.end()) continue;
    // PerIteration compares whole iterations, as for one Create against one Solve of 720 orders;
    // otherwise the name must be in Items, or at() throws.
    const auto items = [&](const std::string& name) {
      return ratio.PerIteration ? 1.0 : static_cast<double>(benchmarks.Items.at(name));
    };
    const double oursTime = ours->second / items(ratio.Ours);
    const double peerTime = peer->second / items(ratio.Peer);
    const double value = oursTime / peerTime;
    // The peer's name without the size that ends a walk's or a selection's.
    const std::size_t size = ratio.Peer.rfind('/');
    // With a single slash both searches meet and "Puzzle/Solve" stays whole; only a name with two
    // or more loses its last part.
    const std::string peerName = ratio.Peer.find('/') == size ? ratio.Peer : ratio.Peer.substr(0, size);
    out << Padded(ratio.Label, 34) << " ours " << Padded(Time(oursTime), 10)
        << Padded(Format("(%.1f cycles)", oursTime * cyclesPerSecond), 18) << Padded(peerName, 36) << " "
        << Padded(Time(peerTime), 10) << Format(" ratio %.2f  ", value) << Verdict(value, ratio.Goal) << "\n";
  }
}
