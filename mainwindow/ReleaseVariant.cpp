#include "BuildVariant.h"

namespace variant {

const TBuild Build = TBuild::Release;

}  // namespace variant
