#pragma once
// The program's one engine, shared by the solver and the generator, which
// each configure it before use.
#include "UcomboV2.h"

// Created with every member 0 when this unit starts, which also seeds the
// random generator; never released.
extern TComboSet* SharedComboSet;
