#include "BuildVariant.h"

namespace variant {

// A space too, so the space a Create passes to the entry column moves it on.
const std::string_view AcceptedKeys = " ABCDEF";
const bool SolveReportsTime = true;

}  // namespace variant
