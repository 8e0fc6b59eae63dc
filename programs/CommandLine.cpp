#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// GNU's status for a command line that cannot be used.
constexpr int UsageStatus = 2;

void Describe(QCommandLineParser& parser) {
  //: The sentence under the usage line of --help.
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "A logic puzzle: find the hidden stack of six lettered blocks from the pair counts of four "
                     "clue stacks. Qt's own options, such as -style and -platform, are taken as well."));
  parser.addHelpOption();
  parser.addVersionOption();
}

void SetVersion() { QCoreApplication::setApplicationVersion(QStringLiteral(BROVIK_VERSION)); }

}  // namespace

void AnswerInformationOptions() {
  SetVersion();
  QCommandLineParser parser;
  Describe(parser);
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  // Only the parser's own processing knows how to list Qt's options.
  if (parser.isSet(QStringLiteral("help-all")))
    parser.process({QCoreApplication::arguments().constFirst(), QStringLiteral("--help-all")});
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
}

std::optional<int> RefuseUnknownArguments() {
  SetVersion();
  QCommandLineParser parser;
  Describe(parser);
  const bool parsed = parser.parse(QCoreApplication::arguments());
  const QString program = QCoreApplication::applicationName();
  QString problem;
  if (!parsed) {
    problem = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    //: Said when the program is started with an argument; %1 is the argument.
    problem = QCoreApplication::translate("CommandLine", "unexpected argument '%1'.")
                  .arg(parser.positionalArguments().constFirst());
  } else {
    return std::nullopt;
  }
  //: The line for an unusable command line; %1 is the program, %2 what is wrong with the command line.
  const QString line = QCoreApplication::translate("CommandLine", "%1: %2 Try '%1 --help'.").arg(program, problem);
  std::fprintf(stderr, "%s\n", qPrintable(line));
  return UsageStatus;
}
