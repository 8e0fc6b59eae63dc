#pragma once
// One input of the engine's fuzzer, read front to back:
//   r (2 bytes, little-endian), n (2 bytes), kind (1 byte), then operations,
//   each one byte whose low three bits pick it (see Operation in the source)
//   followed by its arguments.
// After every call the set is checked against what its walk, its ranks and
// its taken-flags must be (ComboSetChecker); a broken invariant prints what
// broke and aborts. The work per input is bounded, so an engine call that
// never returns shows as a timeout.
#include <cstddef>
#include <cstdint>

void RunComboSetInput(const std::uint8_t* data, std::size_t size);
