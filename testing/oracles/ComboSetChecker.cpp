/*
 * Each public call copies the set into before_, runs one engine call on the guarded set, and
 * judges the outcome against before_ and the oracle's own counts and ranks. Configure must come
 * first: it derives count_, valid_ and ranked_, on which the checks of Next and Seek depend. Those
 * two share place_ and rank_, so a walk can go on from a selected rank. The first broken rule goes
 * to Fail, which prints the state and aborts.
 */
#include "ComboSetChecker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Slots = TComboSet::SlotCount;
constexpr int MaxIndexedValue = TComboSet::MaxIndexedValues;
constexpr int MaxPositions = TComboSet::MaxPositions;
constexpr std::int64_t CountOutOfRange = TComboSet::CountOutOfRange;

// Compares all Slots elements, slot 0 and the slots above R included, so both arguments must be
// full arrays.
bool SameSlots(const std::int32_t* a, const std::int32_t* b) { return std::memcmp(a, b, Slots * sizeof *a) == 0; }

}  // namespace

void ComboSetChecker::Fail(const char* what) const {
  std::fprintf(stderr, "\nTComboSet invariant broken after call %d (%s): %s\n", calls_, lastCall_, what);
  std::fprintf(stderr, "Configure(r=%u, n=%u, kind=%u) stored R=%u N=%u Kind=%u Total=%lld\n", askedR_, askedN_,
               askedKind_, set_.R, set_.N, static_cast<unsigned>(set_.Kind), static_cast<long long>(set_.Total));
  // R may be far larger than the arrays in kinds that allow repetition, so the last printed index
  // is held to Slots - 1.
  const int shown = std::min<int>(set_.R + 1, Slots - 1);
  std::fprintf(stderr, "Selected[0..%d] before:", shown);
  for (int i = 0; i <= shown; ++i) std::fprintf(stderr, " %d", before_.Selected[i]);
  std::fprintf(stderr, "\nSelected[0..%d] after: ", shown);
  for (int i = 0; i <= shown; ++i) std::fprintf(stderr, " %d", set_.Selected[i]);
  std::fprintf(stderr, "\nvalues taken after:");
  for (int v = 0; v < Slots; ++v)
    if (set_.Used[v] != 0) std::fprintf(stderr, " %d(%d)", v, set_.Used[v]);
  std::fprintf(stderr, "\n");
  std::abort();
}

void ComboSetChecker::Configure(std::uint16_t r, std::uint16_t n, std::uint8_t kind) {
  askedR_ = r;
  askedN_ = n;
  askedKind_ = kind;
  before_ = set_;
  set_.Configure(r, n, static_cast<TComboKind>(kind));
  ++calls_;
  ++work_;
  lastCall_ = "Configure";

  // The count uses the stored R and N, after the engine's clamps; CheckConfiguration tests those
  // clamps separately from the asked values.
  count_ = oracle::exactCount(set_.R, set_.N, kind);
  // A kind, R and N that pass here have at least one arrangement, and R fits the arrays. R above N
  // is accepted only with repetition: r=3, n=2 has sequences such as 1 1 2, but no combinations.
  valid_ = oracle::findKind(kind) && set_.R >= 1 && set_.R <= MaxPositions && set_.N >= 1 &&
           (set_.R <= set_.N || oracle::allowsRepetition(kind));
  ranked_ = valid_ && count_ < oracle::CountCap;
  place_ = valid_ ? Place::BeforeFirst : Place::Nowhere;
  rank_ = 0;
  CheckConfiguration();
  CheckGuards();
  if (valid_) CheckTakenFlags(true);

  // shadow_ gets the same asked arguments but has its own history, having been moved only by rank.
  // Anything that Configure fails to reset in either set can therefore show up as a difference.
  shadow_.Configure(r, n, static_cast<TComboKind>(kind));
  if (shadow_.N != set_.N || shadow_.R != set_.R || shadow_.Kind != set_.Kind || shadow_.Total != set_.Total ||
      !SameSlots(shadow_.Selected, set_.Selected) || !SameSlots(shadow_.Used, set_.Used))
    Fail("Configure with the same arguments gave another state");
}

