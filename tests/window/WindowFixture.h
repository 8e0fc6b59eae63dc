#pragma once
// What the window tests start from: the built-in puzzle's counts restored
// (Create overwrites the globals), a fixed random seed once the window has
// seeded from the clock, and the window shown, active and painted. StartUpTest
// alone takes the program as it starts, without restoring anything.
#include <QTest>

#include "BuiltInPuzzle.h"
#include "PuzzleOnBoard.h"
#include "Random.h"
#include "U_Brovik7.h"
#include "WindowDriver.h"

#ifdef BROVIK_TEST_BUILD
inline constexpr bool TestBuild = true;
#else
inline constexpr bool TestBuild = false;
#endif

// Shows the window; on return the first activation has loaded the puzzle and
// every grid has been drawn once.
#define SHOW_FORM(form)                                                                     \
  do {                                                                                      \
    QVERIFY(driver::ShowAndActivate(form));                                                 \
    platform::RandomSeed(20240601);                                                         \
    QTRY_COMPARE(driver::Column(*driver::Grid(form, "Solutiongrid")), QStringLiteral(" | | | | | ")); \
  } while (false)
