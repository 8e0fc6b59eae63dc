/*
 * Switches the application's language for the length of a test and works out what each English
 * text should become. A LanguageScope notes the locale and layout direction, installs catalogues
 * or one given translator, and undoes this when destroyed. TsCatalogue reads a .ts file once into
 * a table of exact texts and a list of patterns; translate and translateArgument then call each
 * other to fill in placeholders. PseudoTranslator needs no file and computes its text from the
 * source.
 */
#include "Languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QXmlStreamReader>
#include <algorithm>

#include "CatalogueDigests.h"
#include "Translations.h"

QStringList ShippedLanguages() { return QStringLiteral(BROVIK_LANGUAGES).split(QLatin1Char(',')); }

// Members are initialised in the order of their declaration, so numbers_ and direction_ hold the
// old state before InstallTranslations runs; chosen_ has to stay after them. Only a null folder
// selects the build's own, while an empty but non-null one is passed on.
LanguageScope::LanguageScope(const QStringList& uiLanguages, const QString& folder)
    : direction_(QGuiApplication::layoutDirection()),
      chosen_(InstallTranslations(uiLanguages,
                                            folder.isNull() ? QStringLiteral(BROVIK_TRANSLATIONS_BUILD_DIR) : folder,
                                            QStringLiteral("brovik"), BuiltCatalogueDigests())
                  .language) {}

LanguageScope::LanguageScope(std::unique_ptr<QTranslator> translator)
    : direction_(QGuiApplication::layoutDirection()), own_(std::move(translator)) {
  QCoreApplication::installTranslator(own_.get());
}

LanguageScope::~LanguageScope() {
  // InstallTranslations gives its translators to the application; deleting a
  // translator takes it out.
  const auto installed = QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
  for (QTranslator* translator : installed) delete translator;
  QLocale::setDefault(numbers_);
  QGuiApplication::setLayoutDirection(direction_);
}

namespace {

// The text of <source> or <translation>, with lupdate's <byte value="xd"/>
// for a carriage return.
QString ElementText(QXmlStreamReader& xml) {
  // Expects the reader on the start tag and leaves it on the matching end tag. The end of a byte
  // element does not stop the loop, so text after it is still collected; its value "xd" loses the
  // x and is read as hexadecimal, 13.
  QString text;
  while (xml.readNext() != QXmlStreamReader::Invalid) {
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
      text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));  // "xd"
    if (xml.isEndElement() && xml.name() != QLatin1String("byte")) break;
  }
  return text;
}

// The numerus forms of a <translation numerus="yes">.
QStringList NumerusForms(QXmlStreamReader& xml) {
  QStringList forms;
  while (xml.readNextStartElement()) forms.append(ElementText(xml));
  return forms;
}

}  // namespace

TsCatalogue::TsCatalogue(const QString& language) {
  QFile file(QStringLiteral(BROVIK_TS_DIR "/brovik_%1.ts").arg(language));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
  QXmlStreamReader xml(&file);
  QString source;
  bool numerus = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    // The attribute stands on the message, ahead of its source and translation, so both it and the
    // source are carried along until the translation is reached.
    if (xml.name() == QLatin1String("message")) numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    if (xml.name() == QLatin1String("source")) source = ElementText(xml);
    if (xml.name() != QLatin1String("translation")) continue;
    const QStringList translations = numerus ? NumerusForms(xml) : QStringList{ElementText(xml)};
    // A multi-hash keeps each translation when a source occurs in several messages or has several
    // numerus forms.
    for (const QString& translation : translations) exact_.insert(source, translation);
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    if (!source.contains(placeholder)) continue;
    QStringList placeholders;
    for (const QRegularExpressionMatch& found : placeholder.globalMatch(source)) placeholders.append(found.captured());
    QStringList pieces = source.split(placeholder);
    // Escaped so that dots, brackets and question marks in a text match themselves. Escapes aside,
    // "row %1 of %2" splits into "row ", " of " and an empty piece, and joins to "row (.*) of
    // (.*)".
    for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
    const QString pattern = pieces.join(QStringLiteral("(.*)"));
    patterns_.push_back({QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                            QRegularExpression::DotMatchesEverythingOption),
                         placeholders, translations});
  }
  if (xml.hasError()) qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
  // A source that is a longer pattern is the more telling one: "row %1 of %2"
  // would take "row 1 of 6, 5 of 8 match" too.
  std::stable_sort(patterns_.begin(), patterns_.end(), [](const Pattern& a, const Pattern& b) {
    return a.source.pattern().size() > b.source.pattern().size();
  });
}

