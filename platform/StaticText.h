#pragma once
// A line of text that reports a click (press and release of the left button
// over it) and takes no focus.
#include <QLabel>

namespace platform {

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

}  // namespace platform
