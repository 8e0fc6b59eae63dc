#pragma once
// The entry column's rule for one typed key, apart from any window. The key
// is upper-cased; the release build accepts the letters A to F, the test build
// a space as well. An accepted key becomes the whole text of the cell it was
// typed on, and the current row moves one down, from the last row back to the
// first; any other key becomes a space, and no cell and no row changes. The
// column is checked after every key, whichever it was.
enum class TBuild { Release, Test };

struct TEntryMove {
  char Key;    // the key as the rule leaves it
  bool Store;  // whether Key becomes the text of the cell it was typed on
  int Column;  // the current cell after the key
  int Row;
};

TEntryMove InterpretEntryKey(int column, int row, char key, TBuild build);
