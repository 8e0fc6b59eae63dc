#include "UcomboV2/SharedComboSet.h"

#include "platform/Random.h"

// Runs when this unit initialises, before the window's unit and main().
TComboSet* SharedComboSet = [] {
  auto* shared = new TComboSet();
  platform::Randomize();
  return shared;
}();
