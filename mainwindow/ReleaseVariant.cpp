/*
 * Sets what TForm1's key and Solve handlers do.
 */
#include "BuildVariant.h"

namespace variant {

// Capitals suffice, as keys are upper-cased before the lookup.
const std::string_view AcceptedKeys = "ABCDEF";
const bool SolveReportsTime = false;

}  // namespace variant
