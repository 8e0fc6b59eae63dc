"""The Python work that brovik_python_bench times: ucombov2 against
itertools, more-itertools and numpy doing the same thing. Each maker sets
its data up once and returns the callable that one iteration runs; PAIRS
lists them as the harness registers them."""

import itertools
import random
from typing import Callable, NamedTuple

import more_itertools
import numpy

import ucombov2
from ucombov2 import Kind

Work = Callable[[], object]

WALKED = 100_000
RANKS = 1000
INTO_ARRAY = 1_000_000


def walk(iterator_of: Callable[[], object]) -> Work:
    # A for loop as a user writes it, over the first WALKED arrangements.
    def work() -> None:
        for _ in itertools.islice(iterator_of(), WALKED):
            pass
    return work


def drawn_indices(total: int) -> list[int]:
    draw = random.Random(total)
    return [draw.randrange(total) for _ in range(RANKS)]


def by_rank(kind: Kind, r: int, n: int) -> Work:
    ranks = [index + 1 for index in drawn_indices(ucombov2.count(r, n, kind))]
    arrangement = ucombov2.arrangement

    def work() -> None:
        for rank in ranks:
            arrangement(kind, r, n, rank)
    return work


def by_index(nth: Callable[[range, int, int], object], r: int, n: int, total: int) -> Work:
    indices = drawn_indices(total)
    pool = range(1, n + 1)

    def work() -> None:
        for index in indices:
            nth(pool, r, index)
    return work


def into_array_ours(r: int, n: int) -> Work:
    return lambda: ucombov2.ComboSet(r, n, Kind.LEX_COMBOS).take_array(INTO_ARRAY)


def into_array_peer(r: int, n: int) -> Work:
    return lambda: numpy.array(list(itertools.islice(itertools.combinations(range(1, n + 1), r), INTO_ARRAY)))


class Pair(NamedTuple):
    label: str
    goal: float  # the largest ratio ours / peer aimed at
    items: int  # arrangements one call handles
    ours: str
    make_ours: Callable[[], Work]
    peer: str
    make_peer: Callable[[], Work]


PAIRS = [
    Pair("py: walk 16 of 32 combos, tuples", 1.5, WALKED,
         "Python/ucombov2.ComboSet.walk/16of32", lambda: walk(ucombov2.ComboSet(16, 32, Kind.LEX_COMBOS).walk),
         "Python/itertools.combinations/16of32", lambda: walk(lambda: itertools.combinations(range(1, 33), 16))),
    Pair("py: by rank, 10 of 100 combos", 0.1, RANKS,
         "Python/ucombov2.arrangement/combos10of100", lambda: by_rank(Kind.LEX_COMBOS, 10, 100),
         "Python/more_itertools.nth_combination/10of100",
         lambda: by_index(more_itertools.nth_combination, 10, 100, ucombov2.binomial(10, 100))),
    Pair("py: by rank, 12 of 20 perms", 0.1, RANKS,
         "Python/ucombov2.arrangement/perms12of20", lambda: by_rank(Kind.LEX_PERMS, 12, 20),
         "Python/more_itertools.nth_permutation/12of20",
         lambda: by_index(more_itertools.nth_permutation, 12, 20, ucombov2.perm_count(12, 20))),
    Pair("py: 10^6 combos 6 of 40 to numpy", 0.3, INTO_ARRAY,
         "Python/ucombov2.take_array/6of40", lambda: into_array_ours(6, 40),
         "Python/numpy.array(list(combinations))/6of40", lambda: into_array_peer(6, 40)),
]
