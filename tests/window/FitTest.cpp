// Every text of the window fits its control in every shipped language: each
// text measured with QFontMetrics in its control's font against the room the
// control has, wrapped where the control wraps. The places and sizes are the
// design's, so a translation that does not fit has to be shortened. A label
// sizes itself to its English text, as the design's labels did; that is its
// room. A pseudo-translation (every text 40% longer, with accents) shows
// which controls are tight before a translator meets them; it reports and
// does not fail.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <optional>

#include "Languages.h"
#include "Memo.h"
#include "PlatformNoise.h"
#include "WindowFixture.h"

namespace {

struct Fit {
  QString control;
  QString text;
  int size = 0;  // the text's width, or its height where the control wraps
  int room = 0;
  bool wrapped = false;
};

int ButtonRoom(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// The title starts where the style puts it and must end inside the box: at
// its right, or under a right-to-left language at its left, so its end is
// measured from the edge it starts at.
int GroupTitleEnd(QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  const int advance = QFontMetrics(box.font()).horizontalAdvance(box.title());
  return box.isRightToLeft() ? box.width() - (label.right() + 1 - advance) : label.left() + advance;
}

// The memo's text area: the viewport less the document's margin on each side.
QSize MemoRoom(platform::Memo& memo) {
  const int margin = static_cast<int>(memo.document()->documentMargin());
  return memo.viewport()->size() - QSize(2 * margin, 2 * margin);
}

// The label sizes of a window in English: the rooms of the labels.
using LabelRooms = QHash<QString, QSize>;

void Measure(TForm1& form, const LabelRooms& labelRooms, QVector<Fit>& fits) {
  for (QLabel* label : form.findChildren<QLabel*>()) {
    const QString name = label->objectName();
    const QFontMetrics metrics(label->font());
    if (name == QLatin1String("StaticText1")) {
      fits.append({name, label->text(), metrics.horizontalAdvance(label->text()), label->contentsRect().width()});
      continue;
    }
    const QSize room = labelRooms.value(name);
    QVERIFY2(metrics.height() <= room.height(), qPrintable(name));
    fits.append({name, label->text(), metrics.horizontalAdvance(label->text()), room.width()});
  }
  for (const char* name : {"SolveBtn", "CreateBtn"}) {
    auto* button = driver::Find<QAbstractButton>(form, name);
    fits.append({button->objectName(), button->text(), QFontMetrics(button->font()).horizontalAdvance(button->text()),
                 ButtonRoom(*button)});
  }
  auto* group = driver::Find<QGroupBox>(form, "GroupBox1");
  fits.append({group->objectName(), group->title(), GroupTitleEnd(*group), group->width()});

  auto* help = driver::Find<platform::Memo>(form, "Memo2");
  const QSize helpRoom = MemoRoom(*help);
  const QString helpText = help->lines().join(QLatin1Char('\n'));
  const QRect wrapped =
      QFontMetrics(help->font()).boundingRect(QRect(0, 0, helpRoom.width(), INT_MAX / 2), Qt::TextWordWrap, helpText);
  fits.append({help->objectName(), helpText, wrapped.height(), helpRoom.height(), true});
  // The lines of the items (a) and (b) are indented by hand, so they must not wrap.
  for (const QString& line : help->lines())
    if (line.startsWith(QLatin1String("    ")))
      fits.append({help->objectName() + QStringLiteral(" (indented line)"), line,
                   QFontMetrics(help->font()).horizontalAdvance(line), helpRoom.width()});
  // A piece that no line may break inside (a word, or a few CJK characters
  // and their marks) wider than a line would stand out of the box.
  QString longestWord;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, helpText);
  qsizetype start = 0;
  for (qsizetype end = breaks.toNextBoundary(); end != -1; end = breaks.toNextBoundary()) {
    const QString piece = helpText.mid(start, end - start).trimmed();
    if (QFontMetrics(help->font()).horizontalAdvance(piece) > QFontMetrics(help->font()).horizontalAdvance(longestWord))
      longestWord = piece;
    start = end;
  }
  fits.append({help->objectName() + QStringLiteral(" (longest word)"), longestWord,
               QFontMetrics(help->font()).horizontalAdvance(longestWord), helpRoom.width()});

  auto* listing = driver::Find<platform::Memo>(form, "Memo1");
  for (const QString& line : listing->lines())
    fits.append({listing->objectName(), line, QFontMetrics(listing->font()).horizontalAdvance(line),
                 MemoRoom(*listing).width()});
}

QStringList EnglishAndShippedLanguages() { return QStringList{QStringLiteral("en")} + ShippedLanguages(); }

// Shows a window in the language in force, lists Solve's result and measures
// every text.
void MeasureWindow(const LabelRooms& labelRooms, QVector<Fit>& fits) {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::Click(form, *driver::Find<QAbstractButton>(form, "SolveBtn"));
  Measure(form, labelRooms, fits);
}

void EnglishLabelRooms(LabelRooms& rooms) {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  for (QLabel* label : form.findChildren<QLabel*>()) rooms.insert(label->objectName(), label->size());
}

QString Describe(const Fit& fit) {
  return QStringLiteral("%1: %2 of %3 px %4 (%5 px to spare): \"%6\"")
      .arg(fit.control, -26)
      .arg(fit.size, 4)
      .arg(fit.room, 4)
      .arg(fit.wrapped ? QStringLiteral("high") : QStringLiteral("wide"))
      .arg(fit.room - fit.size)
      .arg(fit.text.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

}  // namespace

class FitTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();

  void everyTextFitsItsControl_data();
  void everyTextFitsItsControl();
  void pseudoTranslationShowsTheTightControls();
  void labelsTakeTheSizeQtGivesThem_data();
  void labelsTakeTheSizeQtGivesThem();

private:
  LabelRooms labelRooms_;
};

void FitTest::initTestCase() {
  DropOffscreenPlatformNoise();
  EnglishLabelRooms(labelRooms_);
  QCOMPARE(labelRooms_.size(), 7);  // six labels and the footer
}

void FitTest::everyTextFitsItsControl_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("room");
  for (const QString& language : EnglishAndShippedLanguages()) {
    const LanguageScope scope({language});
    QVector<Fit> fits;
    MeasureWindow(labelRooms_, fits);
    QVERIFY(!fits.isEmpty());
    std::stable_sort(fits.begin(), fits.end(),
                     [](const Fit& a, const Fit& b) { return a.room - a.size < b.room - b.size; });
    qInfo().noquote() << language << "the tightest controls first:";
    for (const Fit& fit : fits) qInfo().noquote() << " " << Describe(fit);
    for (const Fit& fit : fits)
      QTest::addRow("%s %s", qPrintable(language), qPrintable(fit.control)) << fit.text << fit.size << fit.room;
  }
}

