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
// platform), with a single dash or two. Qt's help words them in Qt's
// catalogue, which most languages lack: the program's catalogue translates
// them too, and is asked first. QApplication's own are not in Qt's and are
// worded here.
constexpr QtOption QtOptions[] = {
    //: In --help, what -platform sets; QPA and QGuiApplication are Qt's names.
    {"QGuiApplication", "platform", "platformName[:options]",
     QT_TRANSLATE_NOOP("QGuiApplication",
                       "QPA plugin. See QGuiApplication documentation for available options for each plugin.")},
    //: In --help, what -platformpluginpath sets.
    {"QGuiApplication", "platformpluginpath", "path",
     QT_TRANSLATE_NOOP("QGuiApplication", "Path to the platform plugins.")},
    //: In --help, what -platformtheme sets.
    {"QGuiApplication", "platformtheme", "theme", QT_TRANSLATE_NOOP("QGuiApplication", "Platform theme.")},
    //: In --help, what -plugin loads.
    {"QGuiApplication", "plugin", "plugin",
     QT_TRANSLATE_NOOP("QGuiApplication", "Additional plugins to load, can be specified multiple times.")},
    //: In --help, what -qwindowgeometry sets; keep the example as it is.
    {"QGuiApplication", "qwindowgeometry", "geometry",
     QT_TRANSLATE_NOOP("QGuiApplication",
                       "Window geometry for the main window, using the X11-syntax, like 100x100+50+50.")},
    //: In --help, what -qwindowicon sets.
    {"QGuiApplication", "qwindowicon", "icon", QT_TRANSLATE_NOOP("QGuiApplication", "Default window icon.")},
    //: In --help, what -qwindowtitle sets.
    {"QGuiApplication", "qwindowtitle", "title", QT_TRANSLATE_NOOP("QGuiApplication", "Title of the first window.")},
    //: In --help, what -reverse does; Qt::RightToLeft is Qt's name.
    {"QGuiApplication", "reverse", nullptr,
     QT_TRANSLATE_NOOP("QGuiApplication",
                       "Sets the application's layout direction to Qt::RightToLeft (debugging helper).")},
    //: In --help, what -session does.
    {"QGuiApplication", "session", "session",
     QT_TRANSLATE_NOOP("QGuiApplication", "Restores the application from an earlier session.")},
    //: In --help, what -display sets; $DISPLAY is the variable's name.
    {"QGuiApplication", "display", "display",
     QT_TRANSLATE_NOOP("QGuiApplication", "Display name, overrides $DISPLAY.")},
    //: In --help, what -name sets; ICCCM 4.1.2.5 names a section of the X11 standard.
    {"QGuiApplication", "name", "name",
     QT_TRANSLATE_NOOP("QGuiApplication", "Instance name according to ICCCM 4.1.2.5.")},
    //: In --help, what -nograb does.
    {"QGuiApplication", "nograb", nullptr,
     QT_TRANSLATE_NOOP("QGuiApplication", "Disable mouse grabbing (useful in debuggers).")},
    //: In --help, what -dograb does.
    {"QGuiApplication", "dograb", nullptr,
     QT_TRANSLATE_NOOP("QGuiApplication", "Force mouse grabbing (even when running in a debugger).")},
    //: In --help, what -visual sets.
    {"QGuiApplication", "visual", "id", QT_TRANSLATE_NOOP("QGuiApplication", "ID of the X11 Visual to use.")},
    //: In --help, what -geometry is.
    {"QGuiApplication", "geometry", "geometry", QT_TRANSLATE_NOOP("QGuiApplication", "Alias for --qwindowgeometry.")},
    //: In --help, what -icon is.
    {"QGuiApplication", "icon", "icon", QT_TRANSLATE_NOOP("QGuiApplication", "Alias for --qwindowicon.")},
    //: In --help, what -title is.
    {"QGuiApplication", "title", "title", QT_TRANSLATE_NOOP("QGuiApplication", "Alias for --qwindowtitle.")},
    //: In --help, what -qmljsdebugger does; keep port:1234[,block] and "block" as they are.
    {"QCoreApplication", "qmljsdebugger", "value",
     QT_TRANSLATE_NOOP("QCoreApplication", "Activates the QML/JS debugger with a specified port. The value must be of "
                                           "format port:1234[,block]. \"block\" makes the application wait for a "
                                           "connection.")},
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

CommandLineReading ReadCommandLine() {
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
    return {std::nullopt, parser.value(QStringLiteral("display"))};
  }
  const QString program = QCoreApplication::applicationName();
  //: The line for an unusable command line; %1 is the program, %2 what is wrong with the command line.
  const QString line = QCoreApplication::translate("CommandLine", "%1: %2 Try '%1 --help'.").arg(program, problem);
  std::fprintf(stderr, "%s\n", qPrintable(line));
  return {UsageStatus, QString()};
}
