"""What the module's tests share: the kinds by family, as the guide lists them."""

from ucombov2 import Kind

COMBOS = (Kind.LEX_COMBOS, Kind.LEX_COMBOS_DESC, Kind.COLEX_COMBOS, Kind.COLEX_COMBOS_DESC)
PERMS = (Kind.LEX_PERMS, Kind.LEX_PERMS_DESC)
REP_PERMS = (Kind.REP_PERMS, Kind.REP_PERMS2, Kind.REP_PERMS_DESC)
REP_COMBOS = (Kind.REP_COMBOS, Kind.REP_COMBOS2, Kind.REP_COMBOS_DESC)
WITH_REPETITION = REP_PERMS + REP_COMBOS
ALL_KINDS = tuple(Kind)


def largest_n(kind: Kind) -> int:
    """The largest n the kind takes: the plain combinations index no values."""
    return 65535 if kind in COMBOS else 100
