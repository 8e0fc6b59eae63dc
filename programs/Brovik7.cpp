// The entry of Brovik7 and of Brovik7test: the shared engine and the first
// seeding of the random generator, then the application object, the
// program's language, the main window and the event loop. The application
// keeps its default title, taken from the program file's name.
#include <QApplication>
#include <QLocale>

#include "ProgramIcon.h"
#include "SharedComboSet.h"
#include "Translations.h"
#include "U_Brovik7.h"

int main(int argc, char* argv[]) {
  StartSharedComboSet();
  QApplication application(argc, argv);
  application.setWindowIcon(ProgramIcon());
  // The catalogues lie where the package puts them, seen from the program's
  // folder; a build tree has the same layout.
  platform::InstallTranslations(QLocale::system().uiLanguages(),
                                QApplication::applicationDirPath() + QStringLiteral("/" BROVIK_TRANSLATIONS_FROM_PROGRAM),
                                QStringLiteral("brovik"));
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
