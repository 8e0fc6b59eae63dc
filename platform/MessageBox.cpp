#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "ApplicationTitle.h"
#include "ScreenPlacement.h"

namespace platform {
namespace {

// QMessageBox places itself over its parent; the box belongs in the centre of
// the screen, which it can only take once its final size is known.
class CentredMessageBox : public QMessageBox {
public:
  using QMessageBox::QMessageBox;

protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    move(ScreenCentreTopLeft(screen()->geometry(), screen()->availableGeometry(), frameGeometry().size()));
  }
};

}  // namespace

void ShowMessage(const QString& text) {
  QString lines = text;
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  CentredMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), lines, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace platform
