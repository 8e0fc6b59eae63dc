/*
 * Turns a key press into at most one character: modifiers decide first, then the keys with a fixed
 * answer, then the event's text.
 */
#include "TypedCharacter.h"

#include <QKeyEvent>

namespace platform {
namespace {

constexpr QChar Backspace = QChar(0x08);
constexpr QChar CarriageReturn = QChar(0x0d);
constexpr QChar Escape = QChar(0x1b);
constexpr QChar Delete = QChar(0x7f);

// Ctrl turns the keys from A (0x41) to _ (0x5f) into the codes 1 to 31.
std::optional<QChar> ControlCharacter(int key) {
  if (key < Qt::Key_A || key > Qt::Key_Underscore) return std::nullopt;
  // Ctrl+H gives 0x48 - 0x40 = 8, the same character as Backspace, so it opens an editor too.
  return QChar(key - Qt::Key_At);
}

}  // namespace

std::optional<QChar> TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // This test precedes the one for Ctrl, so Ctrl+Alt combinations give nothing.
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  if (modifiers & Qt::ControlModifier) return ControlCharacter(event.key());
  switch (event.key()) {
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return CarriageReturn;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
  }
  const QString text = event.text();
  if (text.size() != 1 || !text.front().isPrint() || text.front() == Delete) return std::nullopt;
  return text.front();
}

// Enter (0x0d) and Escape (0x1b) lie below the space, 0x20, and open nothing.
bool OpensEditor(QChar character) { return character == Backspace || character.unicode() >= 0x20; }

}  // namespace platform
