#pragma once
// The texts of Qt's command-line parser, for lupdate only: the program's
// catalogues translate them too, since Qt 6.4's own catalogues lack some
// (-h in French and Spanish) and quote with straight marks
// where the language has its own ("Unknown option 'bogus'."). The program's
// catalogue is installed after Qt's, so its translations win.
#include <QtGlobal>

namespace qt_command_line_texts {

inline constexpr const char* Texts[]{
    //: --help: the first line; %1 is the program as it was started, followed by "[options]".
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    //: --help: what stands after the program on the usage line.
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    //: --help: the heading of the list of options.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    //: --help: the heading of the list of arguments.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    //: --help: what -h and --help do.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    //: --help: what -v and --version do.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    //: An option the program does not know; %1 is the option without its dashes. Use the language's
    //: quotation marks.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    //: Several options the program does not know; %1 lists them, separated by ", ".
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    //: An option given a value though it takes none, as in --version=2; %1 is the option. Use the language's
    //: quotation marks.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
    //: An option that needs a value was given none; %1 is the option. Use the language's quotation marks.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
};

}  // namespace qt_command_line_texts
