// The entry column's rule for a typed key, in both builds: which keys are
// stored, in capitals, and move the current row on, wrapping from the last
// row to the first, and which become a space and move nothing.
#include <gtest/gtest.h>

#include <string>

#include "Entry.h"

namespace {

// One typed key with the row it is typed on. The braces of expected fill TEntryMove in the order
// key, stored or not, column, row.
struct KeyCase {
  const char* name;
  TBuild build;
  int row;
  char key;
  TEntryMove expected;
};

// Makes googletest show the case's name on a failure instead of its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class EntryRule : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EntryRule, InterpretsTheKey) {
  const KeyCase& c = GetParam();
  // The column passed in is 0 in all cases, and so is the expected one: a key may move the row but
  // not the column.
  const TEntryMove move = InterpretEntryKey(0, c.row, c.key, c.build);
  EXPECT_EQ(move.Key, c.expected.Key);
  EXPECT_EQ(move.Store, c.expected.Store);
  EXPECT_EQ(move.Column, c.expected.Column);
  EXPECT_EQ(move.Row, c.expected.Row);
}

constexpr TBuild Release = TBuild::Release;
constexpr TBuild Test = TBuild::Test;

// Space is the key whose result depends on the build: on row 2 it is refused in Release, and in
// Test it is stored and moves on to row 3. '@' and 'G' are the characters just outside A to F, so
// they test both limits. From row 5 a stored key goes to row 0. '\xe1' is negative where char is
// signed, and must still be refused.
INSTANTIATE_TEST_SUITE_P(
    Keys, EntryRule,
    ::testing::Values(KeyCase{"CapitalMovesOn", Release, 0, 'B', {'B', true, 0, 1}},
                      KeyCase{"LowerCaseIsStoredInCapitals", Release, 2, 'd', {'D', true, 0, 3}},
                      KeyCase{"FirstLetter", Test, 4, 'a', {'A', true, 0, 5}},
                      KeyCase{"LastLetter", Release, 1, 'F', {'F', true, 0, 2}},
                      KeyCase{"LastRowWrapsToTheFirst", Release, 5, 'c', {'C', true, 0, 0}},
                      KeyCase{"LetterAfterF", Release, 3, 'G', {' ', false, 0, 3}},
                      KeyCase{"LowerCaseAfterF", Test, 3, 'g', {' ', false, 0, 3}},
                      KeyCase{"LetterBeforeA", Release, 0, '@', {' ', false, 0, 0}},
                      KeyCase{"Digit", Release, 2, '1', {' ', false, 0, 2}},
                      KeyCase{"SpaceInTheReleaseBuild", Release, 2, ' ', {' ', false, 0, 2}},
                      KeyCase{"SpaceInTheTestBuild", Test, 2, ' ', {' ', true, 0, 3}},
                      KeyCase{"SpaceOnTheLastRowOfTheTestBuild", Test, 5, ' ', {' ', true, 0, 0}},
                      KeyCase{"Enter", Test, 1, '\r', {' ', false, 0, 1}},
                      KeyCase{"Backspace", Release, 4, '\b', {' ', false, 0, 4}},
                      KeyCase{"ControlV", Release, 0, '\x16', {' ', false, 0, 0}},
                      KeyCase{"HighByte", Test, 0, '\xe1', {' ', false, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
