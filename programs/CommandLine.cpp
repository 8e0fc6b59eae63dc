#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// GNU's status for a command line that cannot be used.
constexpr int UsageStatus = 2;

struct QtOption {
  const char* context;  // where the description is translated: Qt's own catalogue, or the program's
  const char* name;
  const char* valueName;  // null for a switch
  const char* description;
};

// The options that Qt 6.4 takes out of the command line when the application
// object is made (QCoreApplication, QGuiApplication, QApplication and the xcb
// platform), with a single dash or two. Qt's help words them in Qt's catalogue;
// QApplication's own are not in it and are worded here.
constexpr QtOption QtOptions[] = {
    {"QGuiApplication", "platform", "platformName[:options]",
     "QPA plugin. See QGuiApplication documentation for available options for each plugin."},
    {"QGuiApplication", "platformpluginpath", "path", "Path to the platform plugins."},
    {"QGuiApplication", "platformtheme", "theme", "Platform theme."},
    {"QGuiApplication", "plugin", "plugin", "Additional plugins to load, can be specified multiple times."},
    {"QGuiApplication", "qwindowgeometry", "geometry",
     "Window geometry for the main window, using the X11-syntax, like 100x100+50+50."},
    {"QGuiApplication", "qwindowicon", "icon", "Default window icon."},
    {"QGuiApplication", "qwindowtitle", "title", "Title of the first window."},
    {"QGuiApplication", "reverse", nullptr,
     "Sets the application's layout direction to Qt::RightToLeft (debugging helper)."},
    {"QGuiApplication", "session", "session", "Restores the application from an earlier session."},
    {"QGuiApplication", "display", "display", "Display name, overrides $DISPLAY."},
    {"QGuiApplication", "name", "name", "Instance name according to ICCCM 4.1.2.5."},
    {"QGuiApplication", "nograb", nullptr, "Disable mouse grabbing (useful in debuggers)."},
    {"QGuiApplication", "dograb", nullptr, "Force mouse grabbing (even when running in a debugger)."},
    {"QGuiApplication", "visual", "id", "ID of the X11 Visual to use."},
    {"QGuiApplication", "geometry", "geometry", "Alias for --qwindowgeometry."},
    {"QGuiApplication", "icon", "icon", "Alias for --qwindowicon."},
    {"QGuiApplication", "title", "title", "Alias for --qwindowtitle."},
    {"QCoreApplication", "qmljsdebugger", "value",
     "Activates the QML/JS debugger with a specified port. The value must be of format port:1234[,block]. "
     "\"block\" makes the application wait for a connection."},
    //: In --help, what -style sets (Qt's names of widget styles, such as fusion, are not translated).
    {"CommandLine", "style", "style", QT_TRANSLATE_NOOP("CommandLine", "The widget style, such as fusion.")},
    //: In --help, what -stylesheet reads.
    {"CommandLine", "stylesheet", "file", QT_TRANSLATE_NOOP("CommandLine", "A style sheet for the window.")},
    //: In --help, what -widgetcount does, a developer's aid.
    {"CommandLine", "widgetcount", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Prints how many widgets were made and how many are left at the end.")},
};

// Qt's own words for the help option, as its addHelpOption() gives them.
constexpr const char* HelpDescription = "Displays help on commandline options.";

void Describe(QCommandLineParser& parser) {
  // A single dash starts a word, as in Qt's own options: -reverse is not -r -e -v...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  //: The sentence under the usage line of --help.
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "A logic puzzle: find the hidden stack of six lettered blocks from the pair counts of four "
                     "clue stacks. Qt's own options, such as -style and -platform, are taken as well."));
  // Not addHelpOption(): its --help-all lists only the options of the
  // application object made so far, which is not Qt's whole list.
  parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                    QCoreApplication::translate("QCommandLineParser", HelpDescription)});
  parser.addVersionOption();
  for (const QtOption& option : QtOptions) {
    const QString description = QCoreApplication::translate(option.context, option.description);
    parser.addOption(option.valueName
                         ? QCommandLineOption(QLatin1String(option.name), description, QLatin1String(option.valueName))
                         : QCommandLineOption(QLatin1String(option.name), description));
  }
}

}  // namespace

QString DisplayOption() {
  QCommandLineParser parser;
  Describe(parser);
  parser.parse(QCoreApplication::arguments());
  return parser.value(QStringLiteral("display"));
}

std::optional<int> ReadCommandLine() {
  QCoreApplication::setApplicationVersion(QStringLiteral(BROVIK_VERSION));
  QCommandLineParser parser;
  Describe(parser);
  const bool parsed = parser.parse(QCoreApplication::arguments());
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  QString problem;
  if (!parsed) {
    problem = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    //: Said when the program is started with an argument; %1 is the argument.
    problem = QCoreApplication::translate("CommandLine", "unexpected argument '%1'.")
                  .arg(parser.positionalArguments().constFirst());
  } else {
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    return std::nullopt;
  }
  const QString program = QCoreApplication::applicationName();
  //: The line for an unusable command line; %1 is the program, %2 what is wrong with the command line.
  const QString line = QCoreApplication::translate("CommandLine", "%1: %2 Try '%1 --help'.").arg(program, problem);
  std::fprintf(stderr, "%s\n", qPrintable(line));
  return UsageStatus;
}
