#include "MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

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

QString TitleFromFileName(const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  const QString stem = name.left(name.indexOf(QLatin1Char('.')));
  return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle() { return TitleFromFileName(QCoreApplication::applicationFilePath()); }

void ShowMessage(const QString& text) {
  QString lines = text;
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  CentredMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), lines, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace platform
