#include "TypedCharacter.h"

#include <QKeyEvent>

namespace platform {
namespace {

constexpr QChar Backspace = QChar(0x08);
constexpr QChar CarriageReturn = QChar(0x0d);
constexpr QChar Escape = QChar(0x1b);
constexpr QChar Delete = QChar(0x7f);

// The keys that type a control character without Ctrl; a character's first
// key is the one that types it back.
struct ControlKey {
  Qt::Key key;
  QChar character;
};
constexpr ControlKey ControlKeys[] = {
    {Qt::Key_Backspace, Backspace},
    {Qt::Key_Return, CarriageReturn},
    {Qt::Key_Enter, CarriageReturn},
    {Qt::Key_Escape, Escape},
};

// Ctrl turns the keys from A (0x41) to _ (0x5f) into the codes 1 to 31.
std::optional<QChar> ControlCharacter(int key) {
  if (key < Qt::Key_A || key > Qt::Key_Underscore) return std::nullopt;
  // Ctrl+H gives 0x48 - 0x40 = 8, the same character as Backspace, so it opens an editor too.
  return QChar(key - Qt::Key_At);
}

}  // namespace

std::optional<QChar> TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  if (modifiers & Qt::ControlModifier) return ControlCharacter(event.key());
  for (const ControlKey& control : ControlKeys) {
    if (event.key() == control.key) return control.character;
  }
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return std::nullopt;
  const QString text = event.text();
  if (text.size() != 1 || !text.front().isPrint() || text.front() == Delete) return std::nullopt;
  return text.front();
}

Qt::Key KeyOf(QChar character) {
  for (const ControlKey& control : ControlKeys) {
    if (control.character == character) return control.key;
  }
  return Qt::Key_unknown;
}

// Enter (0x0d) and Escape (0x1b) lie below the space, 0x20, and open nothing.
bool OpensEditor(QChar character) { return character == Backspace || character.unicode() >= 0x20; }

}  // namespace platform
