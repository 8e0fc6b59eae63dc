// Solve and Create pressed as a player presses them: what the memo, the entry
// column and the tallies show afterwards, checked against an oracle that
// tries all 720 orders on its own.
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "Memo.h"
#include "ModalBoxCloser.h"
#include "OracleOnShow.h"
#include "PlatformNoise.h"
#include "WindowFixture.h"

namespace {

QStringList MemoLines(TForm1& form) { return driver::Find<platform::Memo>(form, "Memo1")->lines(); }

void Press(TForm1& form, const char* button) { driver::Click(form, *driver::Find<QPushButton>(form, button)); }

// A column is read with bars between its cells, so "B|D|A|F|E|C" becomes "BDAFEC". Blank cells are
// spaces and stay in the text, so a column that is not full does not compare equal to a solution.
QString Letters(const QString& column) { return QString(column).remove(QLatin1Char('|')); }

// The memo a Solve should leave: the solution lines and, in the test build, the time.
void CompareSolveMemo(const QStringList& lines, const QStringList& solutions) {
  // An empty result means that the listing matches. A failure here returns from this helper only:
  // the test is marked as failed, but its next lines still run.
  const std::optional<QString> mismatch = SolveListingMismatch(lines, solutions, TestBuild);
  QVERIFY2(!mismatch, qPrintable(mismatch.value_or(QString())));
}

}  // namespace

class SolveCreateTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { DropOffscreenPlatformNoise(); }

  void solveTheBuiltInPuzzle();
  void solvingTwiceListsTheSameOnce();
  void createLeavesABlankStartWithOneSolution();
  void createdPuzzleIsSolvedAndCongratulated();
  void createAfterTyping();
  void createTwiceReplacesThePuzzle();
  void startsFromTheClockCreateDifferentPuzzlesAndOneSeedTheSame();
  void firstActivationSeedsAgain();
};

void SolveCreateTest::solveTheBuiltInPuzzle() {
  // Closes the modal boxes that open while it lives and keeps count of them, so a test can tell
  // afterwards whether one appeared.
  ModalBoxCloser closer;
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  Press(form, "SolveBtn");
  CompareSolveMemo(MemoLines(form), SolutionsOf(oracle::builtInPuzzle()));
  // The line above compares with the oracle and this one with a fixed answer, so an error shared
  // by the program and the oracle would still be found.
  CompareSolveMemo(MemoLines(form), {QStringLiteral("BDAFEC")});
  QCOMPARE(driver::Column(*driver::Grid(form, "Solutiongrid")), QStringLiteral("B|D|A|F|E|C"));
  QCOMPARE(driver::Rows(*driver::Grid(form, "StringGrid3")), QStringLiteral("0 0 0 0/1 1 0 2"));
  QVERIFY(closer.seen().isEmpty());  // writing the column is no typing
}

// The second press must replace the listing of the first, not add to it.
void SolveCreateTest::solvingTwiceListsTheSameOnce() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  Press(form, "SolveBtn");
  Press(form, "SolveBtn");
  CompareSolveMemo(MemoLines(form), {QStringLiteral("BDAFEC")});
}

void SolveCreateTest::createLeavesABlankStartWithOneSolution() {
  ModalBoxCloser closer;
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  Press(form, "SolveBtn");  // leaves lines in the memo and letters in the column
  platform::StringGrid& entry = *driver::Grid(form, "Solutiongrid");
  // Read after Solve and before Create, since the check below is about the step that Create itself
  // makes.
  const int rowBefore = entry.currentRow();
  Press(form, "CreateBtn");
  QVERIFY(MemoLines(form).isEmpty());
  QCOMPARE(driver::Rows(*driver::Grid(form, "StringGrid3")), QStringLiteral("0 0 0 0/0 0 0 0"));
  // The column need not be blank as soon as the click returns, so it is waited for. A blank cell
  // holds a space, not an empty text.
  QTRY_COMPARE(driver::Column(entry), QStringLiteral(" | | | | | "));
  // In the test build Create moves the current row on by one and wraps round after the sixth: row
  // 5 goes to 0. In the other build the row stays where it was.
  QCOMPARE(entry.currentRow(), TestBuild ? (rowBefore + 1) % 6 : rowBefore);
  QVERIFY(closer.seen().isEmpty());

  const oracle::Puzzle puzzle = PuzzleOnShow(form);
  QCOMPARE(SolutionsOf(puzzle).size(), 1);
  int targetSum = 0;
  for (int stack = 0; stack < 4; ++stack) {
    // A copy, because sorting it must not disturb the puzzle. Once sorted, it shows that the stack
    // holds each of the six letters exactly once.
    std::string letters = puzzle.stacks[stack];
    std::sort(letters.begin(), letters.end());
    QCOMPARE(letters, std::string("ABCDEF"));
    const std::int32_t inOrder = puzzle.targets.inOrder[stack];
    const std::int32_t reversed = puzzle.targets.reversed[stack];
    QVERIFY(inOrder >= 0 && reversed >= 0);
    QVERIFY(inOrder + reversed <= 5);
    targetSum += inOrder + reversed;
  }
  // A single stack may have 0 for both of its targets, but not all four stacks together.
  QVERIFY(targetSum > 0);
}

