#pragma once
// A row of a test table that names one configuration: r positions over the
// values 1..n of one kind, printed as "r<r>_n<n>_<kind name>".
#include <cstdint>
#include <ostream>

#include "ArrangementOracle.h"
#include "UcomboV2.h"

struct ConfigurationCase {
  int r;
  int n;
  TComboKind kind;

  void configure(TComboSet& set) const {
    set.Configure(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
  }
};

inline void PrintTo(const ConfigurationCase& c, std::ostream* os) {
  *os << "r" << c.r << "_n" << c.n << "_" << oracle::nameOf(c.kind);
}
