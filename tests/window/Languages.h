#pragma once
// The window in another language, for the translation and fit tests: the
// languages shipped, their catalogues as built, and their .ts files read as
// the oracle of what each English text becomes.
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

// The languages the window is translated into ("de", "fr", "es").
QStringList ShippedLanguages();

// While it lives, the application speaks as the program does on a desktop
// with these languages (the window's catalogue and Qt's own), or through the
// translator given.
class LanguageScope {
public:
  // The catalogues come from `folder`, the build's own unless named.
  explicit LanguageScope(const QStringList& uiLanguages, const QString& folder = QString());
  explicit LanguageScope(std::unique_ptr<QTranslator> translator);
  ~LanguageScope();
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

  // The language InstallTranslations chose: "" for English.
  QString chosen() const { return chosen_; }

private:
  QLocale numbers_;  // QLocale's default before
  Qt::LayoutDirection direction_;  // the application's before
  QString chosen_;
  std::unique_ptr<QTranslator> own_;
};

// A language's .ts file: what each English text of the window becomes.
class TsCatalogue {
public:
  explicit TsCatalogue(const QString& language);

  // How many texts the file translates.
  int size() const { return static_cast<int>(exact_.size()); }
  // The translations of an English text as the window shows it: a source
  // text itself (one translation for each of its uses the code tells apart),
  // or one whose %1, %2... (and %n, in any numerus form) stand filled in, where an argument that is itself
  // a source text is translated too. Empty when the text is none of these.
  QStringList translate(const QString& english) const;

private:
  QString translateArgument(const QString& argument) const;

  // A source text with placeholders: the placeholders in their order in the
  // source, and the translation, or each numerus form of it.
  struct Pattern {
    QRegularExpression source;
    QStringList placeholders;
    QStringList translations;
  };
  QMultiHash<QString, QString> exact_;
  std::vector<Pattern> patterns_;
};

// Every text of the program 40% longer than its source and with accented
// letters: "Solve" becomes "Šöļvéšö". Placeholders (%1), line breaks and
// single letters stay.
class PseudoTranslator : public QTranslator {
public:
  static QString Pseudo(const QString& source);
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};
