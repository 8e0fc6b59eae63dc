#pragma once
// QT_SCALE_FACTOR, checked before any window opens. Qt takes any number: at 0,
// below it or not a number it shows no window and never ends, and far from 1 a
// window of one pixel or none at all; text that is no number it ignores.
#include <QString>
#include <optional>

// The line that says why the factor cannot be used; nothing where it is unset,
// empty, or from 0.1 to 100.
std::optional<QString> UnusableScaleFactor(const QString& program);
