"""Seeded streams of random calls on random small sets, every one set against
a model built on the oracle's whole walk: seek, take, take_array, walk and
rank with good and bad arguments alike. A refused call raises ValueError or
TypeError and changes nothing; an accepted one gives what the model does."""

import itertools
import random

import numpy
import pytest

import arrangement_oracle as oracle
import ucombov2
from conftest import ALL_KINDS, WITH_REPETITION

# Arguments that are no integer, and integers far outside every range.
NOT_INTEGERS = [1.0, "3", None, b"1", [2], 2.5]
OUTSIDE = [-1, -(2**70), 2**64, 2**63]


def random_set(draw: random.Random):
    kind = draw.choice(ALL_KINDS)
    n = draw.randint(1, 7)
    r = draw.randint(1, 6 if kind in WITH_REPETITION else n)
    return r, n, kind


def random_argument(draw: random.Random, good: int):
    roll = draw.random()
    if roll < 0.1:
        return draw.choice(NOT_INTEGERS), TypeError
    if roll < 0.2:
        return draw.choice(OUTSIDE), ValueError
    return good, None


class Model:
    def __init__(self, r, n, kind):
        self.walk = [tuple(values) for values in oracle.all_arrangements(r, n, kind)]
        self.rank = 0

    def take(self, k):
        taken = self.walk[self.rank:self.rank + k]
        self.rank += len(taken)
        return taken


@pytest.mark.parametrize("seed", range(12))
def test_a_stream_of_calls_follows_the_model(seed):
    draw = random.Random(seed)
    for _ in range(40):
        r, n, kind = random_set(draw)
        combo_set = ucombov2.ComboSet(r, n, kind)
        model = Model(r, n, kind)
        total = len(model.walk)
        assert combo_set.total == total
        for _ in range(60):
            operation = draw.choice(("seek", "take", "take_array", "walk", "seek_edge"))
            if operation == "seek_edge":
                operation, (argument, error) = "seek", draw.choice(((0, ValueError), (total + 1, ValueError),
                                                                    (total, None), (1, None)))
            elif operation in ("seek", "walk"):
                argument, error = random_argument(draw, draw.randint(1, total))
            else:
                argument, error = random_argument(draw, draw.randint(0, 12))
            if error:
                with pytest.raises(error):
                    getattr(combo_set, operation)(argument)
            elif operation == "seek":
                assert combo_set.seek(argument) == model.walk[argument - 1]
                model.rank = argument
            elif operation == "take":
                assert combo_set.take(argument) == model.take(argument)
            elif operation == "take_array":
                rows = combo_set.take_array(argument)
                expected = model.take(argument)
                assert rows.shape == (len(expected), r) and rows.dtype == numpy.int64
                assert [tuple(row) for row in rows.tolist()] == expected
            else:
                assert list(itertools.islice(combo_set.walk(argument), 5)) == model.walk[argument - 1:argument + 4]
            assert combo_set.rank == model.rank, operation
