#pragma once
// The footer's line of text: it reports a click (press and release of the
// left button over it) and takes no focus. Assistive tools see a link named by
// its text whose one action, Press, does what a click does; it stays out of
// the focus chain.
#include <QLabel>

class StaticText : public QLabel {
  Q_OBJECT
public:
  explicit StaticText(QWidget* parent = nullptr);

signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool pressed_ = false;
};
