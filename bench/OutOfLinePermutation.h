#pragma once
// std::next_permutation behind a call into another unit, as a library would
// offer it: shows how much of a step is the call itself.
bool NextPermutationOutOfLine(int* first, int* last);
