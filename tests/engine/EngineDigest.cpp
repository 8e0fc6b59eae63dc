// Prints a digest of what the engine computes over a spread of
// configurations, one line per kind and r: over every n, the stored R, N and
// Total, and Selected and Used after selections at both ends and in the
// middle, each with the step after it, and after a stretch of the walk from
// the start. EngineDigest.expected holds what it prints; every architecture
// and every change that keeps the engine's results prints the same.

#include <cstdint>
#include <cstdio>

#include "UcomboV2.h"

namespace {

// FNV-1a over the values, byte by byte from the least significant, so that
// the digest does not depend on the byte order.
class Digest {
public:
  void Add(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i, bits >>= 8) hash_ = (hash_ ^ (bits & 0xFF)) * 0x100000001B3u;
  }
  void AddState(const TComboSet& set) {
    for (std::int32_t v : set.Selected) Add(v);
    for (std::int32_t v : set.Used) Add(v);
  }
  std::uint64_t Value() const { return hash_; }

private:
  std::uint64_t hash_ = 0xCBF29CE484222325u;
};

constexpr std::uint16_t kSizes[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 20, 21, 30, 31, 33, 40, 59, 64, 65, 66, 100, 101};
constexpr std::uint16_t kLargeN[] = {200, 856, 1665, 10000, 65535};

void AddConfiguration(Digest& digest, std::uint16_t r, std::uint16_t n, int kind) {
  TComboSet set;
  set.Configure(r, n, static_cast<TComboKind>(kind));
  digest.Add(set.R);
  digest.Add(set.N);
  digest.Add(set.Total);
  digest.AddState(set);
  const std::int64_t total = set.Total;
  for (std::int64_t rank : {std::int64_t{1}, std::int64_t{2}, total / 3, total / 2, total - 1, total, total + 1}) {
    digest.Add(set.SeekRank(rank));
    digest.AddState(set);
    digest.Add(set.NextArrangement());
    digest.AddState(set);
  }
  set.Configure(r, n, static_cast<TComboKind>(kind));
  for (int step = 0; step < 50; ++step) digest.Add(set.NextArrangement());
  digest.AddState(set);
}

}  // namespace

int main() {
  for (int kind = 0; kind <= TComboSet::KindCount; ++kind) {
    for (std::uint16_t r : kSizes) {
      Digest digest;
      for (std::uint16_t n : kSizes) AddConfiguration(digest, r, n, kind);
      if (r <= 12) {
        for (std::uint16_t n : kLargeN) AddConfiguration(digest, r, n, kind);
      }
      std::printf("kind %2d r %3u: %016llx\n", kind, r, static_cast<unsigned long long>(digest.Value()));
    }
  }
  return 0;
}
