#pragma once
// Where a window's frame goes when it is placed in the centre of the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace platform {

// The screen's available area in the window's pixels with its size rounded
// down. Qt rounds it to the nearest, and a window that large can stand one
// device pixel past the edge, as 1280 pixels at scale 3 give 427.
QRect AvailableArea(const QScreen& screen);

// The top left of a frame of the given size centred on the screen, moved just
// far enough to lie inside the screen's available area (the screen less its
// panels). A frame larger than the available area keeps its top left inside
// it, so its title bar can be reached.
QPoint ScreenCentreTopLeft(const QRect& screenArea, const QRect& availableArea, const QSize& frameSize);

}  // namespace platform
