#pragma once
// The twelve kinds as the module names them, with what bounds their sets:
// whether r may exceed n (the kinds with repetition) and the largest n the
// engine takes without clamping.
#include <array>
#include <cstdint>

#include "UcomboV2.h"

struct TKindEntry {
  TComboKind Kind;
  const char* Name;  // the member of ucombov2.Kind
  bool Repetition;
  std::int32_t MaxN;
};

inline constexpr std::int32_t MaxCombinationValues = UINT16_MAX;

inline constexpr std::array<TKindEntry, TComboSet::KindCount> KindTable{{
    {ckLexCombos, "LEX_COMBOS", false, MaxCombinationValues},
    {ckLexPerms, "LEX_PERMS", false, TComboSet::MaxIndexedValues},
    {ckLexCombosDesc, "LEX_COMBOS_DESC", false, MaxCombinationValues},
    {ckLexPermsDesc, "LEX_PERMS_DESC", false, TComboSet::MaxIndexedValues},
    {ckColexCombos, "COLEX_COMBOS", false, MaxCombinationValues},
    {ckColexCombosDesc, "COLEX_COMBOS_DESC", false, MaxCombinationValues},
    {ckRepPerms, "REP_PERMS", true, TComboSet::MaxIndexedValues},
    {ckRepPerms2, "REP_PERMS2", true, TComboSet::MaxIndexedValues},
    {ckRepPermsDesc, "REP_PERMS_DESC", true, TComboSet::MaxIndexedValues},
    {ckRepCombos, "REP_COMBOS", true, TComboSet::MaxIndexedValues},
    {ckRepCombos2, "REP_COMBOS2", true, TComboSet::MaxIndexedValues},
    {ckRepCombosDesc, "REP_COMBOS_DESC", true, TComboSet::MaxIndexedValues},
}};

inline const TKindEntry& EntryOf(TComboKind kind) { return KindTable[kind]; }
