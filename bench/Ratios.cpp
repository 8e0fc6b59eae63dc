/*
 * Turns the runs that Google Benchmark reports into a fastest and a median time per benchmark
 * name, then prints from them how ours compares with each peer or with a fixed bound. RunAndReport
 * fixes the order: the reporter fills its maps while the benchmarks run, and the two print
 * functions look names up in them afterwards. Times are kept in seconds per iteration; division by
 * the registered item count waits until a line is printed. A pair or bound whose benchmark left no
 * time, because it was filtered out or failed, gets no line.
 */
#include "Ratios.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <ostream>

namespace {

// The pattern must take exactly one double. snprintf cuts longer output at 63 characters and still
// ends it with a null.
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

// Longer text is returned whole, so a long label shifts its line instead of losing characters; the
// test also keeps the unsigned subtraction from wrapping.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The distance is relative to the goal: ratio 0.45 against goal 0.50 gives "met, 10% below it",
// 0.60 gives "MISSED, 20% above it". A ratio equal to the goal meets it.
std::string Verdict(double ratio, double goal) {
  // Zero stands for no goal and must return here, before it becomes the divisor.
  if (goal == 0) return "no goal";
  const std::string distance = Format(ratio <= goal ? "%.0f%% below it" : "%.0f%% above it",
                                      100 * std::abs(ratio - goal) / goal);
  return Format("goal <= %.2f ", goal) + (ratio <= goal ? "met, " : "MISSED, ") + distance;
}

}  // namespace

