#pragma once
// What the program answers on its command line: --help and --version, which
// need no display, and a refusal of anything else that is not Qt's own.
#include <optional>

// Answers --help (-h), --help-all and --version (-v) from the arguments of the
// application object that runs before any display is opened, and then ends
// the program with status 0. Qt's own options pass unread.
void AnswerInformationOptions();

// Refuses what is left once the application object has taken Qt's own options:
// an unknown option or an argument is named on standard error and the status
// returned; nothing otherwise.
std::optional<int> RefuseUnknownArguments();
