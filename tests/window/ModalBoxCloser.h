#pragma once
// Closes every modal box that opens while it lives, recording what each one
// showed. It polls, so it is set up before the action that opens a box and a
// box that a failing test opens unexpectedly is closed too: no test can hang.
#include <QIcon>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QStringList buttonTexts;
  QPoint frameCentre;
  QPoint screenCentre;
};

class ModalBoxCloser : public QObject {
  Q_OBJECT
public:
  ModalBoxCloser();

  const QVector<SeenBox>& seen() const { return seen_; }
  void clear() { seen_.clear(); }

private:
  void closeOpenBox();

  QTimer timer_;
  QVector<SeenBox> seen_;
};
