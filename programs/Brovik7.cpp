// The entry of Brovik7 and of Brovik7test: the shared engine and the first
// seeding of the random generator, then the application object, the main
// window and the event loop. The application keeps its default title, taken
// from the program file's name.
#include <QApplication>

#include "ProgramIcon.h"
#include "SharedComboSet.h"
#include "U_Brovik7.h"

int main(int argc, char* argv[]) {
  StartSharedComboSet();
  QApplication application(argc, argv);
  application.setWindowIcon(ProgramIcon());
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
