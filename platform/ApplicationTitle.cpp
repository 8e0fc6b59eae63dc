/*
 * Derives the caption from the running program's own path.
 */
#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString TitleFromFileName(const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  // Without a dot, indexOf gives -1 and left(-1) keeps the whole name.
  const QString stem = name.left(name.indexOf(QLatin1Char('.')));
  return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationTitle() { return TitleFromFileName(QCoreApplication::applicationFilePath()); }

}  // namespace platform
