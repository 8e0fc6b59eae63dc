"""A million calls of take and seek, and of the other calls that make
objects, leave the process no larger: every tuple, list, array and walk the
module makes is freed with its last reference."""

import os

import pytest

import ucombov2
from ucombov2 import Kind

PAGE = os.sysconf("SC_PAGE_SIZE")


def resident_bytes() -> int:
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * PAGE


def calls(count: int) -> None:
    combos = ucombov2.ComboSet(10, 100, Kind.LEX_COMBOS)
    perms = ucombov2.ComboSet(12, 20, Kind.LEX_PERMS_DESC)
    for i in range(count):
        combos.seek(i % 1000 + 1)
        combos.take(3)
        perms.seek(i + 1)
        perms.take_array(2)
        if i % 16 == 0:
            ucombov2.arrangement(Kind.REP_COMBOS, 8, 20, i + 1)
            next(perms.walk(i + 1))


@pytest.mark.skipif("UCOMBOV2_SANITIZED" in os.environ, reason="the sanitizers hold freed memory back")
def test_a_million_take_and_seek_calls_do_not_grow_the_process():
    calls(100_000)  # the allocator's pools settle
    before = resident_bytes()
    calls(1_000_000)
    grown = resident_bytes() - before
    # One leaked tuple a call would be tens of megabytes.
    assert grown < 1 << 20, f"grew by {grown} bytes"
