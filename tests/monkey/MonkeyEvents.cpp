/*
 * Makes random user actions as plain data, one for each call of next(), and describes them in
 * words; nothing here touches a window. next() picks a maker by weight, and the maker sets the
 * fields its action needs and leaves the others as MonkeyEvent starts them. The tables below set
 * which grids, controls, keys and characters can turn up. All chance comes from below(), so a
 * changed weight, a resized table or an extra draw can alter the whole run of events that follows.
 */
#include "MonkeyEvents.h"

#include <QKeySequence>
#include <array>
#include <iterator>
#include <numeric>

namespace {

struct GridShape {
  const char* name;
  int columns;
  int rows;
  // A share of the sum over all grids, here 8, so Solutiongrid gets five cell clicks in eight.
  int weight;  // the entry column is where most of the action is
};

constexpr std::array<GridShape, 4> Grids{{
    {"StringGrid1", 4, 6, 1},
    {"StringGrid2", 4, 2, 1},
    {"StringGrid3", 4, 2, 1},
    {"Solutiongrid", 1, 6, 5},
}};

// The controls besides the grids that take the focus when clicked; the footer
// is left out, since its click asks the system to open a web page.
constexpr std::array<const char*, 2> FocusControls{"Memo1", "Memo2"};

struct NamedKey {
  Qt::Key key;
  const char* name;
};

// Keys that type no character: they move, edit or leave, but never reach the key handler.
constexpr std::array<NamedKey, 10> SilentKeys{{
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Backtab, "Backtab"},
    {Qt::Key_F2, "F2"},
}};

// Pairs a key with the character it delivers, since such keys have no printable text to take it
// from. Return and Enter are different keys that both type '\r'.
struct TypingControl {
  Qt::Key key;
  char typed;
};

constexpr std::array<TypingControl, 4> TypingControls{{
    {Qt::Key_Backspace, '\b'},
    {Qt::Key_Return, '\r'},
    {Qt::Key_Enter, '\r'},
    {Qt::Key_Escape, '\x1b'},
}};

// Characters beyond ASCII, one UTF-16 unit each. The key handler sees their
// Latin-1 code (QChar::toLatin1), which is 0 above U+00FF.
constexpr std::array<char16_t, 8> OtherScripts{u'\u00e9', u'\u00c4', u'\u00df', u'\u00e1', u'\u20ac', u'\u0416',
                                                u'\u4f60', u'\u00ff'};

constexpr char BlockLetters[] = "abcdefABCDEF";

}  // namespace

// Gives one readable line for an event. An action or offer outside the listed cases falls through
// to the empty string at the end.
QString MonkeyEvent::describe() const {
  switch (action) {
    case MonkeyAction::TypeKey: {
      // Events made from a character leave key alone and are shown by their text in quotes; the
      // others are shown by key name with modifiers, such as Ctrl+A.
      const QString name = key != Qt::Key_unknown ? QKeySequence(QKeyCombination(modifiers, key)).toString()
                                                  : QStringLiteral("\"%1\"").arg(text);
      // An event without a typed character is a mere press. A typed character of 0 still counts as
      // typed and is shown as 0x00.
      if (!typed) return QStringLiteral("press %1").arg(name);
      // Where char is signed, the code 0xe9 would become -23 without the cast; with it the line
      // shows e9. The format pads to two digits, so Backspace shows as 08.
      const int code = static_cast<unsigned char>(*typed);
      return QStringLiteral("type %1 (0x%2)").arg(name).arg(code, 2, 16, QLatin1Char('0'));
    }
    case MonkeyAction::Paste:
      switch (offer) {
        case ClipboardOffer::Text: return QStringLiteral("paste \"%1\"").arg(text);
        case ClipboardOffer::Nothing: return QStringLiteral("paste from a clipboard that nobody owns");
        case ClipboardOffer::ImageOnly: return QStringLiteral("paste from a clipboard holding an image only");
        case ClipboardOffer::OwnerQuit: return QStringLiteral("paste from a clipboard whose owner quit");
        case ClipboardOffer::Megabyte: return QStringLiteral("paste a megabyte of text");
      }
      break;
    case MonkeyAction::ClickCell: return QStringLiteral("click %1 (%2, %3)").arg(control).arg(column).arg(row);
    case MonkeyAction::ClickControl: return QStringLiteral("click %1").arg(control);
    case MonkeyAction::PressButton: return QStringLiteral("press %1").arg(control);
    case MonkeyAction::SwitchWindows: return QStringLiteral("switch to another window and back");
    case MonkeyAction::TypeSolution: return QStringLiteral("type a solution");
  }
  return QString();
}

