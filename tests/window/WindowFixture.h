#pragma once
// What the window tests start from: a window whose random source has a fixed
// seed, so that a run's Creates can be drawn again, shown, active and
// painted. StartUpTest alone takes the program as it starts.
#include <QTest>

#include "TargetCounts.h"
#include "U_Brovik7.h"
#include "WindowDriver.h"

#ifdef BROVIK_TEST_BUILD
inline constexpr bool TestBuild = true;
#else
inline constexpr bool TestBuild = false;
#endif

inline constexpr std::uint64_t TestSeed = 20240601;

// Shows the window; on return the first activation has loaded the puzzle and
// every grid has been drawn once.
#define SHOW_FORM(form)                                                                     \
  do {                                                                                      \
    QVERIFY(driver::ShowAndActivate(form));                                                 \
    QTRY_COMPARE(driver::Column(*driver::Grid(form, "Solutiongrid")), QStringLiteral(" | | | | | ")); \
  } while (false)
