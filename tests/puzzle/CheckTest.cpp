// The candidate check against the built-in puzzle: a table of candidates with
// their results and tallies, and every order of the letters and random
// strings against the oracle's independent count of adjacent pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Check.h"
#include "OraclePuzzle.h"

namespace {

// Copies exactly StackHeight characters without looking at the length, so the text must have at
// least that many: empty cells are written out as spaces, as in "BDAFE ".
TCandidate CandidateFrom(const std::string& text) {
  TCandidate candidate;
  std::copy_n(text.begin(), StackHeight, candidate.begin());
  return candidate;
}

// "in-order row/reversed row", columns 0 to 3.
std::string TallyText(const TTallies& tallies) {
  // The tallies are indexed by column first, but the text runs through the columns within each
  // orientation. "0000/1102" means no pair in order, and reversed one each in columns 0 and 1,
  // none in 2 and two in 3.
  std::string text;
  for (int o = 0; o < 2; ++o) {
    if (o == 1) text += '/';
    for (int c = 0; c < StackCount; ++c) text += std::to_string(tallies[c][o]);
  }
  return text;
}

// One row of the table: the candidate's six cells from first to last, how to count, and what must
// come back.
struct CheckCase {
  const char* name;
  const char* candidate;
  bool countToEnd;
  bool fits;
  const char* tallies;  // null where a silent count stops early and leaves them partial
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTable, ResultAndTallies) {
  const CheckCase& c = GetParam();
  TTallies tallies;
  EXPECT_EQ(CheckCandidate(PairRulesOf(BuiltInPuzzle()), CandidateFrom(c.candidate), c.countToEnd, tallies), c.fits);
  // A null text skips the tallies, so such a row checks the result alone.
  if (c.tallies) {
    EXPECT_EQ(TallyText(tallies), c.tallies);
  }
}

// The names become test names, so they must be unique and free of spaces. ABABAB holds AB three
// times and BA twice, which gives 3 reversed and 2 in order in column 2. The literal with high
// bytes is split after \x80 because a hex escape takes in all hex digits that follow, and A and F
// are hex digits.
INSTANTIATE_TEST_SUITE_P(
    BuiltInPuzzle, CheckTable,
    ::testing::Values(CheckCase{"Solution", "BDAFEC", true, true, "0000/1102"},
                      CheckCase{"SolutionSilentCountsAll", "BDAFEC", false, true, "0000/1102"},
                      CheckCase{"UpsideDownSwapsTheRows", "CEFADB", true, false, "1102/0000"},
                      CheckCase{"UpsideDownSilent", "CEFADB", false, false, nullptr},
                      CheckCase{"AlphabeticalCountsOverTheTarget", "ABCDEF", true, false, "1010/2111"},
                      CheckCase{"AlphabeticalSilent", "ABCDEF", false, false, nullptr},
                      CheckCase{"ReverseAlphabetical", "FEDCBA", true, false, "2111/1010"},
                      CheckCase{"SpacesMeetNothing", "B AF C", true, false, "0000/0100"},
                      CheckCase{"LastCellEmptyLeavesATallyUnder", "BDAFE ", true, false, "0000/1101"},
                      CheckCase{"EmptyColumn", "      ", true, false, "0000/0000"},
                      CheckCase{"RepeatedPairsCountEachTime", "ABABAB", true, false, "0020/0030"},
                      CheckCase{"LowerCaseMeetsNothing", "bdafec", true, false, "0000/0000"},
                      CheckCase{"LowerCaseSilent", "bdafec", false, false, nullptr},
                      CheckCase{"HighBytesMeetNothing", "\xff\x80" "AF\x80\xff", true, false, "0000/0100"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every order of the six letters, and random strings over A..F and a space,
// against the independent adjacency count.
TEST(Check, TalliesAndResultAgreeWithTheOracle) {
  const TPairRules rules = PairRulesOf(BuiltInPuzzle());
  const oracle::StackLetters stacks = oracle::builtInPuzzle().stacks;
  // Written out by hand rather than taken from the rules, so a mistake in PairRulesOf cannot hide
  // in both sides.
  const oracle::PairCounts targets{{0, 0, 0, 0}, {1, 1, 0, 2}};

  std::vector<std::string> candidates;
  // Must start in sorted order: next_permutation returns false once it wraps round to that, so the
  // loop gives all 720 orders, the first one included.
  std::string order = "ABCDEF";
  do candidates.push_back(order);
  while (std::next_permutation(order.begin(), order.end()));
  std::mt19937 random(7);
  // The space adds empty cells, and drawing each cell by itself allows repeated letters, neither
  // of which the 720 orders contain.
  const std::string alphabet = "ABCDEF ";
  for (int i = 0; i < 2000; ++i) {
    std::string text(StackHeight, ' ');
    for (char& ch : text) ch = alphabet[random() % alphabet.size()];
    candidates.push_back(text);
  }

  int fitting = 0;
  for (const std::string& text : candidates) {
    SCOPED_TRACE(text);
    const oracle::PairCounts expected = oracle::talliesOf(stacks, text);
    const bool expectedFit = expected == targets;
    TTallies tallies;
    EXPECT_EQ(CheckCandidate(rules, CandidateFrom(text), true, tallies), expectedFit);
    for (int c = 0; c < StackCount; ++c) {
      EXPECT_EQ(tallies[c][0], expected.inOrder[c]);
      EXPECT_EQ(tallies[c][1], expected.reversed[c]);
    }
    TTallies partial;
    // Without counting to the end the check may stop early, so only the result is compared here
    // and the partial tallies are left alone.
    EXPECT_EQ(CheckCandidate(rules, CandidateFrom(text), false, partial), expectedFit);
    // Strings with a space or a repeated letter are left out of this count; a fitting order adds
    // 1.
    if (std::is_permutation(text.begin(), text.end(), "ABCDEF")) fitting += expectedFit;

    // Reading the column from the other end turns each adjacent pair round, so the two
    // orientations must change places: BDAFEC gives 0000/1102 and CEFADB gives 1102/0000.
    const std::string upsideDown(text.rbegin(), text.rend());
    TTallies flipped;
    CheckCandidate(rules, CandidateFrom(upsideDown), true, flipped);
    for (int c = 0; c < StackCount; ++c) {
      EXPECT_EQ(flipped[c][0], tallies[c][1]);
      EXPECT_EQ(flipped[c][1], tallies[c][0]);
    }
  }
  // Agreement with the oracle would also hold if nothing fitted, so the number of fitting orders
  // is checked as well.
  EXPECT_EQ(fitting, 1);
}

}  // namespace
