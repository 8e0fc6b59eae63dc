// The window in each shipped language: the language follows the desktop's
// list of languages with English as the fallback; every text the window shows
// or tells a screen reader is the translation its .ts file gives, and the
// texts Qt brings (context menus, the message box's button) are Qt's own
// translations; the product's names stay.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "MessageBox.h"
#include "DesktopLanguages.h"
#include "Languages.h"
#include "Memo.h"
#include "ModalBoxCloser.h"
#include "PlatformNoise.h"
#include "StringGrid.h"
#include "WindowFixture.h"

namespace {

struct ShownText {
  QString where;
  QString text;
};

void AddAccessibleTexts(QAccessibleInterface* node, const QString& where, QVector<ShownText>& texts) {
  texts.append({where + QStringLiteral(" name"), node->text(QAccessible::Name)});
  texts.append({where + QStringLiteral(" description"), node->text(QAccessible::Description)});
  if (QAccessibleTableInterface* table = node->tableInterface()) {
    for (int c = 0; c < table->columnCount(); ++c)
      texts.append({where + QStringLiteral(" column %1").arg(c), table->columnDescription(c)});
    for (int r = 0; r < table->rowCount(); ++r)
      texts.append({where + QStringLiteral(" row %1").arg(r), table->rowDescription(r)});
  }
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    const QString name = child->object() ? child->object()->objectName() : QString();
    AddAccessibleTexts(child, where + QStringLiteral("/%1%2").arg(i).arg(name), texts);
  }
}

