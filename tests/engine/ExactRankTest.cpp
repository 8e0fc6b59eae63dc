// Selection by rank where the counts lie between 2^53 and 2^63, in every
// kind: the first, the last and seeded random ranks select the arrangement
// that the oracle builds for that rank from the definitions, the step after
// each selection gives the next one (or false after the last), and the rank
// after the true count is refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ArrangementOracle.h"
#include "ConfigurationCase.h"
#include "UcomboV2.h"

namespace {

using oracle::Arrangement;
using oracle::selectedOf;

constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

// The ranks asked for: both ends, their neighbours and seeded random ones.
std::vector<std::int64_t> ranksOf(std::int64_t count, std::uint64_t seed, int randomRanks) {
  std::vector<std::int64_t> ranks = {1, 2, count / 2, count - 1, count};
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<std::int64_t> anyRank(1, count);
  for (int i = 0; i < randomRanks; ++i) ranks.push_back(anyRank(random));
  return ranks;
}

// The ranks whose selection, or the step after it, differs from the
// oracle's, as "rank: what went wrong" lines.
std::vector<std::string> disagreements(const ConfigurationCase& c, int randomRanks) {
  std::vector<std::string> wrong;
  TComboSet set;
  c.configure(set);
  const auto count = static_cast<std::int64_t>(oracle::exactCount(set.R, set.N, c.kind));
  auto report = [&](std::int64_t rank, const std::string& what) {
    wrong.push_back(std::to_string(rank) + ": " + what);
  };
  if (set.Total != count) report(0, "Total " + std::to_string(set.Total) + ", true count " + std::to_string(count));
  const auto seed = static_cast<std::uint64_t>(c.r * 131071 + c.n * 127 + c.kind);
  for (std::int64_t rank : ranksOf(count, seed, randomRanks)) {
    if (rank < 1) continue;
    if (!set.SeekRank(rank)) {
      report(rank, "refused");
      continue;
    }
    const Arrangement expected = oracle::arrangementOf(rank, c.r, c.n, c.kind);
    if (selectedOf(set) != expected) {
      report(rank, "selected another arrangement");
      continue;
    }
    if (oracle::usesTakenFlags(c.kind) ? !oracle::flagsMatchSelection(set) : !oracle::allZero(set.Used)) {
      report(rank, "flags other values than it selected");
    }
    const bool stepped = set.NextArrangement();
    if (rank == count) {
      if (stepped) report(rank, "stepped past the last arrangement");
    } else if (!stepped || selectedOf(set) != oracle::arrangementOf(rank + 1, c.r, c.n, c.kind)) {
      report(rank, "the step after it gave another arrangement");
    }
  }
  if (count < INT64_MAX && set.SeekRank(count + 1)) report(count + 1, "accepted beyond the true count");
  return wrong;
}

void expectEveryRankExact(const ConfigurationCase& c, int randomRanks) {
  const std::vector<std::string> wrong = disagreements(c, randomRanks);
  std::ostringstream shown;
  for (std::size_t i = 0; i < wrong.size() && i < 5; ++i) shown << "\n  rank " << wrong[i];
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " ranks disagree, among them:" << shown.str();
}

class RanksBeyondTwoTo53 : public testing::TestWithParam<ConfigurationCase> {};

TEST_P(RanksBeyondTwoTo53, SelectExactlyTheArrangementOfTheRank) {
  const ConfigurationCase& c = GetParam();
  const oracle::Count count = oracle::exactCount(c.r, c.n, c.kind);
  ASSERT_GE(count, static_cast<oracle::Count>(kTwoTo53));
  ASSERT_LT(count, oracle::CountCap);
  // The oracle is consistent with its own ranks.
  for (std::int64_t rank : ranksOf(static_cast<std::int64_t>(count), 1, 60)) {
    ASSERT_EQ(oracle::rankOf(oracle::arrangementOf(rank, c.r, c.n, c.kind), c.n, c.kind, count), rank);
  }
  expectEveryRankExact(c, 60);
}

// Each family's configurations, counted between 2^53 and 2^63: inside and
// beyond the Pascal table, with r near n / 2 and with n large.
std::vector<ConfigurationCase> beyondTwoTo53() {
  const std::vector<std::pair<oracle::Family, std::vector<std::pair<int, int>>>> shapes = {
      {oracle::Family::Combinations,
       {{30, 60}, {31, 64}, {30, 65}, {31, 66}, {33, 66}, {20, 67}, {15, 100}, {12, 200}, {7, 1665}, {8, 856},
        {5, 10000}, {4, 65535}}},
      {oracle::Family::Permutations, {{20, 20}, {19, 20}, {18, 19}, {12, 40}, {10, 50}, {9, 100}}},
      {oracle::Family::RepPermutations, {{59, 2}, {61, 2}, {62, 2}, {39, 3}, {27, 5}, {21, 7}, {10, 78}, {9, 100}}},
      {oracle::Family::RepCombinations, {{30, 36}, {31, 36}, {33, 34}, {15, 100}, {50, 20}, {100, 16}}},
  };
  std::vector<ConfigurationCase> cases;
  for (const auto& [family, configurations] : shapes) {
    for (TComboKind kind : oracle::kindsOf(family)) {
      for (const auto& [r, n] : configurations) cases.push_back({r, n, kind});
    }
  }
  // The binomials that extended-precision arithmetic once rounded one off.
  for (const oracle::RoundedBinomial& rounded : oracle::roundedBinomials()) {
    for (TComboKind kind : oracle::kindsOf(oracle::Family::Combinations)) cases.push_back({rounded.r, rounded.n, kind});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, RanksBeyondTwoTo53, testing::ValuesIn(beyondTwoTo53()));

// Every configuration whose counts pass through C(65, r) or C(66, r), of any
// size below 2^63: its extreme ranks and a few others.
class RanksAcrossTheSixtyFiveRow : public testing::TestWithParam<TComboKind> {};

TEST_P(RanksAcrossTheSixtyFiveRow, SelectExactlyTheArrangementOfTheRank) {
  const TComboKind kind = GetParam();
  const bool repetition = oracle::allowsRepetition(kind);
  for (int top : {66, 67}) {
    for (int r = 1; r < top; ++r) {
      const ConfigurationCase c{r, repetition ? top - r + 1 : top, kind};
      if (c.n > 100 || oracle::exactCount(c.r, c.n, kind) >= oracle::CountCap) continue;
      SCOPED_TRACE(testing::PrintToString(c));
      expectEveryRankExact(c, 3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RanksAcrossTheSixtyFiveRow,
                         testing::ValuesIn([] {
                           std::vector<TComboKind> kinds = oracle::kindsOf(oracle::Family::Combinations);
                           for (TComboKind kind : oracle::kindsOf(oracle::Family::RepCombinations)) kinds.push_back(kind);
                           return kinds;
                         }()),
                         [](const testing::TestParamInfo<TComboKind>& info) { return oracle::nameOf(info.param); });

}  // namespace
