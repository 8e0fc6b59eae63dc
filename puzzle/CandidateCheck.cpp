/*
 * Counts a candidate's adjacent pairs against the rules and compares the tallies with the targets.
 * checksolution passes the tallies to the board only when they are complete: either the early
 * stops were off or the candidate fits.
 */
#include "CandidateCheck.h"

bool CheckCandidate(const TPairRules& rules, const TCandidate& candidate, bool showTallies, TTallies& tallies) {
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
        // Tallies only grow, so one above its target settles the result; counting goes on only if
        // the tallies are to be shown.
        if (tally > rule.Target) {
          fits = false;
          if (!showTallies) break;
        }
      }
    }
    if (!showTallies && !fits) break;
  }
  // A tally that fell short shows only after the whole count: target 2 with tally 1 fails here.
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

bool checksolution(const TPairRules& rules, const TCandidate& candidate, bool showTallies, TPuzzleBoard& board) {
  TTallies tallies;
  const bool fits = CheckCandidate(rules, candidate, showTallies, tallies);
  if (showTallies || fits) {
    for (int c = 0; c < StackCount; ++c) {
      for (int o = 0; o < 2; ++o) board.SetTallyCell(c, o, tallies[c][o]);
    }
  }
  return fits;
}