// Everything the window shows in words, and everything it tells a screen
// reader, once Solve has listed the built-in puzzle's solution and a key in
// the entry column has brought the congratulation.
void CollectShownTexts(QVector<ShownText>& texts) {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::Click(form, *driver::Find<QAbstractButton>(form, "SolveBtn"));
  ModalBoxCloser closer;
  driver::ClickCell(form, *driver::Grid(form, "Solutiongrid"), 0, 0);
  driver::TypeKeys(form, QStringLiteral("b"));
  QTRY_COMPARE_WITH_TIMEOUT(closer.seen().size(), 1, 5000);

  texts.append({QStringLiteral("window title"), form.windowTitle()});
  // The box shows the carriage return that starts its second line as a line break.
  const SeenBox& box = closer.seen().front();
  texts.append({QStringLiteral("message box title"), box.title});
  texts.append({QStringLiteral("message box"), QString(box.text).replace(QLatin1Char('\n'), QLatin1Char('\r'))});
  for (const QString& button : box.buttonTexts) texts.append({QStringLiteral("message box button"), button});

  QList<QWidget*> widgets = form.findChildren<QWidget*>();
  std::sort(widgets.begin(), widgets.end(),
            [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
  for (QWidget* widget : widgets) {
    const QString name = widget->objectName();
    if (name.isEmpty()) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) texts.append({name + QStringLiteral(" text"), label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts.append({name + QStringLiteral(" text"), button->text()});
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts.append({name + QStringLiteral(" title"), group->title()});
    if (auto* memo = qobject_cast<platform::Memo*>(widget)) {
      // The help is one text; the listing is a line per solution and, in the
      // test build, the time Solve took, which differs from run to run and is
      // set to 0.00 ms below.
      if (name == QLatin1String("Memo2")) texts.append({name + QStringLiteral(" text"), memo->lines().join(QLatin1Char('\n'))});
      if (name == QLatin1String("Memo1"))
        for (const QString& line : memo->lines()) texts.append({name + QStringLiteral(" line"), line});
    }
    texts.append({name + QStringLiteral(" tooltip"), widget->toolTip()});
  }
  AddAccessibleTexts(QAccessible::queryAccessibleInterface(&form), QStringLiteral("accessible"), texts);
  // The time's digits and decimal separator are the language's (Arabic-Indic
  // digits and separator under Arabic); its unit follows it.
  static const QRegularExpression time(
      QStringLiteral("[0-9\\x{660}-\\x{669}]+[.,\\x{66B}][0-9\\x{660}-\\x{669}]{2}(?= \\D+$)"));
  for (ShownText& shown : texts) shown.text.replace(time, QStringLiteral("0.00"));
}

// The text of a context menu's first entry, without its shortcut; the menu
// is gone afterwards.
QString FirstEntry(QMenu* menu) {
  const std::unique_ptr<QMenu> owned(menu);
  return owned->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);
}

// Letters and numbers of the puzzle: no words to translate.
bool IsPuzzleData(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
  return !text.contains(word);
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { DropOffscreenPlatformNoise(); }

  void languageFollowsTheDesktop_data();
  void languageFollowsTheDesktop();
  void languageFollowsTheEnvironment();
  void englishDesktopsSeeTheSourceWindow_data();
  void englishDesktopsSeeTheSourceWindow();
  void everyTextIsTheTranslation_data();
  void everyTextIsTheTranslation();
  void qtsOwnTextsAreTranslated_data();
  void qtsOwnTextsAreTranslated();
  void everyLanguageIsBuilt();
  void arabicMirrorsTheWindow();
  void countsTakeTheLanguagesPluralForms_data();
  void countsTakeTheLanguagesPluralForms();
  void timeIsWrittenAsTheLanguageWritesNumbers_data();
  void timeIsWrittenAsTheLanguageWritesNumbers();
  void catalogueNotBuiltLeavesTheWindowEnglish_data();
  void catalogueNotBuiltLeavesTheWindowEnglish();
};

void TranslationTest::languageFollowsTheDesktop_data() {
  QTest::addColumn<QStringList>("uiLanguages");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("solve");
  QTest::newRow("German desktop") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de" << "Lösen";
  QTest::newRow("Austrian German finds German") << QStringList{"de-AT"} << "de" << "Lösen";
  QTest::newRow("Canadian French finds French") << QStringList{"fr-CA"} << "fr" << "Résoudre";
  QTest::newRow("Mexican Spanish finds Spanish") << QStringList{"es-MX"} << "es" << "Resolver";
  QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR" << "Resolver";
  QTest::newRow("Swiss Italian finds Italian") << QStringList{"it-CH"} << "it" << "Risolvi";
  QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl" << "Rozwiąż";
  QTest::newRow("Russian") << QStringList{"ru-RU"} << "ru" << "Решить";
  QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja" << "解く";
  QTest::newRow("Egyptian Arabic finds Arabic") << QStringList{"ar-EG"} << "ar" << "حلّ";
  QTest::newRow("a language not shipped, then French") << QStringList{"nl-NL", "fr-FR"} << "fr" << "Résoudre";
  QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << "" << "Solve";
  QTest::newRow("British English") << QStringList{"en-GB"} << "" << "Solve";
  QTest::newRow("C locale") << QStringList{"C"} << "" << "Solve";
  QTest::newRow("only languages not shipped") << QStringList{"nl-NL", "sv-SE", "ko"} << "" << "Solve";
  QTest::newRow("a language Qt does not know, then Spanish") << QStringList{"xx", "es"} << "es" << "Resolver";
  QTest::newRow("no language at all") << QStringList{} << "" << "Solve";
}

void TranslationTest::languageFollowsTheDesktop() {
  QFETCH(QStringList, uiLanguages);
  QFETCH(QString, language);
  QFETCH(QString, solve);
  const LanguageScope scope(uiLanguages);
  QCOMPARE(scope.chosen(), language);
  TForm1 form(TestSeed);
  QCOMPARE(driver::Find<QAbstractButton>(form, "SolveBtn")->text(), solve);
  // Qt's own texts come in the same language, or stay English with the window.
  const bool qtInEnglish = QCoreApplication::translate("QLineEdit", "&Undo") == QLatin1String("&Undo");
  QCOMPARE(qtInEnglish, language.isEmpty());
}

// Run by CTest with a desktop's environment (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) and the language the program is to choose in it.
void TranslationTest::languageFollowsTheEnvironment() {
  if (!qEnvironmentVariableIsSet("BROVIK_EXPECTED_LANGUAGE")) QSKIP("run with a desktop's environment only");
  const LanguageScope scope(DesktopLanguages());
  QCOMPARE(scope.chosen(), qEnvironmentVariable("BROVIK_EXPECTED_LANGUAGE"));
}

void TranslationTest::englishDesktopsSeeTheSourceWindow_data() {
  QTest::addColumn<QStringList>("uiLanguages");
  QTest::newRow("C locale") << QStringList{"C"};
  QTest::newRow("American English") << QStringList{"en-US", "en-Latn-US", "en"};
  QTest::newRow("Dutch, not shipped") << QStringList{"nl-NL", "nl"};
}

// The window as it is drawn without any translation, to the pixel.
void TranslationTest::englishDesktopsSeeTheSourceWindow() {
  QFETCH(QStringList, uiLanguages);
  QImage source;
  {
    TForm1 form(TestSeed);
    SHOW_FORM(form);
    source = form.grab().toImage();
  }
  const LanguageScope scope(uiLanguages);
  QCOMPARE(scope.chosen(), QString());
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  QCOMPARE(form.grab().toImage(), source);
}

void TranslationTest::everyTextIsTheTranslation_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : ShippedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

void TranslationTest::everyTextIsTheTranslation() {
  QFETCH(QString, language);
  QVector<ShownText> english;
  CollectShownTexts(english);
  if (QTest::currentTestFailed()) return;
  const LanguageScope scope({language});
  QCOMPARE(scope.chosen(), language);
  QVector<ShownText> translated;
  CollectShownTexts(translated);
  if (QTest::currentTestFailed()) return;
  const TsCatalogue catalogue(language);

  QCOMPARE(translated.size(), english.size());
  // The product's names stay: the window's caption and the message box's,
  // the program's title.
  const QStringList names{QStringLiteral("Brovik V7.0"), platform::ApplicationTitle()};
  QStringList checked;
  for (qsizetype i = 0; i < english.size(); ++i) {
    const ShownText& source = english[i];
    const ShownText& shown = translated[i];
    QCOMPARE(shown.where, source.where);
    if (source.where == QLatin1String("message box button")) continue;  // Qt's own, below
    if (IsPuzzleData(source.text) || names.contains(source.text)) {
      QVERIFY2(shown.text == source.text, qPrintable(source.where + QStringLiteral(": ") + shown.text));
      continue;
    }
    // A text box gives back its no-break spaces as spaces, and so does what
    // is read out of one (the Solve button's description).
    QStringList expected = catalogue.translate(source.text);
    for (QString& text : expected) text.replace(QChar::Nbsp, QLatin1Char(' '));
    QVERIFY2(!expected.isEmpty(), qPrintable(QStringLiteral("%1: \"%2\" is not in brovik_%3.ts")
                                                 .arg(source.where, source.text, language)));
    QVERIFY2(expected.contains(QString(shown.text).replace(QChar::Nbsp, QLatin1Char(' '))), qPrintable(QStringLiteral("%1: \"%2\" shows \"%3\", not \"%4\"")
                                                           .arg(source.where, source.text, shown.text,
                                                                expected.join(QStringLiteral("\" or \"")))));
    checked.append(source.where);
  }
  const QStringList places{"Label1 text", "Label2 text", "Label3 text", "Label4 text", "Label5 text",
                           "Label6 text", "GroupBox1 title", "SolveBtn text", "CreateBtn text", "StaticText1 text",
                           "Memo2 text", "Memo1 line", "Solutiongrid tooltip", "message box"};
  for (const QString& place : places) QVERIFY2(checked.contains(place), qPrintable(place));
}

void TranslationTest::qtsOwnTextsAreTranslated_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("undo");
  QTest::addColumn<QString>("ok");
  QTest::newRow("de") << "de" << "&Rückgängig" << "OK";
  QTest::newRow("fr") << "fr" << "&Annuler" << "OK";
  QTest::newRow("es") << "es" << "&Deshacer" << "Aceptar";
  QTest::newRow("it") << "it" << "Ann&ulla" << "OK";
  QTest::newRow("pt_BR") << "pt_BR" << "&Desfazer" << "OK";
  QTest::newRow("pl") << "pl" << "&Cofnij" << "OK";
  QTest::newRow("ru") << "ru" << "&Отменить действие" << "OK";
  QTest::newRow("ja") << "ja" << "元に戻す(&U)" << "OK";
  QTest::newRow("ar") << "ar" << "&تراجع" << "حسنًا";
}

// Qt's catalogue lies in Qt's translations path (Debian: qt6-translations-l10n).
void TranslationTest::qtsOwnTextsAreTranslated() {
  QFETCH(QString, language);
  QFETCH(QString, undo);
  QFETCH(QString, ok);
  QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_%1.qm").arg(language)),
           "Qt's translations are not installed");
  const LanguageScope scope({language});
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  // The context menus of the help box and of the entry column's editor.
  QCOMPARE(FirstEntry(driver::Find<platform::Memo>(form, "Memo2")->createStandardContextMenu()), undo);
  driver::ClickCell(form, *driver::Grid(form, "Solutiongrid"), 0, 0);
  driver::ClickCell(form, *driver::Grid(form, "Solutiongrid"), 0, 0);
  auto* editor = driver::Grid(form, "Solutiongrid")->findChild<QLineEdit*>();
  QVERIFY(editor);
  QCOMPARE(FirstEntry(editor->createStandardContextMenu()), undo);
  // The congratulation's button.
  ModalBoxCloser closer;
  driver::TypeKeys(form, QStringLiteral("bdafec"));
  QTRY_COMPARE_WITH_TIMEOUT(closer.seen().size(), 1, 5000);
  QCOMPARE(closer.seen().front().buttonTexts, QStringList{ok});
}

