#include "ProgramIcon.h"

#include <QDir>

// Every size that mainwindow/CMakeLists.txt puts into the resource; each file
// tells its own size.
QIcon ProgramIcon() {
  // The resource lies in a static library, whose unreferenced objects the
  // linker would leave out.
  Q_INIT_RESOURCE(program_icon);
  QIcon icon;
  for (const QFileInfo& file : QDir(QStringLiteral(":/MAINICON")).entryInfoList(QDir::Files)) {
    icon.addFile(file.filePath());
  }
  return icon;
}
