#pragma once
// What the program answers on its command line, read before any display is
// opened: --help and --version, Qt's own options, and a refusal of anything else.
#include <QString>
#include <optional>

struct CommandLineReading {
  std::optional<int> exitStatus;  // set when the program is to end with it
  QString display;                // the display that -display names, or an empty text
};

// Answers --help (-h) and --version (-v) and ends the program with status 0;
// Qt's options pass, to be taken by the application object; an unknown
// option, an argument, or an option without its value is named on standard
// error and its status returned. No status where the window is to open.
CommandLineReading ReadCommandLine();