// Each language's catalogue is built and says so of itself.
void TranslationTest::everyLanguageIsBuilt() {
  QCOMPARE(ShippedLanguages(), (QStringList{"de", "fr", "es", "it", "pt_BR", "pl", "ru", "ja", "ar"}));
  for (const QString& language : ShippedLanguages()) {
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(BROVIK_TRANSLATIONS_BUILD_DIR "/brovik_%1.qm").arg(language)),
             qPrintable(language));
    QCOMPARE(translator.language(), language);
  }
}

namespace {

// The designed controls (the window's children and the box's) by name, with
// their places in their parents and the widths they are laid out in: the
// box's, and for the window's children the content's, which the footer
// spans (the window may be narrower and scroll it).
struct Placed {
  QRect geometry;
  int parentWidth = 0;
  bool sizedToText = false;
};

// How far the ink of a grid's cell stands from the cell's left and right
// edges, in the grid as drawn.
QPair<int, int> InkMargins(platform::StringGrid& grid, int column, int row) {
  const QRect cell = grid.visualRect(grid.model()->index(row, column));
  const QImage image = grid.viewport()->grab().toImage();
  int left = cell.right() + 1;
  int right = cell.left() - 1;
  for (int x = cell.left(); x <= cell.right(); ++x)
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      if (qGray(image.pixel(x, y)) < 96) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left - cell.left(), cell.right() - right};
}