// Serves as the "min" statistic of both ways to register. An empty vector has no least element to
// dereference, hence the 0.
double TBenchmarks::Fastest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // A failed run has no time to keep; the ratios leave out a benchmark with none.
    if (run.error_occurred) {
      AnyError = true;
      continue;
    }
    // The name as registered. The full name of a timed run also carries suffixes such as
    // /iterations:1, and the names in a TRatio would not match it.
    const std::string name = run.run_name.function_name;
    // Units per second, so dividing gives seconds: 5 ms is 5 / 1e3 = 0.005.
    const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
    const double seconds = run.GetAdjustedCPUTime() / unit;
    const double wallSeconds = run.GetAdjustedRealTime() / unit;
    if (run.run_type == Run::RT_Aggregate) {
      if (run.aggregate_name == "median") MedianWallSeconds[name] = wallSeconds;
      if (run.aggregate_name != "min") continue;
      // From here on single runs of this name are ignored, so they cannot replace the aggregate's
      // figures.
      FromAggregate.insert(name);
      FastestSeconds[name] = seconds;
      FastestWallSeconds[name] = wallSeconds;
    } else if (!FromAggregate.count(name)) {
      // Looks the name up first because operator[] would create a 0, which no real time could
      // beat. Times of 3, 2 and 4 leave 2.
      const auto keepLeast = [&name](std::map<std::string, double>& least, double value) {
        const auto known = least.find(name);
        if (known == least.end() || value < known->second) least[name] = value;
      };
      keepLeast(FastestSeconds, seconds);
      keepLeast(FastestWallSeconds, wallSeconds);
      // A single run is its own median; repetitions report theirs after the runs.
      MedianWallSeconds[name] = FastestWallSeconds[name];
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void PrintRatios(const TBenchmarks& benchmarks, const TRatioReporter& reporter, std::ostream& out) {
  const double cyclesPerSecond = benchmark::CPUInfo::Get().cycles_per_second;
  // One pair on CPU time is enough for the CPU heading with its clock rate.
  const bool wallClock = std::all_of(benchmarks.Ratios.begin(), benchmarks.Ratios.end(),
                                     [](const TRatio& ratio) { return ratio.WallClock; });
  out << (wallClock ? "\nRatios (fastest and median wall-clock time of a run of each"
                    : "\nRatios (fastest CPU time per item of each")
      << "; ratio = ours / peer, below 1 is faster"
      << (wallClock ? std::string() : Format("; cycles at %.2f GHz", cyclesPerSecond / 1e9)) << ")\n";
  // Whole programs take millions of cycles, which say nothing of a step.
  const auto printLine = [&](const std::string& label, double oursTime, const std::string& peerName, double peerTime,
                             const TRatio& ratio) {
    const double value = oursTime / peerTime;
    // Seconds times cycles per second: 2 ns at 3 GHz is 6.0 cycles.
    const std::string cycles = ratio.WallClock ? "" : Format("(%.1f cycles)", oursTime * cyclesPerSecond);
    out << Padded(label, 34) << " ours " << Padded(Time(oursTime), 10) << Padded(cycles, 18) << Padded(peerName, 36)
        << " "
        << Padded(Time(peerTime), 10) << Format(" ratio %.2f  ", value) << Verdict(value, ratio.Goal) << "\n";
  };
  for (const TRatio& ratio : benchmarks.Ratios) {
    const auto& fastest = ratio.WallClock ? reporter.FastestWallSeconds : reporter.FastestSeconds;
    const auto ours = fastest.find(ratio.Ours);
    const auto peer = fastest.find(ratio.Peer);
    // A ratio needs both sides, and a benchmark filter may have run just one of them.
    if (ours == fastest.end() || peer == fastest.end()) continue;
    const auto items = [&](const std::string& name) {
      return ratio.PerIteration ? 1.0 : static_cast<double>(benchmarks.Items.at(name));
    };
    // The peer's name without the size that ends a walk's or a selection's.
    const std::size_t size = ratio.Peer.rfind('/');
    // "A/B/5of10" becomes "A/B", while a name with one slash or none stays whole, as both searches
    // then agree.
    const std::string peerName = ratio.Peer.find('/') == size ? ratio.Peer : ratio.Peer.substr(0, size);
    if (!ratio.WallClock) {
      printLine(ratio.Label, ours->second / items(ratio.Ours), peerName, peer->second / items(ratio.Peer), ratio);
      continue;
    }
    printLine(ratio.Label + ", fastest", ours->second, peerName, peer->second, ratio);
    printLine(ratio.Label + ", median", reporter.MedianWallSeconds.at(ratio.Ours), peerName,
              reporter.MedianWallSeconds.at(ratio.Peer), ratio);
  }
}

// A round of 1024 ranks in 51.2 us is 50 ns per rank; against a bound of 60 ns that prints "met,
// 17% below it". MaxSeconds is a divisor and has to be above zero.
void PrintTimeBounds(const TBenchmarks& benchmarks, const TRatioReporter& reporter, std::ostream& out) {
  const double cyclesPerSecond = benchmark::CPUInfo::Get().cycles_per_second;
  for (const TTimeBound& bound : benchmarks.TimeBounds) {
    const auto ours = reporter.FastestSeconds.find(bound.Ours);
    if (ours == reporter.FastestSeconds.end()) continue;
    const double time = ours->second / static_cast<double>(benchmarks.Items.at(bound.Ours));
    const bool met = time <= bound.MaxSeconds;
    out << Padded(bound.Label, 40) << " ours " << Padded(Time(time), 10)
        << Padded(Format("(%.1f cycles)", time * cyclesPerSecond), 18) << "bound <= " << Time(bound.MaxSeconds)
        << (met ? " met, " : " MISSED, ")
        << Format(met ? "%.0f%% below it" : "%.0f%% above it", 100 * std::abs(time - bound.MaxSeconds) / bound.MaxSeconds)
        << "\n";
  }
}

int RunAndReport(const TBenchmarks& benchmarks) {
  TRatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(benchmarks, reporter, std::cout);
  PrintTimeBounds(benchmarks, reporter, std::cout);
  // A missed goal or bound shows in the tables but leaves the status at 0.
  return reporter.AnyError ? 1 : 0;
}
