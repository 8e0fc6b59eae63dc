// A new set, Configure's clamps and counts, and the before-first states.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <memory>
#include <vector>

#include "ArrangementOracle.h"
#include "UcomboV2.h"

namespace {

using oracle::allZero;
using oracle::sameState;

// Also called after refused calls, to show that they wrote nothing to the set.
void expectUntouchedNewSet(const TComboSet& set) {
  EXPECT_EQ(set.N, 0);
  EXPECT_EQ(set.R, 0);
  EXPECT_EQ(set.Total, 0);
  EXPECT_EQ(set.Kind, ckLexCombos);
  EXPECT_TRUE(allZero(set.Used));
  EXPECT_TRUE(allZero(set.Selected));
}

// The two objects are initialised differently: the first by default initialisation, the second by
// make_unique's value initialisation, which can zero members that the first form would leave
// unset. Both are therefore checked.
TEST(NewSetTest, EveryMemberIsZeroOnTheStackAndOnTheHeap) {
  const TComboSet onStack;
  expectUntouchedNewSet(onStack);
  const auto onHeap = std::make_unique<TComboSet>();
  expectUntouchedNewSet(*onHeap);
}

// Stepping is tried three times because a refusal must not change what the next call does. The
// final check confirms that neither the steps nor the seeks left a trace.
TEST(NewSetTest, NeverConfiguredSetHasNothingToStepOrSelect) {
  TComboSet set;
  for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
  for (std::int64_t rank : {std::int64_t{1}, std::int64_t{0}, INT64_MAX}) EXPECT_FALSE(set.SeekRank(rank));
  expectUntouchedNewSet(set);
}

// The first three fields are Configure's arguments, the rest what the set must hold afterwards.
// The kind is a plain byte so that rows can carry values such as 12 that belong to no known kind.
struct CountRow {
  std::uint16_t r;
  std::uint16_t n;
  std::uint8_t kind;
  std::uint16_t storedR;
  std::uint16_t storedN;
  std::int64_t total;
};

void PrintTo(const CountRow& c, std::ostream* os) { *os << "r" << c.r << "_n" << c.n << "_" << oracle::nameOf(c.kind); }

class CountsTable : public testing::TestWithParam<CountRow> {};

TEST_P(CountsTable, StoresClampedSizesAndTheCount) {
  const CountRow& row = GetParam();
  TComboSet set;
  set.Configure(row.r, row.n, static_cast<TComboKind>(row.kind));
  EXPECT_EQ(set.R, row.storedR);
  EXPECT_EQ(set.N, row.storedN);
  EXPECT_EQ(set.Kind, static_cast<TComboKind>(row.kind));
  EXPECT_EQ(set.Total, row.total);
}

// Without repetition r is lowered to n, so 5 of 3 is stored as 3 of 3 and permutations count 3! =
// 6. With repetition r stays 5, giving 3^5 = 243 and C(7,5) = 21. Kind 12 stores a Total of 0 but
// still has its sizes clamped, and n = 150 becomes 100 for it. In the last group, 2^63 for 63
// positions over 2 values is one more than a signed 64-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, CountsTable,
    testing::Values(CountRow{6, 6, ckLexPerms, 6, 6, 720}, CountRow{3, 5, ckLexCombos, 3, 5, 10},
                    CountRow{3, 5, ckLexCombosDesc, 3, 5, 10}, CountRow{3, 5, ckColexCombos, 3, 5, 10},
                    CountRow{3, 5, ckColexCombosDesc, 3, 5, 10}, CountRow{3, 5, ckLexPerms, 3, 5, 60},
                    CountRow{3, 5, ckRepPerms, 3, 5, 125}, CountRow{3, 5, ckRepCombos, 3, 5, 35},
                    CountRow{5, 3, ckLexCombos, 3, 3, 1}, CountRow{5, 3, ckLexPerms, 3, 3, 6},
                    CountRow{5, 3, ckRepPerms, 5, 3, 243}, CountRow{5, 3, ckRepCombos, 5, 3, 21},
                    CountRow{2, 150, ckLexCombos, 2, 150, 11175}, CountRow{2, 150, ckLexPerms, 2, 100, 9900},
                    CountRow{2, 150, ckRepPerms, 2, 100, 10000}, CountRow{2, 150, ckRepCombos, 2, 100, 5050},
                    CountRow{12, 40, ckLexCombos, 12, 40, 5586853480},
                    CountRow{10, 100, ckRepCombos, 10, 100, 42634215112710},
                    CountRow{20, 20, ckLexPerms, 20, 20, 2432902008176640000},
                    CountRow{4, 65535, ckLexCombos, 4, 65535, 768497061427625985},
                    CountRow{3, 0, ckLexCombos, 0, 0, 1}, CountRow{3, 0, ckRepCombos, 3, 0, 1},
                    CountRow{3, 5, 12, 3, 5, 0},
                    // n above 100 stays in the plain combination kinds only
                    CountRow{2, 101, ckLexPerms, 2, 100, 9900}, CountRow{2, 101, ckLexCombos, 2, 101, 5050},
                    CountRow{2, 150, ckColexCombosDesc, 2, 150, 11175}, CountRow{2, 150, ckLexPermsDesc, 2, 100, 9900},
                    CountRow{2, 150, ckRepPermsDesc, 2, 100, 10000}, CountRow{2, 150, ckRepCombosDesc, 2, 100, 5050},
                    CountRow{2, 150, 12, 2, 100, 0},
                    // counts that cannot be held show as -1
                    CountRow{21, 21, ckLexPerms, 21, 21, -1}, CountRow{25, 30, ckLexPermsDesc, 25, 30, -1},
                    CountRow{10, 100, ckLexPerms, 10, 100, -1}, CountRow{25, 71, ckLexCombos, 25, 71, -1},
                    CountRow{10, 100, ckRepPerms, 10, 100, -1}, CountRow{63, 2, ckRepPerms2, 63, 2, -1},
                    CountRow{100, 100, ckRepCombos, 100, 100, -1}));