QHash<QString, Placed> DesignedControls(QWidget& form) {
  QHash<QString, Placed> controls;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    QWidget* parent = widget->parentWidget();
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    if (parent != &form && parent->objectName() != QLatin1String("GroupBox1")) continue;
    const int width = parent == &form ? driver::Find<QWidget>(form, "StaticText1")->width() : parent->width();
    controls.insert(name, {widget->geometry(), width, qobject_cast<QLabel*>(widget) != nullptr});
  }
  return controls;
}

}  // namespace

// Under Arabic the window is the English one mirrored about its vertical
// centre line, control by control; a label, sized to its text, keeps the edge
// its text starts at. The grids run from right to left and the letters stay.
void TranslationTest::arabicMirrorsTheWindow() {
  QHash<QString, Placed> english;
  QPair<int, int> englishInk;
  {
    TForm1 form;
    SHOW_FORM(form);
    english = DesignedControls(form);
    englishInk = InkMargins(*driver::Grid(form, "StringGrid1"), 0, 0);
  }
  const LanguageScope scope({QStringLiteral("ar")});
  QCOMPARE(scope.chosen(), QStringLiteral("ar"));
  TForm1 form;
  SHOW_FORM(form);
  QVERIFY(form.isRightToLeft());
  const QHash<QString, Placed> arabic = DesignedControls(form);
  QCOMPARE(arabic.size(), english.size());
  QVERIFY(arabic.size() >= 15);
  for (auto control = english.cbegin(); control != english.cend(); ++control) {
    const QRect source = control->geometry;
    const QRect mirrored = arabic.value(control.key()).geometry;
    const QString where = control.key() + QStringLiteral(": English %1,%2 %3x%4, Arabic %5,%6 %7x%8")
                                              .arg(source.x()).arg(source.y()).arg(source.width()).arg(source.height())
                                              .arg(mirrored.x()).arg(mirrored.y()).arg(mirrored.width())
                                              .arg(mirrored.height());
    QCOMPARE(arabic.value(control.key()).parentWidth, control->parentWidth);
    QVERIFY2(mirrored.x() + mirrored.width() == control->parentWidth - source.x(), qPrintable(where));
    QVERIFY2(mirrored.y() == source.y() && mirrored.height() == source.height(), qPrintable(where));
    if (!control->sizedToText) QVERIFY2(mirrored.width() == source.width(), qPrintable(where));
  }
  QVERIFY(driver::Find<platform::Memo>(form, "Memo2")->x() > form.width() / 2);

  for (const char* name : {"StringGrid1", "StringGrid2", "StringGrid3"}) {
    platform::StringGrid* grid = driver::Grid(form, name);
    const QRect first = grid->visualRect(grid->model()->index(0, 0));
    const QRect last = grid->visualRect(grid->model()->index(0, grid->columnCount() - 1));
    QVERIFY2(first.left() > last.left(), name);
  }
  platform::StringGrid* stacks = driver::Grid(form, "StringGrid1");
  // A cell's letter stands where the English one does, seen from the cell's
  // other side: its pen starts as far from the left edge as it ends from the
  // right one (the ink lies inside by the glyph's side bearings).
  const QPair<int, int> arabicInk = InkMargins(*stacks, 0, 0);
  const QFontMetrics metrics(stacks->font());
  const QChar letter = stacks->cell(0, 0).front();
  const int englishPen = englishInk.first - metrics.leftBearing(letter);
  const int arabicPen = arabicInk.second - metrics.rightBearing(letter);
  QVERIFY2(std::abs(arabicPen - englishPen) <= 1,
           qPrintable(QStringLiteral("English pen %1 px from the left, Arabic %2 px from the right")
                          .arg(englishPen).arg(arabicPen)));
  for (int column = 0; column < stacks->columnCount(); ++column) {
    QString stack;
    for (int row = 0; row < stacks->rowCount(); ++row) stack += stacks->cell(column, row);
    std::sort(stack.begin(), stack.end());
    QCOMPARE(stack, QStringLiteral("ABCDEF"));
  }
}

