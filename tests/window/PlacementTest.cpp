// Where the window first stands: centred on the screen where its frame fits
// the screen's available area; where it does not, fitted to that area with
// the title bar inside it, and its content scrolls. The placement is checked
// on a table of screens and, on the real window, on a usual screen and on a
// small screen at a large scale.
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include "PlatformNoise.h"
#include "ScreenPlacement.h"
#include "Memo.h"
#include "WindowFixture.h"

class PlacementTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { DropOffscreenPlatformNoise(); }

  void screenCentreTopLeft_data();
  void screenCentreTopLeft();
  void windowFitsASmallScreenAndItsControlsScroll();
  void noScrollBarWhereTheWindowFits();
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
// device pixels at QT_SCALE_FACTOR=2 or 3. The frame fits the available area,
// the content keeps its designed size and scrolls, and every control can be
// brought into view, where it stands at its designed place in the content.
void PlacementTest::windowFitsASmallScreenAndItsControlsScroll() {
  TForm1 form(TestSeed);
  // The entry column, out of view, is not drawn yet: the window is shown and
  // active once the puzzle is loaded.
  QVERIFY(driver::ShowAndActivate(form));
  QTRY_VERIFY(!driver::Grid(form, "StringGrid1")->cell(0, 0).isEmpty());
  const QRect available = form.screen()->availableGeometry();
  const QRect frame = form.frameGeometry();
  const qreal scale = form.devicePixelRatioF();
  qInfo("screen %dx%d at scale %.2f, available %d,%d %dx%d; frame at %d,%d, %dx%d (device pixels: at %d,%d, %dx%d)",
        qRound(form.screen()->geometry().width() * scale), qRound(form.screen()->geometry().height() * scale), scale,
        available.x(), available.y(), available.width(), available.height(), frame.x(), frame.y(), frame.width(),
        frame.height(), qRound(frame.x() * scale), qRound(frame.y() * scale), qRound(frame.width() * scale),
        qRound(frame.height() * scale));
  QVERIFY2(TForm1::OuterSize.width() > available.width() && TForm1::OuterSize.height() > available.height(),
           "the screen holds the whole window: run this on a smaller screen or at a larger scale");
  QVERIFY(available.contains(frame));
  // In device pixels too: not one pixel past the screen's edge.
  const QRect nativeAvailable = form.screen()->handle()->availableGeometry();
  const QPlatformWindow& nativeWindow = *form.windowHandle()->handle();
  const QRect nativeFrame = nativeWindow.geometry().marginsAdded(nativeWindow.frameMargins());
  qInfo("native: available %d,%d %dx%d; frame at %d,%d, %dx%d", nativeAvailable.x(), nativeAvailable.y(),
        nativeAvailable.width(), nativeAvailable.height(), nativeFrame.x(), nativeFrame.y(), nativeFrame.width(),
        nativeFrame.height());
  QVERIFY(nativeAvailable.contains(nativeFrame));
  QVERIFY(available.contains(form.mapToGlobal(QPoint(0, 0))));  // the title bar's caption is reachable

  const QMargins margins = form.windowHandle()->frameMargins();
  const QSize client(TForm1::OuterSize.width() - margins.left() - margins.right(),
                     TForm1::OuterSize.height() - margins.top() - margins.bottom());
  const QList<QScrollBar*> bars = form.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
  QCOMPARE(bars.size(), 2);
  const QScrollBar* across = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
  const QScrollBar* down = bars[0]->orientation() == Qt::Vertical ? bars[0] : bars[1];
  QVERIFY(across->isVisible() && down->isVisible());
  const QRect visible(0, 0, down->x(), across->y());
  QCOMPARE(across->maximum(), client.width() - visible.width());
  QCOMPARE(down->maximum(), client.height() - visible.height());

  struct Design {
    const char* name;
    QPoint place;
  };
  const Design designs[] = {
      {"Memo2", {32, 24}},      {"Label3", {624, 40}},     {"Label4", {744, 40}},     {"StringGrid1", {624, 64}},
      {"Solutiongrid", {744, 64}}, {"StringGrid2", {624, 224}}, {"Label1", {512, 232}}, {"Label2", {501, 256}},
      {"GroupBox1", {480, 288}}, {"SolveBtn", {480, 392}},  {"CreateBtn", {752, 392}}, {"Memo1", {488, 440}},
      {"StaticText1", {0, client.height() - TForm1::FooterHeight}},
  };
  for (const Design& design : designs) {
    auto* control = driver::Find<QWidget>(form, design.name);
    QVERIFY2(control, design.name);
    // Scrolled as far as the control's place asks, as a user drags the bars.
    const_cast<QScrollBar*>(across)->setValue(design.place.x());
    const_cast<QScrollBar*>(down)->setValue(design.place.y());
    const QPoint contentOrigin(-across->value(), -down->value());
    QCOMPARE(control->pos() - contentOrigin, design.place);
    const QRect shown = control->geometry() & visible;
    QVERIFY2(!shown.isEmpty(), design.name);
    if (control->width() <= visible.width() && control->height() <= visible.height())
      QVERIFY2(visible.contains(control->geometry()), design.name);
  }

  // The focus brings the control it enters into view: Tab from the clue
  // stacks through the counts and the entry column reaches Solve.
  const_cast<QScrollBar*>(across)->setValue(0);
  const_cast<QScrollBar*>(down)->setValue(0);
  driver::Find<QWidget>(form, "StringGrid1")->setFocus();
  driver::TypeKeys(form, QStringLiteral("[Tab][Tab][Tab]"));
  QCOMPARE(QApplication::focusWidget(), driver::Find<QWidget>(form, "SolveBtn"));
  QVERIFY(visible.contains(QApplication::focusWidget()->geometry()));

  // The mouse wheel over the window's background scrolls the content down.
  const_cast<QScrollBar*>(down)->setValue(0);
  const QPointF background(5, 5);  // left of Memo2, above it
  QWheelEvent wheel(background, form.mapToGlobal(background), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&form, &wheel);
  QVERIFY(down->value() > 0);

  // Solve, scrolled into view, answers a real click.
  auto* solve = driver::Find<QPushButton>(form, "SolveBtn");
  const_cast<QScrollBar*>(across)->setValue(400);
  const_cast<QScrollBar*>(down)->setValue(300);
  QVERIFY(visible.contains(solve->geometry()));
  driver::Click(form, *solve);
  QTRY_VERIFY(!driver::Find<platform::Memo>(form, "Memo1")->toPlainText().isEmpty());
}

// On a screen that holds it, the window is as it always was: its frame is
// OuterSize and nothing scrolls.
void PlacementTest::noScrollBarWhereTheWindowFits() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  QCOMPARE(form.frameGeometry().size(), TForm1::OuterSize);
  QVERIFY(form.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly).isEmpty());
  QCOMPARE(driver::Find<QWidget>(form, "Memo2")->pos(), QPoint(32, 24));
  const QWidget* footer = driver::Find<QWidget>(form, "StaticText1");
  QCOMPARE(footer->geometry(), QRect(0, form.height() - TForm1::FooterHeight, form.width(), TForm1::FooterHeight));
}

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
