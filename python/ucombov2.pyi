"""Counts, walks and selects by rank the arrangements of r positions drawn from the values 1 to n,
in twelve kinds (Kind). Ranks count from 1: rank 1 is the first arrangement of a walk, rank total
the last.
"""

import enum
from typing import Iterator, SupportsIndex, final

import numpy
import numpy.typing

class Kind(enum.IntEnum):
    """The twelve kinds of arrangement, with the values of the engine's TComboKind (LEX_COMBOS is
    ckLexCombos, 0). COMBOS: strictly increasing; PERMS: distinct values in any order;
    REP_PERMS: any sequence; REP_COMBOS: non-decreasing. LEX and COLEX: the order of the walk;
    DESC: its reverse.
    """
    LEX_COMBOS = 0
    LEX_PERMS = 1
    LEX_COMBOS_DESC = 2
    LEX_PERMS_DESC = 3
    COLEX_COMBOS = 4
    COLEX_COMBOS_DESC = 5
    REP_PERMS = 6
    REP_PERMS2 = 7
    REP_PERMS_DESC = 8
    REP_COMBOS = 9
    REP_COMBOS2 = 10
    REP_COMBOS_DESC = 11

@final
class Walk(Iterator[tuple[int, ...]]):
    """An iterator over the arrangements of a ComboSet as tuples, made by iter(set) or set.walk(rank).
    It holds an engine of its own, so it is independent of the set and of every other walk.
    """
    @property
    def rank(self) -> int:
        """The rank of the arrangement last yielded, counted from 1; 0 before the first."""
    def __iter__(self) -> Walk: ...
    def __next__(self) -> tuple[int, ...]: ...

class ComboSet:
    """The arrangements of r positions drawn from the values 1 to n in one kind, with an engine of its
    own and a current arrangement that seek and take move. Ranks count from 1.
    """
    def __init__(self, r: SupportsIndex, n: SupportsIndex, kind: Kind | SupportsIndex = Kind.LEX_COMBOS) -> None:
        """ComboSet(r, n, kind=Kind.LEX_COMBOS). r runs from 0 to 100; without repetition (COMBOS,
        PERMS) to n at most. n runs from 0 to 65535 in the plain combination kinds and to
        100 in the others. Anything else raises ValueError (TypeError for a non-integer);
        nothing is clamped.
        """
    @property
    def r(self) -> int:
        """The number of positions."""
    @property
    def n(self) -> int:
        """The values run from 1 to n."""
    @property
    def kind(self) -> Kind:
        """The Kind."""
    @property
    def total(self) -> int:
        """The number of arrangements, the largest rank (ranks count from 1). OverflowError when the
        count is 2**63 or more: such a set can be walked but not selected by rank.
        """
    @property
    def rank(self) -> int:
        """The rank, counted from 1, of the current arrangement: the last that seek or take gave; 0
        before the first.
        """
    def seek(self, rank: SupportsIndex) -> tuple[int, ...]:
        """Makes the arrangement of this rank the current one and returns it as a tuple. Ranks count
        from 1 (1 is the first arrangement, total the last); take goes on with rank + 1.
        ValueError outside 1..total.
        """
    def take(self, k: SupportsIndex) -> list[tuple[int, ...]]:
        """The next k arrangements after the current one as a list of tuples (fewer at the end of the
        walk); the last of them becomes the current one. On a new set the first is rank 1.
        """
    def take_array(self, k: SupportsIndex) -> numpy.typing.NDArray[numpy.int64]:
        """As take, as a numpy array of int64 with one row per arrangement and r columns. Needs numpy.
        """
    def walk(self, start: SupportsIndex = 1) -> Walk:
        """An iterator over the arrangements as tuples from the rank start (counted from 1) to the
        last, with an engine of its own: it neither moves nor follows the set's current
        arrangement.
        """
    def __iter__(self) -> Walk:
        """An iterator over every arrangement as tuples, from rank 1; as walk()."""

def arrangement(
    kind: Kind | SupportsIndex, r: SupportsIndex, n: SupportsIndex, rank: SupportsIndex
) -> tuple[int, ...]:
    """The arrangement of this rank of ComboSet(r, n, kind) as a tuple. Ranks count from 1:
    more-itertools' index i (from 0) is rank i + 1 here.
    """
def count(r: SupportsIndex, n: SupportsIndex, kind: Kind | SupportsIndex) -> int:
    """The number of arrangements of ComboSet(r, n, kind), taking the same arguments: its largest rank,
    as ranks count from 1.
    """
def binomial(r: SupportsIndex, n: SupportsIndex) -> int:
    """C(n, r): the r-element subsets of n values; 0 for r above n. r comes first."""
def factorial(r: SupportsIndex) -> int:
    """r!, for r from 0 to 20 (21! is 2**63 or more)."""
def perm_count(r: SupportsIndex, n: SupportsIndex) -> int:
    """n! / (n - r)!: the sequences of r distinct values of n; 0 for r above n."""
def rep_perm_count(r: SupportsIndex, n: SupportsIndex) -> int:
    """n ** r: the sequences of r values of n, repetition allowed."""
def rep_combo_count(r: SupportsIndex, n: SupportsIndex) -> int:
    """C(n + r - 1, r): the multisets of r values of n."""
