// A shared object built on the installed static engine: the count of a
// configuration and the arrangement of one rank, for a program that loads it.
#include "ComboCount.h"

#include <UcomboV2/UcomboV2.h>

long long combo_count(int r, int n, int kind) {
  TComboSet set;
  set.Configure(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), static_cast<TComboKind>(kind));
  return set.Total;
}

int combo_value_at(int r, int n, int kind, long long rank, int position) {
  TComboSet set;
  set.Configure(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), static_cast<TComboKind>(kind));
  return set.SeekRank(rank) ? set.Selected[position] : 0;
}