// Draws a number below the sum of the weights and walks down the table, taking off each weight
// until the number falls inside one. The weights add up to 95. A pick of 33 becomes 9 after the
// first row and 1 after the second, which is below 2, so otherScriptKey() makes the event.
MonkeyEvent MonkeyEvents::next() {
  using Maker = MonkeyEvent (MonkeyEvents::*)();
  struct Choice {
    int weight;
    Maker make;
  };
  static constexpr std::array<Choice, 13> Choices{{
      {24, &MonkeyEvents::letterKey},
      {8, &MonkeyEvents::printableKey},
      {2, &MonkeyEvents::otherScriptKey},
      {5, &MonkeyEvents::controlKey},
      {8, &MonkeyEvents::typingControlKey},
      {16, &MonkeyEvents::silentKey},
      {1, &MonkeyEvents::altKey},
      {6, &MonkeyEvents::paste},
      {16, &MonkeyEvents::clickCell},
      {2, &MonkeyEvents::clickControl},
      {4, &MonkeyEvents::pressButton},
      {1, &MonkeyEvents::switchWindows},
      {2, &MonkeyEvents::typeSolution},
  }};
  // Summed from the table once, at the first call, so a changed weight needs no second edit.
  static const int totalWeight =
      std::accumulate(Choices.begin(), Choices.end(), 0, [](int sum, const Choice& c) { return sum + c.weight; });
  int pick = below(totalWeight);
  for (const Choice& choice : Choices) {
    if (pick < choice.weight) return (this->*choice.make)();
    pick -= choice.weight;
  }
  // Not reached while pick stays below the sum of the weights; it gives the function a result on
  // every path.
  return letterKey();
}

QString MonkeyEvents::randomText() {
  // The space stands here twice and so comes up twice as often as any other character.
  static const QString pool = QStringLiteral("abcdefABCDEF  xyzXYZ019!?.-\u00e9\u20ac\u0416\u4f60\t");
  QString text;
  // The length is 0 to 4, so an empty text can be pasted too.
  const int length = below(5);
  for (int i = 0; i < length; ++i) text.append(pool[below(int(pool.size()))]);
  return text;
}

MonkeyEvent MonkeyEvents::letterKey() {
  // The array ends in a zero byte that std::size counts, 13 in all; taking off one keeps the draw
  // on the 12 letters.
  const char letter = BlockLetters[below(int(std::size(BlockLetters)) - 1)];
  MonkeyEvent event;
  event.text = QString(QChar::fromLatin1(letter));
  event.typed = letter;
  return event;
}

MonkeyEvent MonkeyEvents::printableKey() {
  // Covers 0x20 to 0x7e, the 95 printable ASCII characters from space to tilde. 0x7f is the delete
  // code and stays out.
  const char character = static_cast<char>(0x20 + below(0x7f - 0x20));
  MonkeyEvent event;
  event.text = QString(QChar::fromLatin1(character));
  event.typed = character;
  return event;
}

MonkeyEvent MonkeyEvents::otherScriptKey() {
  const char16_t unit = OtherScripts[below(int(OtherScripts.size()))];
  MonkeyEvent event;
  event.text = QString(QChar(unit));
  // The text keeps the real character while typed holds its one-byte code: U+00E9 gives 0xe9, but
  // U+20AC gives 0.
  event.typed = static_cast<char>(QChar(unit).toLatin1());
  return event;
}

// Ctrl with A to Z or [ \ ] ^ _ types the control characters 1 to 31.
MonkeyEvent MonkeyEvents::controlKey() {
  // Relies on Qt numbering these keys by their ASCII codes, 0x41 for A to 0x5f for the underscore,
  // which makes 31 keys.
  const int key = Qt::Key_A + below(Qt::Key_Underscore - Qt::Key_A + 1);
  MonkeyEvent event;
  event.key = static_cast<Qt::Key>(key);
  event.modifiers = Qt::ControlModifier;
  // Key_At is 0x40, so Ctrl+A types 1 and Ctrl+_ types 31. Ctrl+H types 8, the same character as
  // Backspace.
  event.typed = static_cast<char>(key - Qt::Key_At);
  return event;
}

