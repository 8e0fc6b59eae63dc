/*
 * Tallies each adjacent letter pair of a candidate against the rules' pair lists, then holds the
 * tallies against the targets.
 */
#include "Check.h"

bool CheckCandidate(const TPairRules& rules, const TCandidate& candidate, bool countToEnd, TTallies& tallies) {
  tallies = {};
  bool fits = true;
  for (int i = 0; i < PairsPerStack; ++i) {
    const char upper = candidate[i];
    const char lower = candidate[i + 1];
    for (const TPairRule& rule : rules) {
      std::int32_t& tally = tallies[rule.Column][rule.Orientation];
      for (const auto& pair : rule.Pairs) {
        if (pair[0] != upper || pair[1] != lower) continue;
        ++tally;
        // A tally never goes down, so one past its target settles the result.
        if (tally > rule.Target) {
          fits = false;
          if (!countToEnd) break;
        }
      }
    }
    if (!countToEnd && !fits) break;
  }
  // A tally below its target shows only here, once all five pairs are counted.
  if (fits) {
    for (const TPairRule& rule : rules) {
      if (rule.Target != tallies[rule.Column][rule.Orientation]) {
        fits = false;
        break;
      }
    }
  }
  return fits;
}
