#include "ScaleFactor.h"

#include <QCoreApplication>

namespace {

// Within these the window shows and scrolls on a 1280 by 1024 screen; at a
// tenth of the least or ten times the most it is a single pixel.
constexpr double LeastFactor = 0.1;
constexpr double MostFactor = 100;

}  // namespace

std::optional<QString> UnusableScaleFactor(const QString& program) {
  // Read as Qt reads it.
  const QByteArray text = qgetenv("QT_SCALE_FACTOR");
  if (text.trimmed().isEmpty()) return std::nullopt;
  bool number = false;
  const double factor = text.toDouble(&number);
  if (number && factor >= LeastFactor && factor <= MostFactor) return std::nullopt;  // also false for NaN
  //: Said when QT_SCALE_FACTOR cannot be used; %1 is the program, %2 the variable's value, %3 and %4 the
  //: least and the largest factor.
  return QCoreApplication::translate("ScaleFactor", "%1: QT_SCALE_FACTOR=%2 cannot be used: the scale must be a "
                                                    "number from %3 to %4")
      .arg(program, QString::fromLocal8Bit(text), QString::number(LeastFactor), QString::number(MostFactor));
}
