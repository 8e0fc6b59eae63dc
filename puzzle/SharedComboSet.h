#pragma once
// The program's one engine, shared by the solver and the generator, which
// each configure it before use.
#include "UcomboV2.h"

// The program's first step, before the window is made: makes the shared
// engine with every member 0 and seeds the random generator from the clock.
void StartSharedComboSet();

// The shared engine, made on the first call and kept until the program ends.
TComboSet& SharedComboSet();