void TranslationTest::countsTakeTheLanguagesPluralForms_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("spoken");
  // Each language's rule, written out: English and the Romance languages one
  // and other (French and Brazilian Portuguese take 0 as one); Polish one,
  // few (2 to 4) and many; Russian the same but for the ending of "one"
  // numbers; Japanese one form; Arabic zero, one, two, few (3 to 10), many.
  const struct {
    const char* language;
    int count;
    const char* spoken;
  } rows[] = {
      {"en", 0, "row 2 of 6, 0 of 8 match"},
      {"en", 1, "row 2 of 6, 1 of 8 match"},
      {"fr", 0, "ligne 2 sur 6, 0 sur 8 juste"},
      {"fr", 1, "ligne 2 sur 6, 1 sur 8 juste"},
      {"fr", 2, "ligne 2 sur 6, 2 sur 8 justes"},
      {"it", 1, "riga 2 di 6, 1 su 8 corrisponde"},
      {"it", 0, "riga 2 di 6, 0 su 8 corrispondono"},
      {"pt_BR", 1, "linha 2 de 6, 1 de 8 confere"},
      {"pt_BR", 3, "linha 2 de 6, 3 de 8 conferem"},
      {"pl", 1, "wiersz 2 z 6, 1 z 8 pasuje"},
      {"pl", 2, "wiersz 2 z 6, 2 z 8 pasują"},
      {"pl", 4, "wiersz 2 z 6, 4 z 8 pasują"},
      {"pl", 5, "wiersz 2 z 6, 5 z 8 pasuje"},
      {"pl", 0, "wiersz 2 z 6, 0 z 8 pasuje"},
      {"ru", 1, "строка 2 из 6, 1 из 8 совпадает"},
      {"ru", 3, "строка 2 из 6, 3 из 8 совпадают"},
      {"ru", 8, "строка 2 из 6, 8 из 8 совпадают"},
      {"ja", 1, "6 段中 2 段目、8 個中 1 個一致"},
      {"ja", 7, "6 段中 2 段目、8 個中 7 個一致"},
      {"ar", 0, "الصف 2 من 6، لا يطابق أيٌّ من 8"},
      {"ar", 1, "الصف 2 من 6، يطابق واحد من 8"},
      {"ar", 2, "الصف 2 من 6، يطابق اثنان من 8"},
      {"ar", 3, "الصف 2 من 6، يطابق 3 من 8"},
      {"ar", 8, "الصف 2 من 6، يطابق 8 من 8"},
  };
  for (const auto& row : rows)
    QTest::addRow("%s %d", row.language, row.count)
        << QString::fromLatin1(row.language) << row.count << QString::fromUtf8(row.spoken);
}

// What the entry column says of a count, in each language's plural form for it.
void TranslationTest::countsTakeTheLanguagesPluralForms() {
  QFETCH(QString, language);
  QFETCH(int, count);
  QFETCH(QString, spoken);
  const LanguageScope scope({language});
  QCOMPARE(scope.chosen(), language == QLatin1String("en") ? QString() : language);
  const QString said = TForm1::tr("row %1 of %2, %n of %3 match", nullptr, count).arg(2).arg(6).arg(8);
  QCOMPARE(said, spoken);
}

