#pragma once
// What sets the test build's window apart from the release build's. Each
// window unit links one definition: ReleaseVariant.cpp (U_Brovik7) or
// TestVariant.cpp (U_Brovik7Test); everything else is compiled once for both.
#include <string_view>

namespace variant {

// The keys the entry column stores; any other key blanks the cell.
extern const std::string_view AcceptedKeys;

// Whether Solve adds a line with the time it took to Memo1.
extern const bool SolveReportsTime;

}  // namespace variant
