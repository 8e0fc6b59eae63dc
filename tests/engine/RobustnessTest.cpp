// Arbitrary configurations and call sequences, seeded: nothing may write
// outside the set, every result must be a real arrangement, selection must
// agree with stepping, and every walk must end.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "ComboOracle.h"
#include "UcomboV2/UcomboV2.h"

namespace {

constexpr std::uint64_t kCanary = 0xA5A5A5A5A5A5A5A5u;

struct GuardedSet {
  std::uint64_t before[8];
  TComboSet set;
  std::uint64_t after[8];
};

bool canariesIntact(const GuardedSet& guarded) {
  for (int i = 0; i < 8; ++i) {
    if (guarded.before[i] != kCanary || guarded.after[i] != kCanary) return false;
  }
  return true;
}

class Fuzzer {
public:
  explicit Fuzzer(std::uint64_t seed) : random_(seed) {}

  std::uint16_t size() {
    switch (below(5)) {
      case 0: return static_cast<std::uint16_t>(below(9));
      case 1: return static_cast<std::uint16_t>(95 + below(11));
      case 2: return static_cast<std::uint16_t>(below(65536));
      case 3: return static_cast<std::uint16_t>(65530 + below(6));
      default: return static_cast<std::uint16_t>(below(31));
    }
  }

  TComboKind kind() { return static_cast<TComboKind>(below(5) == 0 ? below(256) : below(14)); }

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

void expectArrangementState(const TComboSet& set) {
  ASSERT_LE(set.R, 100);
  ASSERT_TRUE(oracle::isArrangement(oracle::selectedOf(set), set.N, set.Kind));
  for (int slot = set.R + 1; slot < 102; ++slot) ASSERT_EQ(set.Selected[slot], 0) << "slot " << slot;
  if (set.Kind == ckLexPerms || set.Kind == ckLexPermsDesc) {
    ASSERT_TRUE(oracle::flagsMatchSelection(set));
  } else {
    ASSERT_TRUE(oracle::allZero(set.Used));
  }
}

bool clearsOnRefusal(TComboKind kind) {
  return kind < 12 && (oracle::infoOf(kind).shape == oracle::Shape::Combination ||
                       oracle::infoOf(kind).shape == oracle::Shape::NonDecreasing);
}

bool countIsExact(const TComboSet& set) {
  return set.Kind < 12 && set.Total >= 1 &&
         oracle::exactCount(set.R, set.N, set.Kind) == static_cast<oracle::Wide>(set.Total);
}

TEST(RobustnessTest, ArbitraryConfigurationsAndCallSequences) {
  Fuzzer fuzz(0x5EEDC0FFEEull);
  auto guarded = std::make_unique<GuardedSet>();
  for (int i = 0; i < 8; ++i) guarded->before[i] = guarded->after[i] = kCanary;
  TComboSet& set = guarded->set;

  for (int round = 0; round < 4000; ++round) {
    const std::uint16_t r = fuzz.size();
    const std::uint16_t n = fuzz.size();
    const TComboKind kind = fuzz.kind();
    SCOPED_TRACE("round " + std::to_string(round) + ": r " + std::to_string(r) + ", n " + std::to_string(n) +
                 ", kind " + std::to_string(int{kind}));
    set.Configure(r, n, kind);
    const TComboSet configured = set;
    const bool exact = countIsExact(set);
    bool ended = false;

    for (int op = 0; op < 40; ++op) {
      if (fuzz.below(5) < 3) {
        const std::uint64_t burst = 1 + fuzz.below(20);
        for (std::uint64_t step = 0; step < burst; ++step) {
          const TComboSet previous = set;
          const bool moved = set.NextArrangement();
          ASSERT_TRUE(canariesIntact(*guarded));
          if (moved) {
            ASSERT_FALSE(ended) << "stepped on after the end";
            expectArrangementState(set);
          } else {
            if (ended) {
              ASSERT_TRUE(oracle::sameState(set, previous)) << "an ended walk changed";
            } else {
              ASSERT_TRUE(std::equal(previous.Selected, previous.Selected + 102, set.Selected));
            }
            ended = true;
          }
        }
      } else {
        const std::int64_t rank = fuzz.rank(set.Total);
        const bool valid = TComboSet::RankIsValid(set.R, set.N, rank, set.Kind);
        const bool accepted = set.SeekRank(rank);
        ASSERT_TRUE(canariesIntact(*guarded));
        if (accepted) {
          ASSERT_TRUE(valid) << "rank " << rank;
        }
        if (exact && valid) {
          ASSERT_TRUE(accepted) << "rank " << rank;
        }
        if (accepted) {
          ended = false;
          expectArrangementState(set);
          if (exact && rank < set.Total) {
            TComboSet stepped = set;
            TComboSet selected = set;
            ASSERT_TRUE(stepped.NextArrangement());
            ASSERT_TRUE(selected.SeekRank(rank + 1));
            ASSERT_EQ(oracle::selectedOf(stepped), oracle::selectedOf(selected)) << "rank " << rank;
          }
        } else if (clearsOnRefusal(set.Kind)) {
          ASSERT_TRUE(oracle::allZero(set.Selected));
          ended = true;  // nothing left to step from
        }
      }
      ASSERT_EQ(set.R, configured.R);
      ASSERT_EQ(set.N, configured.N);
      ASSERT_EQ(set.Total, configured.Total);
      ASSERT_EQ(set.Kind, configured.Kind);
    }

    // From wherever the calls left it, a walk of a small set ends in time.
    if (set.Total >= 0 && set.Total <= 20000) {
      std::int64_t calls = 0;
      while (set.NextArrangement()) {
        ASSERT_LE(++calls, set.Total) << "the walk did not end";
      }
      ASSERT_TRUE(canariesIntact(*guarded));
    }
  }
}

}  // namespace
