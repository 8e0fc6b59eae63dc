"""Every kind against the tests' own oracle (arrangement_oracle, written from
the kinds' definitions): the colex and descending kinds that itertools and
more-itertools lack, and the others with them. Whole walks and every rank at
small sizes; drawn ranks, beyond 2**53 too, at large ones; the counts."""

import itertools
import random

import pytest

import arrangement_oracle as oracle
import ucombov2
from ucombov2 import Kind
from conftest import ALL_KINDS, COMBOS, PERMS, REP_COMBOS, REP_PERMS, WITH_REPETITION, largest_n

SMALL = [(r, n, kind) for kind in ALL_KINDS for n in range(1, 7) for r in range(1, 7)
         if r <= n or kind in WITH_REPETITION]

# Large sets of every kind, their counts near 2**63 where the kind reaches it.
LARGE = [(r, n, kind) for kind in ALL_KINDS for r, n in
         ((33, 66), (20, 20), (12, 100), (5, 2000), (60, 2), (40, 40), (9, 100))
         if (r <= n or kind in WITH_REPETITION) and n <= largest_n(kind)
         and 0 < oracle.exact_count(r, n, kind) < oracle.COUNT_CAP]


@pytest.mark.parametrize("r, n, kind", SMALL)
def test_whole_walk_and_every_rank_are_the_oracles(r, n, kind):
    expected = oracle.all_arrangements(r, n, kind)
    assert list(ucombov2.ComboSet(r, n, kind)) == expected
    assert ucombov2.count(r, n, kind) == len(expected)
    combo_set = ucombov2.ComboSet(r, n, kind)
    assert [combo_set.seek(rank) for rank in range(1, len(expected) + 1)] == expected
    assert [ucombov2.arrangement(kind, r, n, rank) for rank in range(1, len(expected) + 1)] == expected


@pytest.mark.parametrize("r, n, kind", LARGE)
def test_drawn_ranks_are_the_oracles(r, n, kind):
    total = ucombov2.count(r, n, kind)
    assert total == oracle.exact_count(r, n, kind)
    draw = random.Random(total)
    ranks = {1, total} | {draw.randint(1, total) for _ in range(100)}
    if total > 2**53:
        ranks |= {draw.randint(2**53, total) for _ in range(100)}
    combo_set = ucombov2.ComboSet(r, n, kind)
    for rank in sorted(ranks):
        expected = oracle.arrangement_of(rank, r, n, kind)
        assert combo_set.seek(rank) == expected, rank
        assert ucombov2.arrangement(kind, r, n, rank) == expected, rank
        # The walk from a rank goes on in the kind's order.
        if rank < total:
            assert next(itertools.islice(combo_set.walk(rank), 1, None)) == oracle.arrangement_of(rank + 1, r, n, kind)


# The walks of the ascending lexicographic kinds, which itertools has too.
ITERTOOLS_FIRST = {
    Kind.LEX_COMBOS: lambda r, n: itertools.combinations(range(1, n + 1), r),
    Kind.LEX_PERMS: lambda r, n: itertools.permutations(range(1, n + 1), r),
    Kind.REP_PERMS: lambda r, n: itertools.product(range(1, n + 1), repeat=r),
    Kind.REP_COMBOS: lambda r, n: itertools.combinations_with_replacement(range(1, n + 1), r),
}

# A set of each family whose count is 2**63 or more.
HUGE = {**{kind: (25, 71) for kind in COMBOS}, **{kind: (21, 21) for kind in PERMS},
        **{kind: (64, 2) for kind in REP_PERMS}, **{kind: (100, 100) for kind in REP_COMBOS}}


@pytest.mark.parametrize("kind", ALL_KINDS)
def test_counts_of_2_to_the_63_and_more_are_refused_but_walk(kind):
    r, n = HUGE[kind]
    assert oracle.exact_count(r, n, kind) == oracle.COUNT_CAP
    combo_set = ucombov2.ComboSet(r, n, kind)
    with pytest.raises(OverflowError, match=r"2\*\*63 or more"):
        combo_set.total
    with pytest.raises(OverflowError, match=r"2\*\*63 or more"):
        ucombov2.count(r, n, kind)
    with pytest.raises(ValueError, match=r"^rank cannot select an arrangement of ComboSet\(.*2\*\*63 or more"):
        combo_set.seek(1)
    first = combo_set.take(3)
    assert first == list(itertools.islice(combo_set.walk(), 3)) and combo_set.rank == 3
    assert len(set(first)) == 3 and all(len(values) == r and set(values) <= set(range(1, n + 1)) for values in first)
    if kind in ITERTOOLS_FIRST:
        assert first == list(itertools.islice(ITERTOOLS_FIRST[kind](r, n), 3))
