#pragma once
// The two things done with a cursor: the timed walk, which only touches each
// arrangement, and the check that two cursors give the same stream.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

// Walks at most limit arrangements; returns how many there were.
template <class Cursor>
std::int64_t TouchWalk(Cursor& cursor, std::int64_t limit) {
  if (limit < 1 || !cursor.Start()) return 0;
  std::int64_t count = 0;
  do {
    benchmark::DoNotOptimize(cursor.Last());
    ++count;
  } while (count < limit && cursor.Next());
  return count;
}

template <class Cursor>
std::string Describe(const Cursor& cursor) {
  std::ostringstream text;
  for (int i = 0; i < cursor.Size(); ++i) text << (i ? " " : "") << cursor.Value(i);
  return text.str();
}

// Steps both cursors side by side over the first `limit` arrangements, which
// must be exactly `expected` many. Empty when the streams agree, else where
// they part.
template <class A, class B>
std::string CompareStreams(A& a, B& b, std::int64_t limit, std::int64_t expected) {
  if (a.Size() != b.Size()) return "different arrangement sizes";
  bool moreA = a.Start();
  bool moreB = b.Start();
  std::int64_t count = 0;
  while (moreA && moreB && count < limit) {
    ++count;
    for (int i = 0; i < a.Size(); ++i) {
      if (a.Value(i) != b.Value(i)) {
        return "arrangement " + std::to_string(count) + ": " + Describe(a) + " against " + Describe(b);
      }
    }
    if (count == limit) break;
    moreA = a.Next();
    moreB = b.Next();
  }
  if (count < limit && moreA != moreB) {
    return std::string(moreA ? "the second" : "the first") + " stream ends after " + std::to_string(count);
  }
  if (count != expected) return std::to_string(count) + " arrangements, expected " + std::to_string(expected);
  return {};
}
