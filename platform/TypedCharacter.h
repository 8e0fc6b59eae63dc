#pragma once
// The character a key press types, as a key-press handler sees it: a printable
// character, Backspace, Enter (carriage return), Escape, or the control
// character of Ctrl with A to Z or [ \ ] ^ _. Keys that type nothing (arrows,
// function keys, Delete, Tab, which moves the focus) and combinations with Alt
// or Meta give none. Qt gives Ctrl combinations different texts on different
// platforms, so they are derived from the key.
#include <QChar>
#include <Qt>
#include <optional>

class QKeyEvent;

namespace platform {

std::optional<QChar> TypedCharacter(const QKeyEvent& event);

// The key that types a control character without Ctrl, or Qt::Key_unknown.
Qt::Key KeyOf(QChar character);

// Typing keys that open a grid's in-place editor: printable characters and Backspace.
bool OpensEditor(QChar character);

}  // namespace platform
