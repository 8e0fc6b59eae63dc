#pragma once
// The run around the benchmarks: the checks before, the summary after.
#include <iosfwd>
#include <map>
#include <string>

#include "Suite.h"
#include "SummaryReporter.h"

// Runs every check; prints the failures and a count. True when all passed.
bool RunChecks(const TSuite& suite, std::ostream& out);

// One line per comparison with the ratio ours/peer and its target, one per
// single benchmark, then the memory report.
void PrintSummary(const TSuite& suite, const std::map<std::string, TMeasured>& results, std::ostream& out);
