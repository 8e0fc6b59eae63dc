/*
 * Upper-cases a typed key, looks it up in the build's key set and returns the resulting move
 * without touching a grid.
 */
#include "Entry.h"

#include <string_view>

#include "BlockLetters.h"

namespace {

// Indexed by the value of TBuild, so the order must stay Release, Test.
constexpr std::string_view AcceptedKeys[] = {"ABCDEF", " ABCDEF"};  // by TBuild

char UpperCase(char key) { return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key; }

}  // namespace

TEntryMove InterpretEntryKey(int column, int row, char key, TBuild build) {
  const char upper = UpperCase(key);
  if (AcceptedKeys[static_cast<int>(build)].find(upper) == std::string_view::npos) return {' ', false, column, row};
  return {upper, true, column, row < StackHeight - 1 ? row + 1 : 0};
}
