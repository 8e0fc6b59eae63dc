"""The counting functions against Python's own exact integers (math.comb,
math.perm, math.factorial, n ** r), up to the last count below 2**63 and
the first one beyond it, which raises OverflowError."""

import math

import pytest

import ucombov2
from conftest import ALL_KINDS, COMBOS, PERMS, REP_PERMS, largest_n

# Each counting function with its exact definition.
FUNCTIONS = [
    (ucombov2.binomial, lambda r, n: math.comb(n, r)),
    (ucombov2.perm_count, lambda r, n: math.perm(n, r)),
    (ucombov2.rep_perm_count, lambda r, n: n**r),
    (ucombov2.rep_combo_count, lambda r, n: math.comb(n + r - 1, r) if n > 0 else int(r == 0)),
]
ARGUMENTS = [(r, n) for n in (0, 1, 2, 3, 7, 20, 21, 34, 62, 66, 67, 100, 1000, 65535)
             for r in (0, 1, 2, 5, 10, 19, 20, 21, 33, 34, 62, 63, 64, 100, 65535)]


@pytest.mark.parametrize("function, exact", FUNCTIONS, ids=[f.__name__ for f, _ in FUNCTIONS])
def test_counts_are_exact_below_2_to_the_63(function, exact):
    for r, n in ARGUMENTS:
        expected = exact(r, n)
        if expected < 2**63:
            assert function(r, n) == expected, (r, n)
        else:
            with pytest.raises(OverflowError, match=r"2\*\*63 or more"):
                function(r, n)


def test_the_last_counts_below_2_to_the_63_and_the_first_beyond():
    assert ucombov2.binomial(33, 66) == math.comb(66, 33)
    assert ucombov2.factorial(20) == math.factorial(20)
    assert ucombov2.rep_perm_count(62, 2) == 2**62
    for call in (lambda: ucombov2.factorial(21), lambda: ucombov2.rep_perm_count(63, 2),
                 lambda: ucombov2.binomial(34, 68), lambda: ucombov2.perm_count(21, 21)):
        with pytest.raises(OverflowError):
            call()


def test_factorial_is_exact():
    assert [ucombov2.factorial(r) for r in range(21)] == [math.factorial(r) for r in range(21)]


@pytest.mark.parametrize("kind", ALL_KINDS)
def test_count_is_the_total_of_the_set(kind):
    for r, n in ((0, 0), (0, 5), (1, 1), (3, 5), (5, 5), (4, 100), (8, 20), (2, largest_n(kind))):
        exact = (math.comb(n, r) if kind in COMBOS else math.perm(n, r) if kind in PERMS
                 else n**r if kind in REP_PERMS else math.comb(n + r - 1, r) if n else 1)
        assert ucombov2.count(r, n, kind) == ucombov2.ComboSet(r, n, kind).total == exact, (r, n)
