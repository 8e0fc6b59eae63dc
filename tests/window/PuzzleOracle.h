#pragma once
// An oracle for the window tests, apart from the pair rules: a candidate's
// tallies found from the positions of its letters in each stack, and the
// orders that fit a puzzle found by trying all 720.
#include <QString>
#include <QStringList>
#include <array>

struct OraclePuzzle {
  std::array<QString, 4> stacks;  // top to bottom
  std::array<int, 4> inOrder{};
  std::array<int, 4> reversed{};
};

// "0 0 0 0/1 1 0 2": the in-order tallies of the four stacks, then the reversed ones.
QString OracleTallies(const OraclePuzzle& puzzle, const QString& candidate);
QStringList OracleSolutions(const OraclePuzzle& puzzle);
OraclePuzzle BuiltInOraclePuzzle();
