"""Threads: each ComboSet and each walk holds an engine of its own, so sets
in different threads never meet; a set shared by threads hands each call
whole arrangements, as every call runs under the interpreter's lock."""

import threading

import ucombov2
from ucombov2 import Kind


def run_in_threads(count, work):
    results = [None] * count
    threads = [threading.Thread(target=lambda i=i: results.__setitem__(i, work(i))) for i in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return results


def test_sets_of_their_own_walk_as_alone():
    kinds = list(Kind)
    alone = [list(ucombov2.ComboSet(4, 9, kind)) for kind in kinds]
    assert run_in_threads(len(kinds), lambda i: list(ucombov2.ComboSet(4, 9, kinds[i]))) == alone


def test_a_shared_set_hands_out_each_arrangement_once():
    shared = ucombov2.ComboSet(3, 40, Kind.COLEX_COMBOS)

    def take_all(_):
        taken = []
        while chunk := shared.take(7):
            taken += chunk
        return taken

    taken = [values for part in run_in_threads(8, take_all) for values in part]
    assert sorted(taken) == sorted(ucombov2.ComboSet(3, 40, Kind.COLEX_COMBOS))
    assert len(taken) == shared.total and shared.rank == shared.total
