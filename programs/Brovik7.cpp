// The entry of Brovik7 and of Brovik7test: the application object, the main
// window, the event loop. The engine's shared instance and the first seeding
// of the random generator come before, when UcomboV2 starts. The application
// keeps its default title, taken from the program file's name.
#include <QApplication>

#include "ProgramIcon.h"
#include "U_Brovik7.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  application.setWindowIcon(ProgramIcon());
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
