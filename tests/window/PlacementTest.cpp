// Where the window first stands: centred on the screen where its frame fits
// the screen's available area, and with the frame's top left inside that area
// where it does not, so the title bar can be reached. The placement is checked
// on a table of screens and, on the real window, on a small screen at a large
// scale.
#include <QScreen>
#include <QWindow>

#include "PlatformNoise.h"
#include "ScreenPlacement.h"
#include "WindowFixture.h"

class PlacementTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { DropOffscreenPlatformNoise(); }
  void init() { RestoreBuiltInCounts(); }

  void screenCentreTopLeft_data();
  void screenCentreTopLeft();
  void titleBarStaysOnAScreenSmallerThanTheWindow();
};

void PlacementTest::screenCentreTopLeft_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QPoint>("topLeft");
  const QSize window(870, 600);
  // Centred on the whole screen, as the window has always been placed.
  QTest::newRow("fits, no panels") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080) << window << QPoint(525, 240);
  QTest::newRow("fits, centre clear of a top panel")
      << QRect(0, 0, 1920, 1080) << QRect(0, 32, 1920, 1048) << window << QPoint(525, 240);
  QTest::newRow("odd leftover rounds down") << QRect(0, 0, 1281, 1025) << QRect(0, 0, 1281, 1025) << window
                                            << QPoint(205, 212);
  QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024) << window
                                 << QPoint(2125, 212);
  // Centred, the frame would reach under a panel: it moves just clear of it.
  QTest::newRow("fits, moved below a top panel")
      << QRect(0, 0, 1024, 768) << QRect(0, 100, 1024, 668) << window << QPoint(77, 100);
  QTest::newRow("fits, moved above a bottom panel")
      << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 640) << window << QPoint(77, 40);
  QTest::newRow("fits, moved right of a left dock")
      << QRect(0, 0, 1024, 768) << QRect(120, 0, 904, 768) << window << QPoint(120, 84);
  // Larger than the available area: the top left stays inside it.
  QTest::newRow("1280x1024 at scale 2") << QRect(0, 0, 640, 512) << QRect(0, 0, 640, 512) << window << QPoint(0, 0);
  QTest::newRow("1280x720 at scale 1.25, too low only")
      << QRect(0, 0, 1024, 576) << QRect(0, 0, 1024, 576) << window << QPoint(77, 0);
  QTest::newRow("too narrow only, beside a left dock")
      << QRect(0, 0, 800, 1024) << QRect(64, 0, 736, 1024) << window << QPoint(64, 212);
  QTest::newRow("too large, below a top panel on a second screen")
      << QRect(-640, 0, 640, 512) << QRect(-640, 27, 640, 485) << window << QPoint(-640, 27);
}

void PlacementTest::screenCentreTopLeft() {
  QFETCH(QRect, screen);
  QFETCH(QRect, available);
  QFETCH(QSize, frame);
  QFETCH(QPoint, topLeft);
  const QPoint placed = platform::ScreenCentreTopLeft(screen, available, frame);
  QCOMPARE(placed, topLeft);
  QVERIFY(available.contains(placed));
  const QRect placedFrame(placed, frame);
  if (available.width() >= frame.width() && available.height() >= frame.height()) {
    QVERIFY(available.contains(placedFrame));
  }
}

// Run on a screen that is smaller than the window, such as 1280 by 1024
// device pixels at QT_SCALE_FACTOR=2.
void PlacementTest::titleBarStaysOnAScreenSmallerThanTheWindow() {
  TForm1 form;
  SHOW_FORM(form);
  const QRect available = form.screen()->availableGeometry();
  const QRect frame = form.frameGeometry();
  const qreal scale = form.devicePixelRatioF();
  qInfo("screen %dx%d at scale %.2f, available %d,%d %dx%d; frame at %d,%d, %dx%d (device pixels: at %d,%d, %dx%d)",
        qRound(form.screen()->geometry().width() * scale), qRound(form.screen()->geometry().height() * scale), scale,
        available.x(), available.y(), available.width(), available.height(), frame.x(), frame.y(), frame.width(),
        frame.height(), qRound(frame.x() * scale), qRound(frame.y() * scale), qRound(frame.width() * scale),
        qRound(frame.height() * scale));
  QVERIFY2(frame.width() > available.width() && frame.height() > available.height(),
           "the screen holds the whole window: run this on a smaller screen or at a larger scale");
  QCOMPARE(frame.size(), TForm1::OuterSize);
  QCOMPARE(frame.topLeft(), available.topLeft());
  // The title bar's caption is reachable: the client area starts on screen.
  QVERIFY(available.contains(form.mapToGlobal(QPoint(0, 0))));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
