#include "ScreenPlacement.h"

#include <algorithm>

namespace platform {
namespace {

// One axis: the centred start, kept from running past the available end and,
// before that, from starting before the available start.
int CentredStart(int screenStart, int screenLength, int availableStart, int availableLength, int frameLength) {
  const int centred = screenStart + (screenLength - frameLength) / 2;
  return std::max(std::min(centred, availableStart + availableLength - frameLength), availableStart);
}

}  // namespace

QPoint ScreenCentreTopLeft(const QRect& screenArea, const QRect& availableArea, const QSize& frameSize) {
  return {CentredStart(screenArea.x(), screenArea.width(), availableArea.x(), availableArea.width(), frameSize.width()),
          CentredStart(screenArea.y(), screenArea.height(), availableArea.y(), availableArea.height(), frameSize.height())};
}

}  // namespace platform
