#include "SharedComboSet.h"

#include "Random.h"

// Runs when this unit initialises, before the window's unit and main().
TComboSet* SharedComboSet = [] {
  auto* shared = new TComboSet();
  platform::Randomize();
  return shared;
}();