// Recomputes both clamps from the asked values, n first because r is held to the clamped n:
// without repetition, r=5 and n=3 must store R=3. The cases for Total then run in a fixed order,
// so too many positions must count 0 even when N is 0, and only after that does an r or n of 0
// count 1.
void ComboSetChecker::CheckConfiguration() const {
  const std::uint16_t n = askedN_ > MaxIndexedValue && !oracle::keepsLargeN(askedKind_) ? MaxIndexedValue : askedN_;
  const std::uint16_t r = oracle::allowsRepetition(askedKind_) ? askedR_ : std::min(askedR_, n);
  if (set_.N != n) Fail("Configure stored another N than its clamp gives");
  if (set_.R != r) Fail("Configure stored another R than its clamp gives");
  if (set_.Kind != askedKind_) Fail("Configure changed the kind");
  if (!oracle::findKind(askedKind_)) {
    if (set_.Total != 0) Fail("a kind above 11 must count 0");
  } else if (set_.R > MaxPositions) {
    if (set_.Total != 0) Fail("more positions than the arrays hold must count 0");
    for (int i = 0; i < Slots; ++i)
      if (set_.Selected[i] != 0 || set_.Used[i] != 0) Fail("more positions than the arrays hold must leave them 0");
  } else if (set_.R == 0 || set_.N == 0) {
    if (set_.Total != 1) Fail("r or n of 0 must count 1");
  } else if (count_ >= oracle::CountCap) {
    if (set_.Total != CountOutOfRange) Fail("a count of 2^63 or more must be stored as -1");
  } else if (ranked_ && static_cast<oracle::Count>(set_.Total) != count_) {
    Fail("Total is not the number of arrangements");
  }
  // Only slots above R are required to be 0 here, since Configure may prepare the slots up to R
  // for the first step.
  for (int i = set_.R + 1; i < Slots; ++i)
    if (set_.Selected[i] != 0) Fail("Configure left a slot above R non-zero");
  if (!oracle::usesTakenFlags(askedKind_))
    for (int v = 0; v < Slots; ++v)
      if (set_.Used[v] != 0) Fail("Configure set a taken-flag in a kind without them");
}

void ComboSetChecker::CheckGuards() const {
  for (int i = 0; i < 4; ++i)
    if (guarded_.before[i] != Guard || guarded_.after[i] != Guard) Fail("a call wrote outside the set");
}

// A call may change Selected[0..R+1] and Used[0..N+1] only; in a configuration
// with arrangements, the slots above R stay 0 and only the permutation kinds
// flag values.
void ComboSetChecker::CheckUntouchedSlots() const {
  CheckGuards();
  if (set_.N != before_.N || set_.R != before_.R || set_.Kind != before_.Kind || set_.Total != before_.Total)
    Fail("the configuration changed outside Configure");
  // Slot R + 1 may be written during a call, so the comparison with before_ starts one higher:
  // with R=3 it covers slots 5 and up.
  for (int i = set_.R + 2; i < Slots; ++i)
    if (set_.Selected[i] != before_.Selected[i]) Fail("a slot above R + 1 changed");
  for (int v = set_.N + 2; v < Slots; ++v)
    if (set_.Used[v] != before_.Used[v]) Fail("a taken-flag above N + 1 changed");
  // Without arrangements there is no known content to demand, so the comparison with before_ has
  // to do. With them, slot R + 1 must also be back at 0 when the call returns.
  if (!valid_) return;
  for (int i = set_.R + 1; i < Slots; ++i)
    if (set_.Selected[i] != 0) Fail("a slot above R is non-zero");
  if (!oracle::usesTakenFlags(askedKind_))
    for (int v = 0; v < Slots; ++v)
      if (set_.Used[v] != 0) Fail("a taken-flag is set in a kind without them");
}

// In the permutation kinds a value is flagged exactly when it stands in
// Selected[1..R]; before the first arrangement of ckLexPermsDesc, the n + 1 at
// position R is not.
void ComboSetChecker::CheckTakenFlags(bool beforeFirst) const {
  if (!oracle::usesTakenFlags(askedKind_)) return;
  // Counts how often each value stands in Selected[1..R] and compares that with Used slot by slot.
  // A value standing twice counts 2 and so fails against a flag of 1, and a flag without its value
  // fails against 0.
  std::int32_t standing[Slots] = {};
  for (int i = 1; i <= set_.R; ++i) {
    const std::int32_t v = set_.Selected[i];
    // Must come before the value serves as an index into standing.
    if (v < 0 || v >= Slots) Fail("a value of Selected cannot be flagged");
    ++standing[v];
  }
  // With N=5, the 6 parked at position R is counted like any other value, so its count is dropped
  // again before the comparison.
  if (beforeFirst && askedKind_ == ckLexPermsDesc) standing[set_.N + 1] = 0;
  if (!SameSlots(standing, set_.Used)) Fail("the taken-flags do not match Selected");
}

void ComboSetChecker::CheckArrangement() const {
  if (!oracle::isArrangement(Current(), set_.N, askedKind_))
    Fail("a true result left no arrangement of the kind in Selected");
  CheckTakenFlags(false);
}

// The rank that the engine was asked for, if it lies within the true count;
// 0 otherwise.
std::int64_t ComboSetChecker::TrueRankOf(std::int64_t rank) const {
  // Ranks start at 1: with a count of 10, rank 10 comes back as 10, while 0, -3 and 11 give 0. The
  // test for rank < 1 comes first, so the cast sees positive ranks only. A configuration without
  // ranks gives 0 throughout, which makes Seek expect a refusal.
  if (!ranked_ || rank < 1 || static_cast<oracle::Count>(rank) > count_) return 0;
  return rank;
}

