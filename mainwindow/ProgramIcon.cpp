#include "ProgramIcon.h"

#include <QImage>
#include <QPixmap>

#include "ProgramIconImages.h"

// The pixmaps share the pixels built into the program and keep their format:
// the window system takes the icon in that format, so showing the window
// neither decodes nor converts an image.
QIcon ProgramIcon() {
  QIcon icon;
  for (const TIconImage& image : ProgramIconImages) {
    const QImage pixels(reinterpret_cast<const uchar*>(image.Pixels), image.Size, image.Size, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(pixels, Qt::NoFormatConversion));
  }
  return icon;
}
