"""Selection by rank against more-itertools' nth_combination, nth_permutation
and nth_product, whose indices count from 0 where ranks count from 1, at
ranks drawn over the whole range of each set, between 2**53 and 2**63 as
well, where a float would round. The descending kinds mirror the rank."""

import random

import more_itertools
import pytest

import ucombov2
from ucombov2 import Kind

PEERS = {
    Kind.LEX_COMBOS: lambda r, n, index: more_itertools.nth_combination(range(1, n + 1), r, index),
    Kind.LEX_PERMS: lambda r, n, index: more_itertools.nth_permutation(range(1, n + 1), r, index),
    Kind.REP_PERMS: lambda r, n, index: more_itertools.nth_product(index, *[range(1, n + 1)] * r),
}
DESCENDING = {Kind.LEX_COMBOS: Kind.LEX_COMBOS_DESC, Kind.LEX_PERMS: Kind.LEX_PERMS_DESC,
              Kind.REP_PERMS: Kind.REP_PERMS_DESC}

# Sets of every size, among them counts between 2**53 and 2**63.
SETS = [
    (3, 5, Kind.LEX_COMBOS),
    (10, 100, Kind.LEX_COMBOS),
    (5, 2000, Kind.LEX_COMBOS),
    (33, 66, Kind.LEX_COMBOS),
    (15, 80, Kind.LEX_COMBOS),
    (6, 6, Kind.LEX_PERMS),
    (12, 20, Kind.LEX_PERMS),
    (20, 20, Kind.LEX_PERMS),
    (13, 30, Kind.LEX_PERMS),
    (9, 100, Kind.LEX_PERMS),
    (12, 3, Kind.REP_PERMS),
    (9, 100, Kind.REP_PERMS),
    (62, 2, Kind.REP_PERMS),
]


def ranks_of(total: int, seed: int) -> list[int]:
    draw = random.Random(seed)
    ranks = {1, 2, total - 1, total} | {draw.randint(1, total) for _ in range(150)}
    if total > 2**53:
        ranks |= {2**53, 2**53 + 1} | {draw.randint(2**53, total) for _ in range(150)}
    return sorted(rank for rank in ranks if 1 <= rank <= total)


def test_the_sets_reach_beyond_2_to_the_53():
    assert sum(ucombov2.count(r, n, kind) > 2**53 for r, n, kind in SETS) >= 6


@pytest.mark.parametrize("r, n, kind", SETS)
def test_rank_is_index_plus_one(r, n, kind):
    total = ucombov2.count(r, n, kind)
    combo_set = ucombov2.ComboSet(r, n, kind)
    descending = ucombov2.ComboSet(r, n, DESCENDING[kind])
    for rank in ranks_of(total, r * 1000 + n):
        expected = PEERS[kind](r, n, rank - 1)
        assert ucombov2.arrangement(kind, r, n, rank) == expected, rank
        assert combo_set.seek(rank) == expected, rank
        # Descending, rank 1 is the last of the ascending walk.
        assert descending.seek(total + 1 - rank) == expected, rank


@pytest.mark.parametrize("r, n, kind", SETS)
def test_walk_from_a_rank_goes_on_as_the_next_indices(r, n, kind):
    total = ucombov2.count(r, n, kind)
    for rank in ranks_of(total, n)[::30]:
        walk = ucombov2.ComboSet(r, n, kind).walk(rank)
        for index in range(rank - 1, min(rank + 4, total)):
            assert next(walk) == PEERS[kind](r, n, index)