// There is exactly one way to choose nothing, so Total is 1 while N keeps its value. NoPositions
// shows that this one arrangement can still be neither stepped to nor selected.
TEST(CountsTable, EmptyArrangementIsCountedOnceInEveryKind) {
  for (const oracle::KindInfo& info : oracle::Kinds) {
    TComboSet set;
    set.Configure(0, 5, info.kind);
    EXPECT_EQ(set.R, 0) << info.name;
    EXPECT_EQ(set.N, 5) << info.name;
    EXPECT_EQ(set.Total, 1) << info.name;
  }
}

// Describes the arrays right after Configure, before any step. Slots and flags that a row does not
// list are expected to be 0.
struct BeforeFirstRow {
  std::uint8_t kind;
  std::vector<std::int32_t> selected;  // slots 0 to 4
  std::vector<int> taken;              // values whose flag is 1
};

void PrintTo(const BeforeFirstRow& c, std::ostream* os) { *os << oracle::nameOf(c.kind); }

class BeforeFirstStates : public testing::TestWithParam<BeforeFirstRow> {};

TEST_P(BeforeFirstStates, ThreeOfFive) {
  const BeforeFirstRow& row = GetParam();
  TComboSet set;
  set.Configure(3, 5, static_cast<TComboKind>(row.kind));
  // The expected arrays start zeroed and are compared over their full length, so a stray write
  // beyond position r or a flag too many fails the test too.
  std::int32_t selected[TComboSet::SlotCount] = {};
  for (std::size_t i = 0; i < row.selected.size(); ++i) selected[i] = row.selected[i];
  std::int32_t used[TComboSet::SlotCount] = {};
  for (int v : row.taken) used[v] = 1;
  EXPECT_TRUE(std::equal(selected, selected + TComboSet::SlotCount, set.Selected));
  EXPECT_TRUE(std::equal(used, used + TComboSet::SlotCount, set.Used));
}

