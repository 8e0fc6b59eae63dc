// The entry of Brovik7 and of Brovik7test. First, before any display is
// opened and in the desktop's language, the command line (--help, --version,
// a refusal), the scale factor, and the words for a start without a display.
// Then the application object, the program's language, the main window
// (which makes the engine and seeds its random source from the clock), the
// application's icon and the event loop. The application keeps its default title, taken from the program
// file's name; the window system learns the desktop file it belongs to.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "CatalogueDigests.h"
#include "CommandLine.h"
#include "DesktopLanguages.h"
#include "DisplayGuard.h"
#include "ProgramIcon.h"
#include "ScaleFactor.h"
#include "Translations.h"
#include "U_Brovik7.h"

namespace {

// The catalogues lie where the package puts them, seen from the program's
// folder; a build tree has the same layout.
InstalledLanguage InstallProgramTranslations(QObject& owner) {
  return InstallTranslations(
      DesktopLanguages(),
      QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" BROVIK_TRANSLATIONS_FROM_PROGRAM)),
      QStringLiteral("brovik"), BuiltCatalogueDigests(), &owner);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The catalogues, read once before the display and kept for the
  // application that shows the window.
  QObject catalogues;
  InstalledLanguage language;
  QString noDisplayLine;
  {
    QCoreApplication beforeDisplay(argc, argv);
    language = InstallProgramTranslations(catalogues);
    // In English, the language the program falls back to.
    const QString& damaged = language.damagedCatalogue;
    if (!damaged.isEmpty()) {
      std::fprintf(stderr, "%s: %s is damaged or not the catalogue built with the program; it stays in English\n",
                   qPrintable(QCoreApplication::applicationName()), qPrintable(damaged));
    }
    const CommandLineReading commandLine = ReadCommandLine();
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    if (const std::optional<QString> unusable = UnusableScaleFactor(QCoreApplication::applicationName())) {
      std::fprintf(stderr, "%s\n", qPrintable(*unusable));
      return EXIT_FAILURE;
    }
    noDisplayLine = NoDisplayLine(QCoreApplication::applicationName(), qEnvironmentVariable("DISPLAY"),
                                  qEnvironmentVariable("WAYLAND_DISPLAY"), commandLine.display);
  }
  DisplayGuard guard(noDisplayLine);
  QApplication application(argc, argv);
  guard.release();
  InstallTranslationsAgain(language);
  QGuiApplication::setDesktopFileName(QStringLiteral(BROVIK_DESKTOP_ID));
  TForm1 Form1;
  Form1.show();
  // The application's icon, which the message boxes show, comes once the
  // window is up: on X11 Qt gives a window shown while the application has
  // an icon that icon first and then its own, the same third of a megabyte
  // twice to the X server before the window appears.
  application.setWindowIcon(ProgramIcon());
  return application.exec();
}
