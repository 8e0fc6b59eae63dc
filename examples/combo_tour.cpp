// The three things TComboSet does: walk every arrangement of a set, select
// one by its rank without walking, and count.

#include <UcomboV2/UcomboV2.h>

#include <cstdint>
#include <iostream>

namespace {

void printArrangement(const TComboSet& set) {
  for (int i = 1; i <= set.R; ++i) std::cout << (i > 1 ? " " : "") << set.Selected[i];
  std::cout << '\n';
}

}  // namespace

int main() {
  TComboSet set;

  set.Configure(3, 5, ckLexCombos);
  std::cout << "The " << set.Total << " combinations of 3 of the values 1 to 5:\n";
  while (set.NextArrangement()) printArrangement(set);

  // Ranks count from 1; the walk goes on from the selected arrangement.
  const std::int64_t rank = 20000;
  set.Configure(8, 8, ckLexPerms);
  if (!set.SeekRank(rank)) return 1;
  std::cout << "Permutation " << rank << " of the " << set.Total << " of 8 values: ";
  printArrangement(set);
  if (!set.NextArrangement()) return 1;
  std::cout << "and the one after it: ";
  printArrangement(set);

  set.Configure(10, 100, ckRepCombos);
  std::cout << "Multisets of 10 of 100 values: " << set.Total << '\n';

  // A count of 2^63 or more cannot be held: Total is then -1.
  set.Configure(20, 100, ckRepCombos);
  std::cout << "Multisets of 20 of 100 values: " << (set.Total < 0 ? "too many to count" : "countable") << '\n';
  return 0;
}
