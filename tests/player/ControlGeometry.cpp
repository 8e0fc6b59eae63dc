// Where each control of the window lies, for scripts/player to name the
// controls in which two pictures of the window differ. Shows the window as
// Brovik7 does, in the desktop's language and at the desktop's scale, and
// prints one line per control with an object name: the name, the name of the
// nearest named control it lies in (or "-"), and its rectangle in the
// window's device pixels, "x y width height".
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTextStream>

#include "Languages.h"
#include "U_Brovik7.h"

namespace {

QString NamedParent(const QWidget* control, const QWidget* window) {
  for (const QWidget* parent = control->parentWidget(); parent && parent != window; parent = parent->parentWidget())
    if (!parent->objectName().isEmpty()) return parent->objectName();
  return QStringLiteral("-");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  LanguageScope language(QLocale::system().uiLanguages());
  TForm1 window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  const qreal ratio = window.devicePixelRatioF();
  QTextStream out(stdout);
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")) ||
        !control->isVisible())
      continue;
    const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
    out << control->objectName() << ' ' << NamedParent(control, &window) << ' ' << qRound(place.x() * ratio) << ' '
        << qRound(place.y() * ratio) << ' ' << qRound(place.width() * ratio) << ' '
        << qRound(place.height() * ratio) << '\n';
  }
  return 0;
}
