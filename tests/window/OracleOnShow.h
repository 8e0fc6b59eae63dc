#pragma once
// The puzzle oracle in the window's terms: the puzzle the grids show, the
// characters the window's check reads from a column, and pair counts written
// as driver::Rows writes a grid of them.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

#include "PuzzleOracle.h"

// StringGrid1 and StringGrid2 of the window.
oracle::Puzzle PuzzleOnShow(QWidget& form);

// One byte per character, as the window's check takes it: its Latin-1 code,
// or 0 above U+00FF.
std::string CandidateBytes(const QString& column);

// "0 0 0 0/1 1 0 2": the in-order counts of the four stacks, then the reversed ones.
QString CountRows(const oracle::PairCounts& counts);

// The oracle's tallies of a column of letters, as StringGrid3 should show them.
QString TallyRows(const oracle::Puzzle& puzzle, const QString& column);

QStringList SolutionsOf(const oracle::Puzzle& puzzle);

// How Memo1's lines after a Solve differ from what they should be: a line
// "Solution #k=letters" for each solution and, in the test build, a last line
// with the time taken. None when they are as they should be.
std::optional<QString> SolveListingMismatch(const QStringList& lines, const QStringList& solutions, bool testBuild);
