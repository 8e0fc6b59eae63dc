// Every text of the window reads on its own background, under the desktop's
// light palette and under a dark one set as a desktop theme sets it, before
// the window opens or while it is open. Contrast is measured on the rendered
// window: in each text's region the most common pixel is the background and
// the pixel farthest from it the text. The two fixed colours, the help box's
// pale yellow and the footer's blue, are checked the same way.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <array>
#include <map>

#include "Memo.h"
#include "PlatformNoise.h"
#include "ReadableColour.h"
#include "StaticText.h"
#include "WindowFixture.h"

namespace {

const QColor HelpBoxYellow(255, 255, 221);
const QColor FooterBlue(0, 0, 255);
const QString SelectionSuffix = QStringLiteral("Selection");

// qt6ct's "darker" colour scheme (/usr/share/qt6ct/colors/darker.conf), in
// the order of QPalette::ColorRole, as qt6ct hands it to the application. Its
// inactive colours are its active ones.
constexpr std::array<const char*, QPalette::NColorRoles> DarkerActive{
    "#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff", "#ffffff", "#ffffff", "#3d3d3d", "#222020",
    "#e7e4e0", "#12608a", "#f9f9f9", "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
constexpr std::array<const char*, QPalette::NColorRoles> DarkerDisabled{
    "#808080", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#808080", "#ffffff", "#808080", "#3d3d3d", "#222020",
    "#e7e4e0", "#12608a", "#808080", "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};

QPalette DarkerPalette() {
  QPalette palette;
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colourRole = static_cast<QPalette::ColorRole>(role);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, colourRole, QColor(QString::fromLatin1(DarkerActive[role])));
    }
    palette.setColor(QPalette::Disabled, colourRole, QColor(QString::fromLatin1(DarkerDisabled[role])));
  }
  return palette;
}

struct Measure {
  QColor background;
  QColor text;
  double contrast = 0;
};

int Distance(QRgb first, QRgb second) {
  const int red = qRed(first) - qRed(second);
  const int green = qGreen(first) - qGreen(second);
  const int blue = qBlue(first) - qBlue(second);
  return red * red + green * green + blue * blue;
}

Measure MeasureRegion(const QImage& image, const QRect& region) {
  std::map<QRgb, int> counts;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  const QRgb background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  const QRgb text = std::max_element(counts.begin(), counts.end(), [background](const auto& a, const auto& b) {
                      return Distance(a.first, background) < Distance(b.first, background);
                    })->first;
  return {QColor(background), QColor(text), ContrastRatio(QColor(background), QColor(text))};
}

// One text of the window: where it stands, in the window's coordinates.
struct TextRegion {
  QString name;
  QRect rect;
};

QRect InForm(TForm1& form, QWidget& widget, const QRect& rect) {
  return QRect(widget.mapTo(&form, rect.topLeft()), rect.size());
}

QRect GroupBoxTitle(TForm1& form, QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  return InForm(form, box, box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box));
}

// The texts on show once Solve has filled the entry column, the tallies and
// Memo1. Each grid cell with a letter or a number is a region of its own.
QList<TextRegion> TextRegions(TForm1& form) {
  QList<TextRegion> regions;
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
    auto* label = driver::Find<QLabel>(form, name);
    regions.append({QString::fromLatin1(name), InForm(form, *label, label->rect())});
  }
  regions.append({QStringLiteral("GroupBox1"), GroupBoxTitle(form, *driver::Find<QGroupBox>(form, "GroupBox1"))});
  for (const char* name : {"SolveBtn", "CreateBtn"}) {
    auto* button = driver::Find<QPushButton>(form, name);
    regions.append({QString::fromLatin1(name), InForm(form, *button, button->rect().adjusted(4, 4, -4, -4))});
  }
  for (const char* name : {"StringGrid1", "StringGrid2", "StringGrid3", "Solutiongrid"}) {
    platform::StringGrid* grid = driver::Grid(form, name);
    for (int row = 0; row < grid->rowCount(); ++row) {
      for (int column = 0; column < grid->columnCount(); ++column) {
        const QModelIndex index = grid->model()->index(row, column);
        // The entry column shows its selected cell, when it has not the
        // focus, in the desktop's selection colours.
        const bool selection = grid->defaultDrawing() && grid->selectionModel()->isSelected(index);
        regions.append({QStringLiteral("%1%2 (%3, %4)")
                            .arg(QString::fromLatin1(name), selection ? SelectionSuffix : QString())
                            .arg(column)
                            .arg(row),
                        InForm(form, *grid->viewport(), grid->visualRect(index))});
      }
    }
  }
  for (const char* name : {"Memo1", "Memo2"}) {
    auto* memo = driver::Find<platform::Memo>(form, name);
    regions.append({QString::fromLatin1(name), InForm(form, *memo->viewport(), memo->viewport()->rect())});
  }
  auto* footer = driver::Find<StaticText>(form, "StaticText1");
  regions.append({QStringLiteral("StaticText1"), InForm(form, *footer, footer->rect())});
  return regions;
}

