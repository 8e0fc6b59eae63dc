/*
 * The body stays out of the header, where callers could inline it.
 */
#include "OutOfLinePermutation.h"

#include <algorithm>

bool NextPermutationOutOfLine(int* first, int* last) { return std::next_permutation(first, last); }