void SolveCreateTest::createdPuzzleIsSolvedAndCongratulated() {
  ModalBoxCloser closer;
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  Press(form, "CreateBtn");
  const QStringList solutions = SolutionsOf(PuzzleOnShow(form));
  QCOMPARE(solutions.size(), 1);
  Press(form, "SolveBtn");
  CompareSolveMemo(MemoLines(form), solutions);
  platform::StringGrid& entry = *driver::Grid(form, "Solutiongrid");
  QCOMPARE(Letters(driver::Column(entry)), solutions.front());
  QCOMPARE(driver::Rows(*driver::Grid(form, "StringGrid3")), TallyRows(PuzzleOnShow(form), solutions.front()));
  QVERIFY(closer.seen().isEmpty());

  // A new puzzle for the second half, where the solution is typed instead of found by Solve.
  // Create also blanks the column that Solve has just filled.
  Press(form, "CreateBtn");
  // value(0) gives an empty text if there is no solution, where front() would not be allowed; the
  // count of boxes below would then fail the test.
  const QString solution = SolutionsOf(PuzzleOnShow(form)).value(0);
  // Typing must start at the top row, and Create may have left another row current.
  driver::ClickCell(form, entry, 0, 0);
  driver::TypeKeys(form, solution.toLower());
  QCOMPARE(Letters(driver::Column(entry)), solution);
  // Solve filled in the whole solution without a box, so this one comes from typing it, and it
  // comes only once.
  QCOMPARE(closer.seen().size(), 1);
}

void SolveCreateTest::createAfterTyping() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  platform::StringGrid& entry = *driver::Grid(form, "Solutiongrid");
  driver::ClickCell(form, entry, 0, 0);
  driver::TypeKeys(form, QStringLiteral("bdaf"));
  Press(form, "CreateBtn");
  // Four letters typed from row 0 leave row 4 current. Create then moves on to row 5 in the test
  // build and stays at 4 otherwise.
  QCOMPARE(entry.currentRow(), TestBuild ? 5 : 4);
  QTRY_COMPARE(driver::Column(entry), QStringLiteral(" | | | | | "));
  QCOMPARE(driver::Rows(*driver::Grid(form, "StringGrid3")), QStringLiteral("0 0 0 0/0 0 0 0"));
}

// The seed is fixed, so both puzzles are the same in every run; the second differs because the
// random source goes on from where the first Create left it.
void SolveCreateTest::createTwiceReplacesThePuzzle() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  Press(form, "CreateBtn");
  const oracle::Puzzle first = PuzzleOnShow(form);
  Press(form, "CreateBtn");
  const oracle::Puzzle second = PuzzleOnShow(form);
  QVERIFY(first.stacks != second.stacks);
  QCOMPARE(SolutionsOf(second).size(), 1);
}

// Each window seeds its random source as it starts: from the clock, as the
// program does, two starts create different puzzles; from one seed, the same.
void SolveCreateTest::startsFromTheClockCreateDifferentPuzzlesAndOneSeedTheSame() {
  const std::optional<std::uint64_t> seeds[] = {std::nullopt, std::nullopt, TestSeed, TestSeed};
  std::vector<oracle::Puzzle> created;
  for (const std::optional<std::uint64_t>& seed : seeds) {
    // A missing seed selects the constructor that takes none and reads the clock. Each window is
    // gone before the next one is made.
    const std::unique_ptr<TForm1> form = seed ? std::make_unique<TForm1>(*seed) : std::make_unique<TForm1>();
    SHOW_FORM(*form);
    Press(*form, "CreateBtn");
    created.push_back(PuzzleOnShow(*form));
  }
  QVERIFY(created[0] != created[1]);
  QVERIFY(created[2] == created[3]);
}

// The seed taken as the window is made is replaced by the one taken at its
// first activation: only the second decides what Create draws.
void SolveCreateTest::firstActivationSeedsAgain() {
  constexpr std::uint64_t OtherSeed = 1;
  // Each pair holds the seed taken as the window is made, then the one taken at its first
  // activation. The second pair changes only the former and must give the first pair's puzzle; the
  // third changes only the latter and must give another.
  const std::vector<std::uint64_t> sources[] = {{TestSeed, TestSeed}, {OtherSeed, TestSeed}, {TestSeed, OtherSeed}};
  std::vector<oracle::Puzzle> created;
  for (const std::vector<std::uint64_t>& seeds : sources) {
    // The source hands out its seeds in order and keeps its own copy of them. Asking for a third
    // would make at() throw, so a window that seeded itself once too often would not pass
    // unnoticed.
    TForm1 form(TForm1::SeedSource([seeds, next = std::size_t{0}]() mutable { return seeds.at(next++); }));
    SHOW_FORM(form);
    Press(form, "CreateBtn");
    created.push_back(PuzzleOnShow(form));
  }
  QVERIFY(created[1] == created[0]);
  QVERIFY(created[2] != created[0]);
}

QTEST_MAIN(SolveCreateTest)
#include "SolveCreateTest.moc"
