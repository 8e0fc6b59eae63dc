// libFuzzer target for TComboSet; the input format and its checks are those
// of RunComboSetInput. A broken invariant aborts, which libFuzzer records as a
// crash.
#include <cstddef>
#include <cstdint>

#include "ComboSetInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RunComboSetInput(data, size);
  return 0;
}
