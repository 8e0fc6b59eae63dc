// Prints what the shared object computes with the engine inside it.
#include <cstdio>

#include "ComboCount.h"

int main() {
  // ckLexCombos 31 of 66 and its last combination's first value.
  std::printf("C(66, 31) = %lld\n", combo_count(31, 66, 0));
  std::printf("last starts with %d\n", combo_value_at(31, 66, 0, combo_count(31, 66, 0), 1));
  return 0;
}
