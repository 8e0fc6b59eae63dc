#include "BuildVariant.h"

namespace variant {

const TBuild Build = TBuild::Test;

}  // namespace variant
