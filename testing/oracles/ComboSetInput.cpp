/*
 * Decodes a byte string into one configuration and a series of operations, all applied to a single
 * checker whose state carries over between them. The input ends when the bytes run out, even in
 * the middle of an operation's arguments, or when the checker's work reaches the limit.
 */
#include "ComboSetInput.h"

#include "ComboSetChecker.h"
#include "UcomboV2.h"

namespace {

constexpr int MaxWorkPerInput = 4096;
constexpr int MaxWalkPerOperation = 1024;

class ByteReader {
public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

  bool Read(std::uint8_t& value) { return ReadLittleEndian(value); }
  bool Read(std::uint16_t& value) { return ReadLittleEndian(value); }
  bool Read(std::int8_t& value) { return ReadLittleEndian(value); }
  bool Read(std::int64_t& value) { return ReadLittleEndian(value); }

private:
  // Builds the value byte by byte, so an input means the same on any host: 0x34 0x12 reads as
  // 0x1234, and 0xFF as a signed byte is -1. A read that lacks bytes changes neither the value nor
  // the position.
  template <class T>
  bool ReadLittleEndian(T& value) {
    if (left_ < sizeof(T)) return false;
    std::uint64_t bits = 0;
    // Widened before the shift, because the eighth byte moves up by 56 bits.
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{data_[i]} << (8 * i);
    data_ += sizeof(T);
    left_ -= sizeof(T);
    value = static_cast<T>(bits);
    return true;
  }

  const std::uint8_t* data_;
  std::size_t left_;
};

enum Operation : std::uint8_t {
  Step,            // NextArrangement
  SeekAny,         // SeekRank with 8 raw bytes
  SeekNearTotal,   // SeekRank(Total + a signed byte)
  SeekNearStart,   // SeekRank(a signed byte)
  SeekNearMiddle,  // SeekRank(Total / 2 + a signed byte)
  SeekWithin,      // SeekRank(8 raw bytes folded into 0 .. Total + 1)
  WalkToEnd,       // NextArrangement until false, at most MaxWalkPerOperation times
  Reconfigure,     // Configure with new r, n, kind
};

bool ReadConfiguration(ByteReader& in, ComboSetChecker& checker) {
  std::uint16_t r = 0;
  std::uint16_t n = 0;
  std::uint8_t kind = 0;
  if (!in.Read(r) || !in.Read(n) || !in.Read(kind)) return false;
  checker.Configure(r, n, kind);
  return true;
}

// Offsets wrap instead of overflowing: a rank of any 64-bit value is a fair test.
std::int64_t Offset(std::int64_t base, std::int8_t delta) {
  // A negative delta is sign-extended first, so adding it modulo 2^64 subtracts: 10 and -3 give 7.
  // INT64_MAX and 1 give INT64_MIN.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(std::int64_t{delta}));
}

bool Run(ByteReader& in, ComboSetChecker& checker) {
  std::uint8_t code = 0;
  if (!in.Read(code)) return false;
  const std::int64_t total = checker.Set().Total;
  std::int64_t rank = 0;
  std::int8_t delta = 0;
  // Three bits give exactly the eight operations, so every byte is a valid code: 0x0B picks 3,
  // SeekNearStart.
  switch (static_cast<Operation>(code & 7)) {
    case Step: checker.Next(); return true;
    case SeekAny:
      if (!in.Read(rank)) return false;
      checker.Seek(rank);
      return true;
    case SeekNearTotal:
      if (!in.Read(delta)) return false;
      checker.Seek(Offset(total, delta));
      return true;
    case SeekNearStart:
      if (!in.Read(delta)) return false;
      checker.Seek(delta);
      return true;
    case SeekNearMiddle:
      if (!in.Read(delta)) return false;
      checker.Seek(Offset(total / 2, delta));
      return true;
    case SeekWithin: {
      if (!in.Read(rank)) return false;
      // With a total of 10 the span is 12, so the ranks run from 0 to 11 and include the refused
      // neighbour at each end. A negative total, or one so large that adding 2 would pass the
      // signed range, gives 0, and the raw rank is used.
      const std::uint64_t span = total >= 0 && total < INT64_MAX - 1 ? static_cast<std::uint64_t>(total) + 2 : 0;
      checker.Seek(span == 0 ? rank : static_cast<std::int64_t>(static_cast<std::uint64_t>(rank) % span));
      return true;
    }
    case WalkToEnd:
      // The work limit is tested here as well, since one walk makes many calls before the outer
      // loop looks again.
      for (int i = 0; i < MaxWalkPerOperation && checker.Work() < MaxWorkPerInput; ++i)
        if (!checker.Next()) break;
      return true;
    case Reconfigure: return ReadConfiguration(in, checker);
  }
  return false;
}

}  // namespace

void RunComboSetInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  ComboSetChecker checker;
  if (!ReadConfiguration(in, checker)) return;
  while (checker.Work() < MaxWorkPerInput && Run(in, checker)) {
  }
}
