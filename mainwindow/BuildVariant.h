#pragma once
// Which build the window belongs to. Each window unit links one definition:
// ReleaseVariant.cpp (U_Brovik7) or TestVariant.cpp (U_Brovik7Test);
// everything else is compiled once for both. The test build's entry column
// also accepts a space, and its Solve adds a line with the time it took.
#include "Entry.h"

namespace variant {

extern const TBuild Build;

}  // namespace variant
