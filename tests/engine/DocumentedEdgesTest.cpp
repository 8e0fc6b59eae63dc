// What the header and docs/engine.md say of the arguments and of the end of
// a walk: 16-bit r and n that wrap, the clamp of n before that of r, the
// state a finished walk leaves, and the counting functions' values outside
// their domains.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "ArrangementOracle.h"
#include "ConfigurationCase.h"
#include "UcomboV2.h"

namespace {

using oracle::Arrangement;
using oracle::selectedOf;

// An int argument converts to the 16-bit parameter: 70000 wraps to 4464,
// -1 to 65535, and the clamps then apply to those.
TEST(ConfigureArguments, IntArgumentsWrapToSixteenBitsBeforeTheClamps) {
  const int r = 70000;
  const int n = -1;
  TComboSet set;
  set.Configure(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), ckLexCombos);
  EXPECT_EQ(set.R, 4464);
  EXPECT_EQ(set.N, 65535);
  set.Configure(static_cast<std::uint16_t>(3), static_cast<std::uint16_t>(n), ckLexPerms);
  EXPECT_EQ(set.N, 100);
  EXPECT_EQ(set.Total, 970200);
}

struct ClampRow {
  ConfigurationCase asked;
  int storedR;
  int storedN;
  std::int64_t total;
};

void PrintTo(const ClampRow& row, std::ostream* os) { PrintTo(row.asked, os); }

class ClampOrder : public testing::TestWithParam<ClampRow> {};

// n is clamped first, then r to that n where repetition is not allowed; only
// an r that stays above 100 leaves a set without arrangements.
TEST_P(ClampOrder, ClampsNThenRToIt) {
  const ClampRow& row = GetParam();
  TComboSet set;
  row.asked.configure(set);
  EXPECT_EQ(set.R, row.storedR);
  EXPECT_EQ(set.N, row.storedN);
  EXPECT_EQ(set.Total, row.total);
}

INSTANTIATE_TEST_SUITE_P(Table, ClampOrder,
                         testing::Values(ClampRow{{150, 5, ckLexCombos}, 5, 5, 1},
                                         ClampRow{{150, 150, ckLexPerms}, 100, 100, -1},
                                         ClampRow{{150, 120, ckColexCombos}, 120, 120, 0},
                                         ClampRow{{150, 5, ckRepCombos}, 150, 5, 0},
                                         ClampRow{{3, 150, ckRepPerms}, 3, 100, 1000000}));

struct EndRow {
  ConfigurationCase configuration;
  Arrangement last;
};

void PrintTo(const EndRow& row, std::ostream* os) { PrintTo(row.configuration, os); }

class EndOfWalk : public testing::TestWithParam<EndRow> {};

// After the last arrangement Selected stays on it; in ckLexPerms and
// ckLexPermsDesc Used keeps the flag of Selected[1] alone, elsewhere it is
// all 0.
TEST_P(EndOfWalk, LeavesTheLastArrangementAndTheFlagOfItsFirstValue) {
  const EndRow& row = GetParam();
  TComboSet set;
  row.configuration.configure(set);
  while (set.NextArrangement()) {
  }
  EXPECT_EQ(selectedOf(set), row.last);
  std::int32_t expected[TComboSet::SlotCount] = {};
  if (oracle::usesTakenFlags(set.Kind)) expected[row.last.front()] = 1;
  for (int v = 0; v < TComboSet::SlotCount; ++v) EXPECT_EQ(set.Used[v], expected[v]) << "Used[" << v << "]";
}

INSTANTIATE_TEST_SUITE_P(Table, EndOfWalk,
                         testing::Values(EndRow{{3, 3, ckLexPerms}, {3, 2, 1}}, EndRow{{5, 5, ckLexPerms}, {5, 4, 3, 2, 1}},
                                         EndRow{{2, 4, ckLexPerms}, {4, 3}},
                                         EndRow{{5, 5, ckLexPermsDesc}, {1, 2, 3, 4, 5}},
                                         EndRow{{2, 4, ckLexPermsDesc}, {1, 2}},
                                         EndRow{{2, 4, ckLexCombos}, {3, 4}}, EndRow{{3, 2, ckRepPermsDesc}, {1, 1, 1}}));

}  // namespace