QStringList TsCatalogue::translate(const QString& english) const {
  const QStringList exact = exact_.values(english);
  if (!exact.isEmpty()) return exact;
  for (const Pattern& pattern : patterns_) {
    const QRegularExpressionMatch match = pattern.source.match(english);
    if (!match.hasMatch()) continue;
    QStringList translations = pattern.translations;
    for (QString& translation : translations) {
      // Group i belongs to the i-th placeholder of the source, and the replacement goes by the
      // placeholder's name, so a translation may put %2 before %1.
      for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        translation.replace(pattern.placeholders[i - 1], translateArgument(match.captured(i)));
    }
    return translations;
  }
  return {};
}

// An argument is a source text, or texts joined by "; " (a listing read as
// one line), or no text to translate (numbers, letters, an address).
QString TsCatalogue::translateArgument(const QString& argument) const {
  // The whole argument is tried first, as a source text may itself contain "; ". An argument that
  // cannot be split is returned as it is, which ends the recursion.
  const QStringList whole = translate(argument);
  if (!whole.isEmpty()) return whole.first();
  QStringList parts = argument.split(QStringLiteral("; "));
  if (parts.size() == 1) return argument;
  for (QString& part : parts) part = translateArgument(part);
  return parts.join(QStringLiteral("; "));
}

namespace {

QChar Accented(QChar letter) {
  static const QHash<QChar, QChar> accents = [] {
    const QString plain = QStringLiteral("aceilnorsuyzACEILNORSUYZ");
    const QString accented = QStringLiteral("áçéïļñöŕšüýžÁÇÉÏĻÑÖŔŠÜÝŽ");
    QHash<QChar, QChar> map;
    // The two strings pair up by position and must stay equally long. Letters without a partner,
    // such as b, are returned unchanged.
    for (qsizetype i = 0; i < plain.size(); ++i) map.insert(plain[i], accented[i]);
    return map;
  }();
  return accents.value(letter, letter);
}

}  // namespace

QString PseudoTranslator::Pseudo(const QString& source) {
  static const QRegularExpression pieces(QStringLiteral("(%[1-9])|([A-Za-z]+)([^A-Za-z%]*)"));
  QString pseudo;
  qsizetype end = 0;
  for (const QRegularExpressionMatch& piece : pieces.globalMatch(source)) {
    // Copies what lies between two pieces, such as digits or leading marks, which the pattern does
    // not take.
    pseudo += source.mid(end, piece.capturedStart() - end);
    end = piece.capturedEnd();
    if (piece.hasCaptured(1)) {
      pseudo += piece.captured(1);
      continue;
    }
    // A word grows by 40% of itself and of the spaces and marks after it; a
    // single letter (A to F, the x of 6x5) stays one.
    const QString word = piece.captured(2);
    const QString after = piece.captured(3);
    QString longer = word;
    // Adding 9 before dividing rounds up. In "Puzzle Stacks" the first word has 6 letters and one
    // space after it: (4 * 7 + 9) / 10 = 3, giving "Puzzlepuz" before the accents.
    const qsizetype growth = word.size() == 1 ? 0 : (4 * (word.size() + after.size()) + 9) / 10;
    // The index wraps round, since a short word with many marks after it can grow by more than its
    // own length.
    for (qsizetype i = 0; i < growth; ++i) longer += word[i % word.size()].toLower();
    for (QChar& letter : longer) letter = Accented(letter);
    pseudo += longer + after;
  }
  return pseudo + source.mid(end);
}

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const {
  return Pseudo(QString::fromUtf8(sourceText));
}
