#pragma once
// The monkey's random stream of user actions on the main window: keys that
// type characters and keys that do not, pastes, clicks on grid cells and
// controls, Solve and Create, and switching to another window and back. The
// stream depends on its seed alone, so a failing run can be repeated.
#include <QString>
#include <Qt>
#include <optional>
#include <random>

enum class MonkeyAction {
  TypeKey,         // a key that types `typed`, or none for keys that type nothing
  Paste,           // the clipboard made to offer `offer`, then Shift+Insert
  ClickCell,       // a cell of the grid `control`
  ClickControl,    // the middle of the control `control`
  PressButton,     // a click on the button `control`
  SwitchWindows,   // another window takes the focus, then the main window again
  TypeSolution,    // a click on the first entry cell, then a solution of the puzzle on show
};

// What the clipboard offers to a paste: text, nothing (nobody owns it), an
// image alone, text from another program that quit before the paste (nothing
// again, on an X server; offscreen simply nothing), or a megabyte of text.
// Ctrl+V, typed as a control character, pastes what it offers too.
enum class ClipboardOffer { Text, Nothing, ImageOnly, OwnerQuit, Megabyte };

struct MonkeyEvent {
  MonkeyAction action = MonkeyAction::TypeKey;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QString text;                 // the key's text, or the pasted text
  ClipboardOffer offer = ClipboardOffer::Text;
  std::optional<char> typed;    // the character a key types, as one byte
  const char* control = "";
  int column = 0;
  int row = 0;
  int pick = 0;  // which solution TypeSolution types, when there are several

  QString describe() const;
};

class MonkeyEvents {
public:
  explicit MonkeyEvents(unsigned seed) : random_(seed) {}
  MonkeyEvent next();

private:
  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  QString randomText();

  MonkeyEvent letterKey();
  MonkeyEvent printableKey();
  MonkeyEvent otherScriptKey();
  MonkeyEvent controlKey();
  MonkeyEvent typingControlKey();
  MonkeyEvent silentKey();
  MonkeyEvent altKey();
  MonkeyEvent paste();
  MonkeyEvent clickCell();
  MonkeyEvent clickControl();
  MonkeyEvent pressButton();
  MonkeyEvent switchWindows();
  MonkeyEvent typeSolution();

  std::mt19937 random_;
};