// Most rows differ from the first arrangement at the last position: plain combinations hold 1,2,2
// ahead of 1,2,3, and descending sequences hold 5,5,6 ahead of 5,5,5, where 6 is n + 1. Ascending
// permutations hold 0 in position 1 instead, and the flag of value 0 is set with those of 5 and 4.
// Kinds 12 and 255 get the same state as ckLexCombos.
INSTANTIATE_TEST_SUITE_P(Table, BeforeFirstStates,
                         testing::Values(BeforeFirstRow{ckLexCombos, {0, 1, 2, 2}, {}},
                                         BeforeFirstRow{12, {0, 1, 2, 2}, {}}, BeforeFirstRow{255, {0, 1, 2, 2}, {}},
                                         BeforeFirstRow{ckLexPerms, {0, 0, 5, 4}, {0, 4, 5}},
                                         BeforeFirstRow{ckLexCombosDesc, {0, 3, 4, 6}, {}},
                                         BeforeFirstRow{ckLexPermsDesc, {0, 5, 4, 6}, {4, 5}},
                                         BeforeFirstRow{ckColexCombos, {0, 0, 1, 2}, {}},
                                         BeforeFirstRow{ckColexCombosDesc, {0, 1, 2, 6}, {}},
                                         BeforeFirstRow{ckRepPerms, {0, 1, 1, 0}, {}},
                                         BeforeFirstRow{ckRepPerms2, {0, 1, 1, 0}, {}},
                                         BeforeFirstRow{ckRepCombos, {0, 1, 1, 0}, {}},
                                         BeforeFirstRow{ckRepCombos2, {0, 1, 1, 0}, {}},
                                         BeforeFirstRow{ckRepPermsDesc, {0, 5, 5, 6}, {}},
                                         BeforeFirstRow{ckRepCombosDesc, {0, 5, 5, 6}, {}}));

// Position 1 holds 0 and the others hold 6 down to 2, so 1 is the only value left unflagged. The
// first step must turn this into 1,2,3,4,5,6.
TEST(BeforeFirstStates, SixOfSixPermutations) {
  TComboSet set;
  set.Configure(6, 6, ckLexPerms);
  // Covers slot 0, the six positions and the slot just after them, which must stay 0.
  const std::vector<std::int32_t> expected = {0, 0, 6, 5, 4, 3, 2, 0};
  EXPECT_EQ(std::vector<std::int32_t>(set.Selected, set.Selected + 8), expected);
  EXPECT_EQ(set.Used[0], 1);
  EXPECT_EQ(set.Used[1], 0);
  for (int v = 2; v <= 6; ++v) EXPECT_EQ(set.Used[v], 1) << v;
  EXPECT_EQ(set.Used[7], 0);
  // Asserted, because the selection compared next means nothing if the step failed.
  ASSERT_TRUE(set.NextArrangement());
  EXPECT_EQ(oracle::selectedOf(set), (oracle::Arrangement{1, 2, 3, 4, 5, 6}));
}

// With no positions the writes meant for position r land in slot 0.
struct EmptyRow {
  std::uint8_t kind;
  std::int32_t slotZero;
  std::int32_t usedZero;
};

void PrintTo(const EmptyRow& c, std::ostream* os) { *os << oracle::nameOf(c.kind); }

class NoPositions : public testing::TestWithParam<EmptyRow> {};

