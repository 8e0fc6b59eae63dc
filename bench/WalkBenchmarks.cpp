// Stepping through arrangements: the engine against std::next_permutation,
// std::prev_permutation, GSL and plain loops, on the same work.
#include <string>

#include "AllocationCounter.h"
#include "Counts.h"
#include "Cursors.h"
#include "Suite.h"
#include "Walks.h"

namespace {

// One workload: r of n, and how many of its arrangements a walk takes.
struct TWork {
  int R;
  int N;
  std::int64_t Total;   // arrangements in the whole configuration
  std::int64_t Prefix;  // how many a walk takes: all of them or a fixed prefix

  std::string Name(const char* family) const {
    return std::string(family) + "/" + std::to_string(R) + "of" + std::to_string(N) + (Prefix < Total ? "-prefix" : "");
  }
  std::string Label(const char* what) const {
    std::string label = std::string(what) + " " + std::to_string(R) + " of " + std::to_string(N);
    if (Prefix < Total) label += " (first " + std::to_string(Prefix) + ")";
    return label;
  }
};

template <class Make>
void AddWalk(TSuite& suite, const std::string& name, std::int64_t items, Make make) {
  suite.AddBenchmark(name, items, [items, make](benchmark::State& state) {
    auto cursor = make();
    std::int64_t count = 0;
    const TAllocationScope allocations;
    for (auto _ : state) count = TouchWalk(cursor, items);
    ReportAllocations(state, allocations);
    if (count != items) state.SkipWithError("the walk gave another number of arrangements than checked");
    state.SetItemsProcessed(state.iterations() * items);
  });
}

// The check of a walk against a reference: the same stream of `items`, and
// for a whole configuration nothing after it.
template <class MakeA, class MakeB>
TCheck SameStream(std::int64_t items, bool whole, MakeA makeA, MakeB makeB) {
  return [=] {
    auto a = makeA();
    auto b = makeB();
    return CompareStreams(a, b, whole ? items + 1 : items, items);
  };
}

struct TPair {
  std::string Label;
  std::string Ours;
  std::string Peer;
  double Limit;
};

template <class MakeOurs, class MakePeer>
void AddPair(TSuite& suite, const TWork& work, const TPair& pair, MakeOurs makeOurs, MakePeer makePeer) {
  const std::int64_t items = suite.WalkLength(work.Prefix);
  AddWalk(suite, pair.Ours, items, makeOurs);
  AddWalk(suite, pair.Peer, items, makePeer);
  suite.AddCheck(pair.Label + " against " + pair.Peer, SameStream(items, items == work.Total, makeOurs, makePeer), true);
  suite.AddComparison({pair.Label, pair.Ours, pair.Peer, TMeasure::PerItem, pair.Limit});
}

auto Engine(const TWork& work, TComboKind kind) {
  return [=] { return TEngineCursor(work.R, work.N, kind); };
}

void AddPermutations(TSuite& suite) {
  constexpr std::int64_t Prefix12 = ExactFalling(11, 11);  // every order that starts with 1
  for (const TWork work : {TWork{6, 6, 720, 720}, TWork{12, 12, ExactFalling(12, 12), Prefix12}}) {
    const std::string name = work.Name("Perm");
    AddPair(suite, work, {work.Label("ckLexPerms"), name + "/ckLexPerms", name + "/std::next_permutation", 1.0},
            Engine(work, ckLexPerms), [n = work.N] { return TNextPermutationCursor(n); });
    AddPair(suite, work,
            {work.Label("ckLexPerms"), name + "/ckLexPerms", name + "/std::next_permutation-behind-a-call", 0},
            Engine(work, ckLexPerms), [n = work.N] { return TOutOfLinePermutationCursor(n); });
    AddPair(suite, work, {work.Label("ckLexPermsDesc"), name + "/ckLexPermsDesc", name + "/std::prev_permutation", 0},
            Engine(work, ckLexPermsDesc), [n = work.N] { return TPrevPermutationCursor(n); });
  }
  for (const TWork work : {TWork{4, 10, ExactFalling(10, 4), ExactFalling(10, 4)},
                           TWork{3, 40, ExactFalling(40, 3), ExactFalling(40, 3)}}) {
    const std::string name = work.Name("Perm");
    AddPair(suite, work,
            {work.Label("ckLexPerms"), name + "/ckLexPerms", name + "/tail-reverse+std::next_permutation", 0},
            Engine(work, ckLexPerms), [=] { return TTailReverseCursor(work.R, work.N); });
  }
}

void AddCombinations(TSuite& suite) {
  for (const TWork work : {TWork{16, 32, ExactBinomial(32, 16), 10'000'000},
                           TWork{10, 40, ExactBinomial(40, 10), ExactBinomial(40, 10)},
                           TWork{5, 60, ExactBinomial(60, 5), ExactBinomial(60, 5)}}) {
    const std::string name = work.Name("Comb");
    const auto gslNext = [=] { return TGslCombinationCursor<true>(work.R, work.N); };
    const auto gslPrev = [=] { return TGslCombinationCursor<false>(work.R, work.N); };
    AddPair(suite, work, {work.Label("ckLexCombos"), name + "/ckLexCombos", name + "/gsl_combination_next", 1.0},
            Engine(work, ckLexCombos), gslNext);
    AddPair(suite, work,
            {work.Label("ckLexCombosDesc"), name + "/ckLexCombosDesc", name + "/gsl_combination_prev", 1.0},
            Engine(work, ckLexCombosDesc), gslPrev);

    // GSL has no co-lexicographic order: the speed is set against its
    // lexicographic walk of as many combinations, the stream against masks.
    const std::int64_t items = suite.WalkLength(work.Prefix);
    const std::string colex = name + "/ckColexCombos";
    AddWalk(suite, colex, items, Engine(work, ckColexCombos));
    suite.AddCheck(work.Label("ckColexCombos") + " against r-bit masks in increasing order",
                   SameStream(items, items == work.Total, Engine(work, ckColexCombos),
                              [=] { return TColexMaskCursor(work.R, work.N); }),
                   true);
    suite.AddComparison({work.Label("ckColexCombos"), colex, name + "/gsl_combination_next", TMeasure::PerItem, 1.0});
  }
}

void AddRepetitions(TSuite& suite) {
  for (const TWork work : {TWork{10, 16, ExactBinomial(25, 10), ExactBinomial(25, 10)},
                           TWork{5, 40, ExactBinomial(44, 5), ExactBinomial(44, 5)}}) {
    const std::string name = work.Name("Multiset");
    AddPair(suite, work, {work.Label("ckRepCombos"), name + "/ckRepCombos", name + "/gsl_multiset_next", 1.0},
            Engine(work, ckRepCombos), [=] { return TGslMultisetCursor(work.R, work.N); });
  }
  for (const TWork work : {TWork{6, 10, ExactPower(10, 6), ExactPower(10, 6)},
                           TWork{12, 3, ExactPower(3, 12), ExactPower(3, 12)}}) {
    const std::string name = work.Name("RepPerm");
    AddPair(suite, work, {work.Label("ckRepPerms"), name + "/ckRepPerms", name + "/odometer", 0},
            Engine(work, ckRepPerms), [=] { return TOdometerCursor(work.R, work.N); });
  }
}

}  // namespace

void AddWalkBenchmarks(TSuite& suite) {
  AddPermutations(suite);
  AddCombinations(suite);
  AddRepetitions(suite);
}
