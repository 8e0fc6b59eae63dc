#include "ScreenPlacement.h"

#include <QScreen>
#include <algorithm>
#include <cmath>
#include <qpa/qplatformscreen.h>

namespace platform {
namespace {

// One axis: the centred start, kept from running past the available end and,
// before that, from starting before the available start.
int CentredStart(int screenStart, int screenLength, int availableStart, int availableLength, int frameLength) {
  const int centred = screenStart + (screenLength - frameLength) / 2;
  return std::max(std::min(centred, availableStart + availableLength - frameLength), availableStart);
}

}  // namespace

QRect AvailableArea(const QScreen& screen) {
  const QPlatformScreen& native = *screen.handle();
  // Qt's own factor; the platform's ratio (a Wayland output's) is already in its native pixels.
  const qreal factor = screen.devicePixelRatio() / native.devicePixelRatio();
  const QSize nativeSize = native.availableGeometry().size();
  // The small allowance keeps a quotient that is whole in exact arithmetic from falling one below.
  const auto down = [factor](int length) { return static_cast<int>(std::floor(length / factor + 1e-9)); };
  return {screen.availableGeometry().topLeft(), QSize(down(nativeSize.width()), down(nativeSize.height()))};
}

QPoint ScreenCentreTopLeft(const QRect& screenArea, const QRect& availableArea, const QSize& frameSize) {
  return {CentredStart(screenArea.x(), screenArea.width(), availableArea.x(), availableArea.width(), frameSize.width()),
          CentredStart(screenArea.y(), screenArea.height(), availableArea.y(), availableArea.height(), frameSize.height())};
}

}  // namespace platform
