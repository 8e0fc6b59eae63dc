#pragma once
// The plain functions that the shared object exports.
extern "C" {
long long combo_count(int r, int n, int kind);
// Selected[position] after SeekRank(rank), or 0 for a refused rank.
int combo_value_at(int r, int n, int kind, long long rank, int position);
}
