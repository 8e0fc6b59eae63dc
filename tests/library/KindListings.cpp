// Prints, for each kind, its arrangements of a small set in the order of its
// walk, one line per set: "<kind name>: 12 13 14 ...". docs/engine.md shows
// these listings; DocListings.cmake checks that it shows them as printed here.

#include "UcomboV2.h"

#include <cstdint>
#include <iostream>

namespace {

struct Listing {
  TComboKind kind;
  const char* name;
  std::uint16_t r;
  std::uint16_t n;
};

// Two of four values show every order apart; the kinds with repetition also
// take r above n.
constexpr Listing kListings[] = {
    {ckLexCombos, "ckLexCombos", 2, 4},
    {ckLexPerms, "ckLexPerms", 2, 4},
    {ckLexCombosDesc, "ckLexCombosDesc", 2, 4},
    {ckLexPermsDesc, "ckLexPermsDesc", 2, 4},
    {ckColexCombos, "ckColexCombos", 2, 4},
    {ckColexCombosDesc, "ckColexCombosDesc", 2, 4},
    {ckRepPerms, "ckRepPerms", 2, 4},
    {ckRepPerms2, "ckRepPerms2", 2, 4},
    {ckRepPermsDesc, "ckRepPermsDesc", 2, 4},
    {ckRepCombos, "ckRepCombos", 2, 4},
    {ckRepCombos2, "ckRepCombos2", 2, 4},
    {ckRepCombosDesc, "ckRepCombosDesc", 2, 4},
    {ckRepPerms, "ckRepPerms", 3, 2},
    {ckRepPermsDesc, "ckRepPermsDesc", 3, 2},
    {ckRepCombos, "ckRepCombos", 3, 2},
    {ckRepCombosDesc, "ckRepCombosDesc", 3, 2},
};

}  // namespace

int main() {
  for (const Listing& listing : kListings) {
    TComboSet set;
    set.Configure(listing.r, listing.n, listing.kind);
    std::cout << listing.name << ':';
    while (set.NextArrangement()) {
      std::cout << ' ';
      for (int i = 1; i <= set.R; ++i) std::cout << set.Selected[i];
    }
    std::cout << '\n';
  }
  return 0;
}
