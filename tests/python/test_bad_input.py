"""Bad input raises ValueError or TypeError naming the argument and its
allowed range, where the engine itself would wrap a value to 16 bits or
clamp it: nothing reaches the engine unchecked, nothing crashes."""

import re

import pytest

import ucombov2
from ucombov2 import ComboSet, Kind

LEX = Kind.LEX_COMBOS
SET = ComboSet(2, 4, LEX)

# (what is called, the exception, the whole message as a pattern)
CASES = [
    ("r wraps to 4464", lambda: ComboSet(70000, 5, LEX), ValueError,
     r"r must be from 0 to 5 \(n\) in Kind.LEX_COMBOS, got 70000"),
    ("r negative", lambda: ComboSet(-1, 5, LEX), ValueError, r"r must be from 0 to 5 \(n\) in Kind.LEX_COMBOS, got -1"),
    ("r above n", lambda: ComboSet(150, 5, LEX), ValueError, r"r must be from 0 to 5 \(n\) in Kind.LEX_COMBOS, got 150"),
    ("r above the positions", lambda: ComboSet(101, 200, LEX), ValueError,
     r"r must be from 0 to 100 in Kind.LEX_COMBOS, got 101"),
    ("r above the positions with repetition", lambda: ComboSet(101, 2, Kind.REP_PERMS), ValueError,
     r"r must be from 0 to 100 in Kind.REP_PERMS, got 101"),
    ("r a float", lambda: ComboSet(2.0, 5, LEX), TypeError, r"r must be an integer, not float"),
    ("r a string", lambda: ComboSet("2", 5, LEX), TypeError, r"r must be an integer, not str"),
    ("r beyond 64 bits", lambda: ComboSet(2**64 + 3, 5, LEX), ValueError,
     r"r must be from 0 to 5 \(n\) in Kind.LEX_COMBOS, got 18446744073709551619"),
    ("n wraps", lambda: ComboSet(2, 70000, LEX), ValueError, r"n must be from 0 to 65535 in Kind.LEX_COMBOS, got 70000"),
    ("n clamped to 100", lambda: ComboSet(2, 101, Kind.LEX_PERMS), ValueError,
     r"n must be from 0 to 100 in Kind.LEX_PERMS, got 101"),
    ("n negative", lambda: ComboSet(2, -5, Kind.REP_COMBOS), ValueError,
     r"n must be from 0 to 100 in Kind.REP_COMBOS, got -5"),
    ("no values for r positions", lambda: ComboSet(2, 0, Kind.REP_PERMS), ValueError,
     r"n must be from 1 to 100 in Kind.REP_PERMS when r is above 0, got 0"),
    ("n a float", lambda: ComboSet(2, 5.5, LEX), TypeError, r"n must be an integer, not float"),
    ("kind 12", lambda: ComboSet(2, 5, 12), ValueError, r"kind must be a Kind or an integer from 0 to 11, got 12"),
    ("kind -1", lambda: ComboSet(2, 5, -1), ValueError, r"kind must be a Kind or an integer from 0 to 11, got -1"),
    ("kind a name", lambda: ComboSet(2, 5, "LEX_COMBOS"), TypeError, r"kind must be a Kind or an integer, not str"),
    ("rank 0", lambda: SET.seek(0), ValueError,
     r"rank must be from 1 to 6 \(the total of ComboSet\(2, 4, Kind.LEX_COMBOS\)\), got 0"),
    ("rank above total", lambda: SET.seek(7), ValueError,
     r"rank must be from 1 to 6 \(the total of ComboSet\(2, 4, Kind.LEX_COMBOS\)\), got 7"),
    ("rank beyond 64 bits", lambda: SET.seek(2**64 + 1), ValueError,
     r"rank must be from 1 to 6 \(the total of ComboSet\(2, 4, Kind.LEX_COMBOS\)\), got 18446744073709551617"),
    ("rank a float", lambda: SET.seek(1.0), TypeError, r"rank must be an integer, not float"),
    ("rank None", lambda: SET.seek(None), TypeError, r"rank must be an integer, not NoneType"),
    ("walk from 0", lambda: SET.walk(0), ValueError, r"start must be from 1 to 9223372036854775807, got 0"),
    ("walk from beyond the end", lambda: SET.walk(7), ValueError,
     r"start must be from 1 to 6 \(the total of ComboSet\(2, 4, Kind.LEX_COMBOS\)\), got 7"),
    ("take -1", lambda: SET.take(-1), ValueError, r"k must be from 0 to 9223372036854775807, got -1"),
    ("take a float", lambda: SET.take(3.0), TypeError, r"k must be an integer, not float"),
    ("take_array -1", lambda: SET.take_array(-1), ValueError, r"k must be from 0 to 9223372036854775807, got -1"),
    ("arrangement rank 0", lambda: ucombov2.arrangement(Kind.LEX_PERMS, 6, 6, 0), ValueError,
     r"rank must be from 1 to 720 \(the total of ComboSet\(6, 6, Kind.LEX_PERMS\)\), got 0"),
    ("arrangement kind 12", lambda: ucombov2.arrangement(12, 6, 6, 1), ValueError,
     r"kind must be a Kind or an integer from 0 to 11, got 12"),
    ("arrangement r wraps", lambda: ucombov2.arrangement(Kind.REP_PERMS, 65537, 6, 1), ValueError,
     r"r must be from 0 to 100 in Kind.REP_PERMS, got 65537"),
    ("count r above n", lambda: ucombov2.count(7, 6, Kind.LEX_PERMS), ValueError,
     r"r must be from 0 to 6 \(n\) in Kind.LEX_PERMS, got 7"),
    ("binomial r negative", lambda: ucombov2.binomial(-1, 5), ValueError, r"r must be from 0 to 65535, got -1"),
    ("binomial n wraps", lambda: ucombov2.binomial(2, 65536), ValueError, r"n must be from 0 to 65535, got 65536"),
    ("factorial a float", lambda: ucombov2.factorial(5.0), TypeError, r"r must be an integer, not float"),
    ("perm_count n negative", lambda: ucombov2.perm_count(2, -3), ValueError, r"n must be from 0 to 65535, got -3"),
    ("rep_perm_count r wraps", lambda: ucombov2.rep_perm_count(70000, 2), ValueError,
     r"r must be from 0 to 65535, got 70000"),
    ("rep_combo_count n negative", lambda: ucombov2.rep_combo_count(2, -1), ValueError,
     r"n must be from 0 to 65535, got -1"),
]


@pytest.mark.parametrize("call, error, message", [case[1:] for case in CASES], ids=[case[0] for case in CASES])
def test_bad_input_names_the_argument_and_its_range(call, error, message):
    with pytest.raises(error, match="^" + message + "$"):
        call()


def test_a_refused_rank_leaves_the_set_as_it_was():
    combo_set = ComboSet(3, 6, Kind.COLEX_COMBOS)
    combo_set.seek(5)
    for rank in (0, 21, -1, 2**63, 2**100):
        with pytest.raises(ValueError):
            combo_set.seek(rank)
    assert combo_set.rank == 5
    assert combo_set.take(2) == [ucombov2.arrangement(Kind.COLEX_COMBOS, 3, 6, rank) for rank in (6, 7)]


def test_integers_of_other_types_are_taken_as_integers():
    numpy = pytest.importorskip("numpy")
    assert ComboSet(numpy.int64(2), numpy.uint16(4), Kind(1)).seek(numpy.int32(12)) == (4, 3)
    assert ucombov2.arrangement(1, 2, 4, 12) == (4, 3)


def test_walks_cannot_be_made_but_by_a_set():
    with pytest.raises(TypeError, match=re.escape("cannot create 'ucombov2.Walk' instances")):
        ucombov2.Walk()