void FitTest::everyTextFitsItsControl() {
  QFETCH(QString, text);
  QFETCH(int, size);
  QFETCH(int, room);
  QVERIFY2(size <= room, qPrintable(QStringLiteral("%1 px in %2 px: \"%3\"").arg(size).arg(room).arg(text)));
}

void FitTest::pseudoTranslationShowsTheTightControls() {
  QVector<Fit> english;
  MeasureWindow(labelRooms_, english);
  const LanguageScope scope(std::make_unique<PseudoTranslator>());
  QVector<Fit> pseudo;
  MeasureWindow(labelRooms_, pseudo);
  QCOMPARE(pseudo.size(), english.size());
  std::vector<std::size_t> order(static_cast<std::size_t>(pseudo.size()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return pseudo[a].room - pseudo[a].size < pseudo[b].room - pseudo[b].size;
  });
  qInfo("pseudo-translation, every text 40%% longer, the tightest controls first:");
  for (std::size_t i : order) {
    const Fit& fit = pseudo[static_cast<qsizetype>(i)];
    const Fit& source = english[static_cast<qsizetype>(i)];
    QCOMPARE(fit.control, source.control);
    // The pseudo-translation reached this control, and it did grow; the help's
    // longest word may be one it leaves alone (6x5x4x3x2x1=720).
    if (!fit.control.endsWith(QLatin1String("(longest word)")))
      QVERIFY2(fit.text != source.text && fit.size > source.size, qPrintable(fit.control));
    qInfo().noquote() << (fit.size > fit.room ? "  clipped" : "  fits   ") << Describe(fit);
  }
}

// The window sizes its labels by their text without asking them, so Qt's own
// size hint is the oracle: no label is smaller than it in any language, and
// every label that the pseudo-translation makes wider than its design is
// exactly as wide as the hint.
void FitTest::labelsTakeTheSizeQtGivesThem_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QSize>("hint");
  QTest::addColumn<bool>("grown");
  for (const QString& language : EnglishAndShippedLanguages() + QStringList{QStringLiteral("pseudo")}) {
    const bool pseudo = language == QLatin1String("pseudo");
    std::optional<LanguageScope> scope;
    if (pseudo) scope.emplace(std::make_unique<PseudoTranslator>());
    else scope.emplace(QStringList{language});
    TForm1 form(TestSeed);
    SHOW_FORM(form);
    for (QLabel* label : form.findChildren<QLabel*>()) {
      if (label->objectName() == QLatin1String("StaticText1")) continue;
      QTest::addRow("%s %s", qPrintable(language), qPrintable(label->objectName()))
          << label->size() << label->sizeHint() << pseudo;
    }
  }
}

void FitTest::labelsTakeTheSizeQtGivesThem() {
  QFETCH(QSize, size);
  QFETCH(QSize, hint);
  QFETCH(bool, grown);
  QCOMPARE(size.expandedTo(hint), size);
  if (grown) QCOMPARE(size.width(), hint.width());
}

QTEST_MAIN(FitTest)
#include "FitTest.moc"
