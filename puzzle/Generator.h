#pragma once
// Create: draws a hidden solution and four clue stacks at random, derives the
// targets from them, and repeats until exactly one order fits.
#include <cstdint>

#include "Puzzle.h"
#include "Random.h"
#include "UcomboV2.h"

// One attempt: five orders of the six letters, each drawn by a uniform rank,
// the hidden solution first; each stack's targets count its adjacent pairs
// against the hidden solution's, in order and reversed.
struct TAttempt {
  TPuzzle Puzzle;
  TCandidate Hidden;
};
TAttempt DrawAttempt(platform::Random& random, TComboSet& combos);

// Attempts until the solver counts one solution, the hidden one. The engine
// is left configured for the orders of the six letters, past its last.
struct TCreation {
  TPuzzle Puzzle;
  std::int64_t Attempts;
};
TCreation CreatePuzzle(platform::Random& random, TComboSet& combos);