QImage Rendered(TForm1& form) {
  QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

void ShowSolved(TForm1& form) {
  SHOW_FORM(form);
  driver::Click(form, *driver::Find<QPushButton>(form, "SolveBtn"));
  QTRY_VERIFY(!driver::Find<platform::Memo>(form, "Memo1")->lines().isEmpty());
}

enum class PaletteSwitch { None, DarkBeforeShow, DarkAfterShow, DarkThenBack };

}  // namespace

class PaletteTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    DropOffscreenPlatformNoise();
    desktopPalette_ = QApplication::palette();
  }
  void cleanup() { QApplication::setPalette(desktopPalette_); }

  void contrastRatio_data();
  void contrastRatio();
  void readableColour_data();
  void readableColour();
  void everyTextReads_data();
  void everyTextReads();
  void lightPaletteKeepsTheDesignedColours();
  void qt6ctDesktopHandsOverTheDarkerScheme();

private:
  QPalette desktopPalette_;
};

// Figures published with WCAG 2 and by its contrast checkers.
void PaletteTest::contrastRatio_data() {
  QTest::addColumn<QColor>("first");
  QTest::addColumn<QColor>("second");
  QTest::addColumn<double>("ratio");
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
  QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
  QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
  QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
  QTest::newRow("white on red") << QColor(Qt::white) << QColor(255, 0, 0) << 4.00;
  QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0, 0, 255) << 8.59;
}

void PaletteTest::contrastRatio() {
  QFETCH(QColor, first);
  QFETCH(QColor, second);
  QFETCH(double, ratio);
  QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.005,
           qPrintable(QString::number(ContrastRatio(first, second))));
}

void PaletteTest::readableColour_data() {
  QTest::addColumn<QColor>("preferred");
  QTest::addColumn<QColor>("fallback");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<QColor>("expected");  // invalid: a mix of the fallback, checked for its contrast
  const QColor darkerWindow(0x22, 0x20, 0x20);
  const QColor darkerLink(0x09, 0x86, 0xd3);
  QTest::newRow("preferred reads") << FooterBlue << darkerLink << QColor(0xef, 0xef, 0xef) << FooterBlue;
  QTest::newRow("fallback reads") << FooterBlue << QColor(0x8a, 0xc8, 0xff) << darkerWindow << QColor(0x8a, 0xc8, 0xff);
  QTest::newRow("fallback lightened") << FooterBlue << darkerLink << darkerWindow << QColor();
  QTest::newRow("fallback darkened") << QColor(Qt::yellow) << QColor(Qt::cyan) << QColor(Qt::white) << QColor();
  QTest::newRow("fallback darker than a dark background") << FooterBlue << QColor(0, 0, 0x40) << darkerWindow
                                                          << QColor();
}

void PaletteTest::readableColour() {
  QFETCH(QColor, preferred);
  QFETCH(QColor, fallback);
  QFETCH(QColor, background);
  QFETCH(QColor, expected);
  const QColor readable = ReadableColour(preferred, fallback, background);
  if (expected.isValid()) {
    QCOMPARE(readable, expected);
    return;
  }
  const double contrast = ContrastRatio(readable, background);
  QVERIFY2(contrast >= ReadableContrast && contrast < ReadableContrast + 0.3,
           qPrintable(QStringLiteral("%1: %2").arg(readable.name()).arg(contrast)));
  // A mix of the fallback with white or black keeps the fallback's hue.
  if (fallback.hue() >= 0) QVERIFY(qAbs(readable.hue() - fallback.hue()) <= 3);
}

void PaletteTest::everyTextReads_data() {
  QTest::addColumn<PaletteSwitch>("paletteSwitch");
  QTest::newRow("desktop") << PaletteSwitch::None;
  QTest::newRow("dark-before-show") << PaletteSwitch::DarkBeforeShow;
  QTest::newRow("dark-after-show") << PaletteSwitch::DarkAfterShow;
  QTest::newRow("dark-then-desktop-again") << PaletteSwitch::DarkThenBack;
}

