"""The walks against itertools, which has one order for each of four families:
whole walks at small sizes and prefixes of large ones, through iteration,
take, take_array and walks that start at a rank."""

import itertools

import numpy
import pytest

import ucombov2
from conftest import WITH_REPETITION
from ucombov2 import Kind

# Each kind itertools walks in the same order, with its walk of r values of 1..n.
PEERS = {
    Kind.LEX_COMBOS: lambda r, n: itertools.combinations(range(1, n + 1), r),
    Kind.LEX_PERMS: lambda r, n: itertools.permutations(range(1, n + 1), r),
    Kind.REP_PERMS: lambda r, n: itertools.product(range(1, n + 1), repeat=r),
    Kind.REP_PERMS2: lambda r, n: itertools.product(range(1, n + 1), repeat=r),
    Kind.REP_COMBOS: lambda r, n: itertools.combinations_with_replacement(range(1, n + 1), r),
    Kind.REP_COMBOS2: lambda r, n: itertools.combinations_with_replacement(range(1, n + 1), r),
}

SMALL = [(r, n, kind) for kind in PEERS for n in range(0, 7) for r in range(0, 7)
         if (r <= n or kind in WITH_REPETITION)
         and (n > 0 or r == 0)]

LARGE = [
    (16, 32, Kind.LEX_COMBOS),
    (10, 100, Kind.LEX_COMBOS),
    (5, 2000, Kind.LEX_COMBOS),
    (12, 20, Kind.LEX_PERMS),
    (30, 30, Kind.LEX_PERMS),
    (100, 100, Kind.LEX_PERMS),
    (12, 3, Kind.REP_PERMS),
    (100, 100, Kind.REP_PERMS2),
    (8, 20, Kind.REP_COMBOS),
    (100, 2, Kind.REP_COMBOS2),
]


@pytest.mark.parametrize("r, n, kind", SMALL)
def test_whole_walk_is_itertools(r, n, kind):
    expected = list(PEERS[kind](r, n))
    combo_set = ucombov2.ComboSet(r, n, kind)
    assert list(combo_set) == expected
    assert combo_set.total == len(expected)
    assert ucombov2.count(r, n, kind) == len(expected)


@pytest.mark.parametrize("r, n, kind", LARGE)
def test_prefix_of_large_walk_is_itertools(r, n, kind):
    prefix = 20000
    expected = list(itertools.islice(PEERS[kind](r, n), prefix))
    assert list(itertools.islice(ucombov2.ComboSet(r, n, kind), prefix)) == expected
    assert ucombov2.ComboSet(r, n, kind).take(prefix) == expected


@pytest.mark.parametrize("r, n, kind", [case for case in SMALL if case[0] > 0][::5] + LARGE[:4])
def test_take_array_and_walks_from_a_rank_are_itertools(r, n, kind):
    expected = list(itertools.islice(PEERS[kind](r, n), 3040))
    chunks = ucombov2.ComboSet(r, n, kind)
    rows = numpy.concatenate([chunks.take_array(k) for k in (1, 7, 500, 2532)])
    assert rows.dtype == numpy.int64 and rows.shape == (len(expected), r)
    assert rows.tolist() == [list(values) for values in expected]
    # Starts within the walk, 40 arrangements from each (fewer at its end).
    last_start = min(len(expected), 3000)
    combo_set = ucombov2.ComboSet(r, n, kind)
    for start in sorted({1, min(2, last_start), last_start // 2 + 1, last_start}):
        assert list(itertools.islice(combo_set.walk(start), 40)) == expected[start - 1:start + 39]
        assert combo_set.seek(start) == expected[start - 1]
        assert combo_set.take(40) == expected[start:start + 40]
        assert combo_set.rank == min(start + 40, combo_set.total)