void TranslationTest::timeIsWrittenAsTheLanguageWritesNumbers_data() {
  QTest::addColumn<QStringList>("uiLanguages");
  QTest::addColumn<QString>("time");
  QTest::newRow("English") << QStringList{"en-US"} << "^Time: \\d+\\.\\d\\d ms$";
  QTest::newRow("English under a German locale") << QStringList{"en-GB", "de-DE"} << "^Time: \\d+\\.\\d\\d ms$";
  QTest::newRow("C locale") << QStringList{} << "^Time: \\d+\\.\\d\\d ms$";
  QTest::newRow("German") << QStringList{"de-DE"} << "^Zeit: \\d+,\\d\\d ms$";
  // A text box gives back its no-break spaces as spaces.
  QTest::newRow("French") << QStringList{"fr-FR"} << "^Temps : \\d+,\\d\\d ms$";
  QTest::newRow("Spanish") << QStringList{"es-ES"} << "^Tiempo: \\d+,\\d\\d ms$";
}

// The test build's time of a Solve, with the language's decimal separator.
void TranslationTest::timeIsWrittenAsTheLanguageWritesNumbers() {
  if constexpr (!TestBuild) QSKIP("the release build reports no time");
  QFETCH(QStringList, uiLanguages);
  QFETCH(QString, time);
  struct RestoredLocale {
    QLocale before;
    ~RestoredLocale() { QLocale::setDefault(before); }
  } restored;
  QLocale::setDefault(QLocale(QStringLiteral("de-DE")));  // a desktop whose numbers take a comma
  const LanguageScope scope(uiLanguages);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::Click(form, *driver::Find<QAbstractButton>(form, "SolveBtn"));
  const QString line = driver::Find<platform::Memo>(form, "Memo1")->lines().value(1);
  QVERIFY2(QRegularExpression(time).match(line).hasMatch(), qPrintable(line));
}

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

}  // namespace

void TranslationTest::catalogueNotBuiltLeavesTheWindowEnglish_data() {
  QTest::addColumn<QByteArray>("catalogue");  // what lies where the German catalogue belongs
  const QByteArray built = Contents(QStringLiteral(BROVIK_TRANSLATIONS_BUILD_DIR "/brovik_de.qm"));
  const auto changed = [&built](qsizetype offset, char value) {
    QByteArray bytes = built;
    bytes[offset] = value;
    return bytes;
  };
  // 0x89 at 3379 crashed the lookup at the start and at the first Solve.
  QTest::newRow("one byte changed: 0x89 at 3379") << changed(3379, '\x89');
  QTest::newRow("one byte changed: the magic number's first") << changed(0, static_cast<char>(built[0] ^ 1));
  QTest::newRow("one byte changed: the last") << changed(built.size() - 1, static_cast<char>(built.back() ^ 0x40));
  // Mutants across the whole file, as random ones are: 0x89 at every 48th of it.
  for (int part = 1; part < 48; ++part) {
    const qsizetype offset = built.size() * part / 48;
    QTest::addRow("one byte changed: 0x89 at %lld", static_cast<long long>(offset)) << changed(offset, '\x89');
  }
  QTest::newRow("truncated to half") << built.left(built.size() / 2);
  QTest::newRow("truncated to its magic number") << built.left(16);
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("foreign: Qt's own German catalogue")
      << Contents(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
  QTest::newRow("foreign: the French catalogue")
      << Contents(QStringLiteral(BROVIK_TRANSLATIONS_BUILD_DIR "/brovik_fr.qm"));
}

// A German desktop with a catalogue that is not the one built: the window is
// English from the start through the first Solve, which lists in English.
void TranslationTest::catalogueNotBuiltLeavesTheWindowEnglish() {
  QFETCH(QByteArray, catalogue);
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("brovik_de.qm")));
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(catalogue) == catalogue.size());
  file.close();

  const LanguageScope scope({QStringLiteral("de-DE"), QStringLiteral("de")}, folder.path());
  QCOMPARE(scope.chosen(), QString());
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  auto* solve = driver::Find<QAbstractButton>(form, "SolveBtn");
  QCOMPARE(solve->text(), QStringLiteral("Solve"));
  driver::Click(form, *solve);
  QTRY_VERIFY(!driver::Find<platform::Memo>(form, "Memo1")->toPlainText().isEmpty());
  QCOMPARE(driver::Find<platform::Memo>(form, "Memo1")->lines().constFirst(), QStringLiteral("Solution #1=BDAFEC"));
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