void PaletteTest::everyTextReads() {
  QFETCH(PaletteSwitch, paletteSwitch);
  if (paletteSwitch == PaletteSwitch::DarkBeforeShow || paletteSwitch == PaletteSwitch::DarkThenBack) {
    QApplication::setPalette(DarkerPalette());
  }
  TForm1 form(TestSeed);
  ShowSolved(form);
  if (paletteSwitch == PaletteSwitch::DarkAfterShow) QApplication::setPalette(DarkerPalette());
  if (paletteSwitch == PaletteSwitch::DarkThenBack) QApplication::setPalette(desktopPalette_);
  QCoreApplication::processEvents();
  const QImage image = Rendered(form);

  std::map<QString, Measure> lowest;
  for (const TextRegion& region : TextRegions(form)) {
    const Measure measure = MeasureRegion(image, region.rect);
    if (measure.background == measure.text) continue;  // a blank cell
    const QString text = region.name.section(QLatin1Char(' '), 0, 0);
    if (!lowest.count(text) || measure.contrast < lowest[text].contrast) lowest[text] = measure;
  }
  const QStringList texts{QStringLiteral("Label1"),      QStringLiteral("Label2"),      QStringLiteral("Label3"),
                          QStringLiteral("Label4"),      QStringLiteral("Label5"),      QStringLiteral("Label6"),
                          QStringLiteral("GroupBox1"),   QStringLiteral("SolveBtn"),    QStringLiteral("CreateBtn"),
                          QStringLiteral("StringGrid1"), QStringLiteral("StringGrid2"), QStringLiteral("StringGrid3"),
                          QStringLiteral("Solutiongrid"), QStringLiteral("Memo1"),      QStringLiteral("Memo2"),
                          QStringLiteral("StaticText1")};
  for (const QString& text : texts) {
    QVERIFY2(lowest.count(text), qPrintable(text + QStringLiteral(" shows no text")));
    const Measure& measure = lowest[text];
    const QString figure = QStringLiteral("%1: %2 on %3, contrast %4")
                               .arg(text, measure.text.name(), measure.background.name())
                               .arg(measure.contrast, 0, 'f', 1);
    qInfo("%s", qPrintable(figure));
    QVERIFY2(measure.contrast >= ReadableContrast, qPrintable(figure));
  }
  // The selected cell keeps the desktop's own pair of selection colours,
  // whatever their contrast: the window composes no colour with them.
  const QString selectionName = QStringLiteral("Solutiongrid") + SelectionSuffix;
  QVERIFY2(lowest.count(selectionName), "the entry column shows no selected letter");
  const Measure& selection = lowest[selectionName];
  const QPalette entryPalette = driver::Grid(form, "Solutiongrid")->palette();
  qInfo("%s: %s on %s, contrast %.1f", qPrintable(selectionName), qPrintable(selection.text.name()),
        qPrintable(selection.background.name()), selection.contrast);
  QCOMPARE(selection.background, entryPalette.color(QPalette::Active, QPalette::Highlight));
  QCOMPARE(selection.text, entryPalette.color(QPalette::Active, QPalette::HighlightedText));
  QCOMPARE(lowest[QStringLiteral("Memo2")].background, HelpBoxYellow);
  // The footer keeps its blue wherever the blue reads on the window.
  const Measure& footer = lowest[QStringLiteral("StaticText1")];
  QCOMPARE(footer.text == FooterBlue,
           ContrastRatio(FooterBlue, footer.background) >= ReadableContrast);
}

// Under the desktop's default palette the window shows its designed colours:
// black help text on the pale yellow, the footer in blue.
void PaletteTest::lightPaletteKeepsTheDesignedColours() {
  TForm1 form(TestSeed);
  ShowSolved(form);
  const QImage image = Rendered(form);
  auto* memo2 = driver::Find<platform::Memo>(form, "Memo2");
  const Measure help = MeasureRegion(image, InForm(form, *memo2->viewport(), memo2->viewport()->rect()));
  QCOMPARE(help.background, HelpBoxYellow);
  QCOMPARE(help.text, QColor(Qt::black));
  auto* footer = driver::Find<StaticText>(form, "StaticText1");
  const Measure link = MeasureRegion(image, InForm(form, *footer, footer->rect()));
  QCOMPARE(link.text, FooterBlue);
  QCOMPARE(link.background, QApplication::palette().color(QPalette::Window));
}

// Run under qt6ct with its darker scheme, the desktop's palette is the one the
// other cases apply by hand.
void PaletteTest::qt6ctDesktopHandsOverTheDarkerScheme() {
  if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") != QLatin1String("qt6ct")) QSKIP("the desktop theme is not qt6ct");
  const QPalette darker = DarkerPalette();
  for (const QPalette::ColorRole role :
       {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText,
        QPalette::Highlight, QPalette::HighlightedText, QPalette::Link}) {
    QCOMPARE(desktopPalette_.color(QPalette::Active, role), darker.color(QPalette::Active, role));
  }
}

QTEST_MAIN(PaletteTest)
#include "PaletteTest.moc"
