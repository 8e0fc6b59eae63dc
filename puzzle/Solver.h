#pragma once
// The solver: tries all 720 orders of the six letters against a puzzle's rules.
#include <cstdint>
#include <functional>

#include "Check.h"
#include "UcomboV2.h"

// Sees each fitting order with its number, from 1, and its tallies.
using TOnSolution = std::function<void(std::int32_t number, const TCandidate& order, const TTallies& tallies)>;

// Configures the engine for the orders of the six letters, walks them in
// ascending alphabetical order, checks each silently and returns how many
// fit. The engine is left configured, past its last order.
std::int32_t FindSolutions(const TPairRules& rules, TComboSet& combos, const TOnSolution& onSolution = {});
