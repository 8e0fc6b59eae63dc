// Arbitrary configurations and call sequences, seeded, through the fuzzer's
// checker: every call is held to everything the checker knows of the engine.
// The replayed corpus is a fixed set of inputs; this stream reaches
// configurations of every size, ranks at the ends of the signed 64-bit range,
// and every kind byte, in every build. It also holds every walk, from
// wherever the calls left it, to an end.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "ArrangementOracle.h"
#include "ComboSetChecker.h"
#include "UcomboV2.h"

namespace {

// Bounds the cost of one round as the fuzzer bounds one input.
constexpr int MaxWorkPerRound = 4096;

class RandomCalls {
public:
  explicit RandomCalls(std::uint64_t seed) : random_(seed) {}

  std::uint16_t size() {
    switch (below(5)) {
      case 0: return static_cast<std::uint16_t>(below(9));
      case 1: return static_cast<std::uint16_t>(95 + below(11));
      case 2: return static_cast<std::uint16_t>(below(65536));
      case 3: return static_cast<std::uint16_t>(65530 + below(6));
      default: return static_cast<std::uint16_t>(below(31));
    }
  }

  std::uint8_t kind() {
    return static_cast<std::uint8_t>(below(5) == 0 ? below(256) : below(oracle::Kinds.size() + 2));
  }

  std::int64_t rank(std::int64_t total) {
    switch (below(10)) {
      case 0: return 0;
      case 1: return -1 - static_cast<std::int64_t>(below(3));
      case 2: return INT64_MIN;
      case 3: return INT64_MAX;
      case 4: return static_cast<std::int64_t>(random_());
      case 5: return total + 1;
      case 6: return total;
      case 7: return 4294967297;
      default: return total >= 1 ? 1 + static_cast<std::int64_t>(random_() % static_cast<std::uint64_t>(total)) : 1;
    }
  }

  std::uint64_t below(std::uint64_t bound) { return random_() % bound; }

private:
  std::mt19937_64 random_;
};

TEST(RobustnessTest, ArbitraryConfigurationsAndCallSequences) {
  RandomCalls random(0x5EEDC0FFEEull);
  for (int round = 0; round < 4000; ++round) {
    const std::uint16_t r = random.size();
    const std::uint16_t n = random.size();
    const std::uint8_t kind = random.kind();
    SCOPED_TRACE("round " + std::to_string(round) + ": r " + std::to_string(r) + ", n " + std::to_string(n) + ", " +
                 oracle::nameOf(kind));
    ComboSetChecker checker;
    checker.Configure(r, n, kind);
    for (int op = 0; op < 40 && checker.Work() < MaxWorkPerRound; ++op) {
      if (random.below(5) < 3) {
        const std::uint64_t burst = 1 + random.below(20);
        for (std::uint64_t step = 0; step < burst; ++step) checker.Next();
      } else {
        checker.Seek(random.rank(checker.Set().Total));
      }
    }

    // From wherever the calls left it, a walk of a small set ends in time.
    TComboSet set = checker.Set();
    if (set.Total >= 0 && set.Total <= 20000) {
      std::int64_t calls = 0;
      while (set.NextArrangement()) {
        ASSERT_LE(++calls, set.Total) << "the walk did not end";
      }
    }
  }
}

}  // namespace
