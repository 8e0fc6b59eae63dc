#pragma once
// Drives one TComboSet and checks it after every call: the clamps and counts
// of Configure, that a true result leaves an arrangement of the kind (with its
// taken-flags in the permutation kinds), that a false result changes only what
// it may, and that nothing outside the slots a call may touch changes, in the
// set or around it. Wherever the count can be held, every arrangement's rank
// is computed independently and must be the next one along the walk or the
// one asked of SeekRank, and a second set selected by that rank must hold the
// same arrangement.
#include <cstdint>

#include "ArrangementOracle.h"
#include "UcomboV2.h"

class ComboSetChecker {
public:
  void Configure(std::uint16_t r, std::uint16_t n, std::uint8_t kind);
  bool Next();
  bool Seek(std::int64_t rank);

  const TComboSet& Set() const { return guarded_.set; }
  // A measure of the time spent so far, so that inputs can be bounded by it.
  int Work() const { return work_; }

private:
  // Where the set stands in its walk, as far as the calls so far tell.
  enum class Place { BeforeFirst, OnRank, Ended, Nowhere };

  // The set between guard words, which no call may change.
  static constexpr std::uint64_t Guard = 0xA5A5A5A5A5A5A5A5u;
  struct Guarded {
    std::uint64_t before[4] = {Guard, Guard, Guard, Guard};
    TComboSet set;
    std::uint64_t after[4] = {Guard, Guard, Guard, Guard};
  };

  [[noreturn]] void Fail(const char* what) const;
  void CheckConfiguration() const;
  void CheckGuards() const;
  void CheckUntouchedSlots() const;
  void CheckTakenFlags(bool beforeFirst) const;
  void CheckArrangement() const;
  oracle::Values Current() const { return {set_.Selected + 1, set_.R}; }
  void CheckAgainstShadow(std::int64_t rank);
  std::int64_t TrueRankOf(std::int64_t rank) const;
  int SeekCost() const;

  Guarded guarded_;
  TComboSet& set_ = guarded_.set;
  TComboSet before_;  // the set as it was before the call under check
  TComboSet shadow_;  // the same configuration, for selections by rank
  std::uint16_t askedR_ = 0;
  std::uint16_t askedN_ = 0;
  std::uint8_t askedKind_ = 0;
  oracle::Count count_ = 0;  // the true count of the stored configuration
  bool valid_ = false;      // has arrangements that stepping and selection serve
  bool ranked_ = false;     // has arrangements, and fewer than 2^63 of them
  Place place_ = Place::Nowhere;
  std::int64_t rank_ = 0;  // the true rank in the kind's order, when on a rank and ranked
  int calls_ = 0;
  int work_ = 0;
  const char* lastCall_ = "none";
};