// Slot 0 is compared with the row and every other slot with 0. The copy taken before stepping then
// shows that refused steps leave the set as Configure made it.
TEST_P(NoPositions, SlotZeroHoldsWhatTheKindWroteAndNothingSteps) {
  const EmptyRow& row = GetParam();
  TComboSet set;
  set.Configure(0, 5, static_cast<TComboKind>(row.kind));
  EXPECT_EQ(set.Selected[0], row.slotZero);
  EXPECT_EQ(set.Used[0], row.usedZero);
  for (int slot = 1; slot < TComboSet::SlotCount; ++slot) {
    EXPECT_EQ(set.Selected[slot], 0) << slot;
    EXPECT_EQ(set.Used[slot], 0) << slot;
  }
  const TComboSet configured = set;
  for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
  EXPECT_TRUE(sameState(set, configured));
  EXPECT_FALSE(set.SeekRank(1));
}

// The values follow the formulas seen with three positions: ckLexCombos writes r - 1 at position
// r, which is 2 for r = 3 and -1 here, and several descending kinds write n + 1 = 6. Ascending
// permutations set the flag of value 0.
INSTANTIATE_TEST_SUITE_P(Table, NoPositions,
                         testing::Values(EmptyRow{ckLexCombos, -1, 0}, EmptyRow{ckLexPerms, 0, 1},
                                         EmptyRow{ckLexCombosDesc, 1, 0}, EmptyRow{ckLexPermsDesc, 6, 0},
                                         EmptyRow{ckColexCombos, 0, 0}, EmptyRow{ckColexCombosDesc, 6, 0},
                                         EmptyRow{ckRepPerms, 0, 0}, EmptyRow{ckRepPerms2, 0, 0},
                                         EmptyRow{ckRepPermsDesc, 6, 0}, EmptyRow{ckRepCombos, 0, 0},
                                         EmptyRow{ckRepCombos2, 0, 0}, EmptyRow{ckRepCombosDesc, 6, 0},
                                         EmptyRow{12, -1, 0}));

// Total is 1 here although ConfigIsValid refuses the sizes, so a positive Total alone does not
// mean that a set can be walked.
TEST(NoValues, RepetitionKindsWithNoValuesDoNotStep) {
  for (TComboKind kind : oracle::kindsWhere(oracle::allowsRepetition)) {
    SCOPED_TRACE(oracle::nameOf(kind));
    TComboSet set;
    set.Configure(3, 0, kind);
    EXPECT_EQ(set.R, 3);
    EXPECT_EQ(set.Total, 1);
    EXPECT_FALSE(TComboSet::ConfigIsValid(set.R, set.N, set.Kind));
    const TComboSet configured = set;
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
    EXPECT_TRUE(sameState(set, configured));
    EXPECT_FALSE(set.SeekRank(1));
  }
}

// Compares a fresh set with one that has been walked, sought and reconfigured, so anything
// Configure fails to reset shows up. The loop runs two values past the size of the kind table to
// include kinds without arrangements.
TEST(ReconfigureTest, SameArgumentsAfterAWalkGiveTheSameState) {
  for (int kind = 0; kind < static_cast<int>(oracle::Kinds.size()) + 2; ++kind) {
    const auto k = static_cast<TComboKind>(kind);
    SCOPED_TRACE(oracle::nameOf(k));
    TComboSet fresh;
    fresh.Configure(4, 6, k);
    TComboSet used;
    used.Configure(4, 6, k);
    // Runs the walk to its end; a kind without arrangements leaves the loop at the first call.
    while (used.NextArrangement()) {
    }
    used.SeekRank(3);
    // A detour through another size and kind, with one step taken, leaves different selections and
    // flags for the last Configure to clear.
    used.Configure(2, 9, ckLexPerms);
    used.NextArrangement();
    used.Configure(4, 6, k);
    EXPECT_TRUE(sameState(fresh, used));
    // The walk starts over, although the earlier one had ended.
    const bool hasArrangements = oracle::findKind(k) != nullptr;
    EXPECT_EQ(used.NextArrangement(), hasArrangements);
    EXPECT_EQ(fresh.NextArrangement(), hasArrangements);
    // Compared again after one step, since a difference in hidden state would only show in what
    // the walk does next.
    EXPECT_TRUE(sameState(fresh, used));
  }
}

}  // namespace
