#include "SharedComboSet.h"

#include <type_traits>

#include "Random.h"

// Nothing runs for it when the program ends.
static_assert(std::is_trivially_destructible_v<TComboSet>);

void StartSharedComboSet() {
  SharedComboSet();
  platform::Randomize();
}

TComboSet& SharedComboSet() {
  static TComboSet shared;
  return shared;
}