MonkeyEvent MonkeyEvents::typingControlKey() {
  const TypingControl& control = TypingControls[below(int(TypingControls.size()))];
  MonkeyEvent event;
  event.key = control.key;
  event.typed = control.typed;
  return event;
}

MonkeyEvent MonkeyEvents::silentKey() {
  const NamedKey& named = SilentKeys[below(int(SilentKeys.size()))];
  MonkeyEvent event;
  event.key = named.key;
  // Qt reports Shift+Tab as Backtab, so this key comes with Shift held. No typed character is set
  // for any silent key.
  event.modifiers = named.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
  return event;
}

MonkeyEvent MonkeyEvents::altKey() {
  MonkeyEvent event;
  event.key = static_cast<Qt::Key>(Qt::Key_A + below(26));
  event.modifiers = Qt::AltModifier;
  return event;
}

// Text most of the time, a clipboard without text one time in three; a
// megabyte seldom, since the memos keep what is pasted into them.
MonkeyEvent MonkeyEvents::paste() {
  constexpr std::array<ClipboardOffer, 6> Offers{ClipboardOffer::Text,    ClipboardOffer::Text,
                                                 ClipboardOffer::Text,    ClipboardOffer::Text,
                                                 ClipboardOffer::Nothing, ClipboardOffer::ImageOnly};
  MonkeyEvent event;
  event.action = MonkeyAction::Paste;
  event.offer = Offers[below(int(Offers.size()))];
  // One Nothing in four turns into OwnerQuit, which makes it one paste in 24. The draw is made
  // only when the offer is Nothing, so other pastes use up fewer random numbers.
  if (event.offer == ClipboardOffer::Nothing && below(4) == 0) event.offer = ClipboardOffer::OwnerQuit;
  // Two pastes in three offer text and one of those in 256 becomes a megabyte, about one paste in
  // 384.
  if (event.offer == ClipboardOffer::Text && below(256) == 0) event.offer = ClipboardOffer::Megabyte;
  // Comes after the megabyte draw, so a megabyte event carries no text of its own and whoever
  // performs it has to supply the content.
  if (event.offer == ClipboardOffer::Text) event.text = randomText();
  return event;
}

MonkeyEvent MonkeyEvents::clickCell() {
  int pick = below(std::accumulate(Grids.begin(), Grids.end(), 0,
                                   [](int sum, const GridShape& grid) { return sum + grid.weight; }));
  // Starts at the last grid so that the pointer is valid even if no row takes the pick. Picks 0 to
  // 2 go to the three StringGrids, and 3 to 7 to Solutiongrid.
  const GridShape* grid = &Grids.back();
  for (const GridShape& candidate : Grids) {
    if (pick < candidate.weight) {
      grid = &candidate;
      break;
    }
    pick -= candidate.weight;
  }
  MonkeyEvent event;
  event.action = MonkeyAction::ClickCell;
  event.control = grid->name;
  // Column and row count from 0 and stay inside the chosen grid, so they must be drawn after it.
  // StringGrid2 gets columns 0 to 3 and rows 0 to 1.
  event.column = below(grid->columns);
  event.row = below(grid->rows);
  return event;
}

MonkeyEvent MonkeyEvents::clickControl() {
  MonkeyEvent event;
  event.action = MonkeyAction::ClickControl;
  event.control = FocusControls[below(int(FocusControls.size()))];
  return event;
}

// Solve is cheap and Create dear, so Solve comes three times as often.
MonkeyEvent MonkeyEvents::pressButton() {
  MonkeyEvent event;
  event.action = MonkeyAction::PressButton;
  event.control = below(4) == 0 ? "CreateBtn" : "SolveBtn";
  return event;
}

MonkeyEvent MonkeyEvents::switchWindows() {
  MonkeyEvent event;
  event.action = MonkeyAction::SwitchWindows;
  return event;
}

MonkeyEvent MonkeyEvents::typeSolution() {
  MonkeyEvent event;
  event.action = MonkeyAction::TypeSolution;
  // The pick runs from 0 to 719. describe() does not show it, so events with different picks read
  // the same there.
  event.pick = below(720);
  return event;
}