// A second set selected by the rank that the walk has reached holds the same
// arrangement, with the same taken-flags.
void ComboSetChecker::CheckAgainstShadow(std::int64_t rank) {
  // The extra selection is charged as work too, so a checked step costs more than the engine's
  // step alone.
  work_ += SeekCost();
  if (!shadow_.SeekRank(rank)) Fail("SeekRank refused a rank that the walk reached");
  if (!std::equal(shadow_.Selected + 1, shadow_.Selected + 1 + set_.R, set_.Selected + 1))
    Fail("SeekRank(k) differs from the k-th arrangement of the walk");
  if (!SameSlots(shadow_.Used, set_.Used)) Fail("SeekRank(k) flags other values than the walk");
}

// Steps the set once and compares the result with what place_ and rank_ predict. Both still
// describe the position before the step until the checks are done.
bool ComboSetChecker::Next() {
  before_ = set_;
  const bool stepped = set_.NextArrangement();
  ++calls_;
  ++work_;
  lastCall_ = "NextArrangement";
  CheckUntouchedSlots();
  const bool walking = valid_ && (place_ == Place::BeforeFirst || place_ == Place::OnRank);

  if (!stepped) {
    // A false result must keep Selected as it was. The taken-flags may change only when a running
    // walk ends; a false result without a walk must leave them alone too.
    if (!SameSlots(before_.Selected, set_.Selected)) Fail("NextArrangement returned false but changed Selected");
    if (!walking && !SameSlots(before_.Used, set_.Used)) Fail("NextArrangement without a walk changed the taken-flags");
    // Without ranks the walk started at the first arrangement a few thousand
    // calls ago, and its count is at least 2^63.
    const bool last = ranked_ && place_ == Place::OnRank && static_cast<oracle::Count>(rank_) == count_;
    if (walking && !last) Fail("the walk ended before its last arrangement");
    // From here a true result fails until Configure or a successful Seek sets a new place.
    place_ = Place::Ended;
    return false;
  }

  if (!valid_) Fail("NextArrangement returned true in a configuration without arrangements");
  if (place_ == Place::Ended) Fail("NextArrangement returned true after the walk had ended");
  if (place_ == Place::Nowhere) Fail("NextArrangement returned true after a refused rank had cleared Selected");
  CheckArrangement();
  if (ranked_) {
    // The first step must reach rank 1, and a step from rank 4 must reach rank 5. The oracle ranks
    // the arrangement itself, so a skipped or repeated one is caught at that step.
    const std::int64_t expected = place_ == Place::BeforeFirst ? 1 : rank_ + 1;
    if (oracle::rankOf(Current(), set_.N, askedKind_, count_) != expected)
      Fail("NextArrangement did not step to the next arrangement of the kind's order");
    rank_ = expected;
    CheckAgainstShadow(expected);
  }
  // Without ranks, rank_ stays 0 and the step is checked only for leaving a proper arrangement.
  place_ = Place::OnRank;
  return true;
}

// Selection by rank costs in proportion to n + r in the combination kinds.
int ComboSetChecker::SeekCost() const { return 1 + (set_.N + set_.R) / 64; }

// Selects by rank and requires three answers to agree: that of SeekRank, the range taken from the
// oracle's count, and, for an accepted rank, RankIsValid.
bool ComboSetChecker::Seek(std::int64_t rank) {
  before_ = set_;
  const bool selected = set_.SeekRank(rank);
  ++calls_;
  work_ += SeekCost();
  lastCall_ = "SeekRank";
  CheckUntouchedSlots();

  const std::int64_t trueRank = TrueRankOf(rank);
  if (selected && trueRank == 0) Fail("SeekRank accepted a rank out of range");
  if (!selected && trueRank > 0) Fail("SeekRank refused a valid rank");
  if (selected && !TComboSet::RankIsValid(set_.R, set_.N, rank, set_.Kind))
    Fail("SeekRank accepted a rank that RankIsValid refuses");

  if (!selected) {
    if (!SameSlots(before_.Used, set_.Used)) Fail("a refused rank changed the taken-flags");
    // Kinds that clear Selected on refusal lose their position, so no step may succeed afterwards.
    // In the others place_ and rank_ stay as they are, and a walk goes on from where it stood.
    if (oracle::clearsSelectedOnRefusal(askedKind_)) {
      for (int i = 0; i < Slots; ++i)
        if (set_.Selected[i] != 0) Fail("a refused rank left a slot of Selected non-zero");
      place_ = Place::Nowhere;
    } else if (!SameSlots(before_.Selected, set_.Selected)) {
      Fail("a refused rank changed Selected");
    }
    return false;
  }

  // An accepted rank has passed the range test above, so the configuration has arrangements and a
  // count that ranks can be checked against.
  CheckArrangement();
  const std::int32_t slotZero = oracle::infoOf(set_.Kind).family == oracle::Family::RepCombinations ? 1 : 0;
  if (set_.Selected[0] != slotZero) Fail("SeekRank left the wrong value in slot 0");
  if (oracle::rankOf(Current(), set_.N, askedKind_, count_) != trueRank)
    Fail("SeekRank(k) did not select the k-th arrangement of the kind's order");
  // The next step is now expected at trueRank + 1, even if an earlier walk had ended.
  place_ = Place::OnRank;
  rank_ = trueRank;
  return true;
}
