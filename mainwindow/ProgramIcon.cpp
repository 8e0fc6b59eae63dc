#include "ProgramIcon.h"

#include <array>

QIcon ProgramIcon() {
  static constexpr std::array Sizes{16, 24, 32, 48, 64, 128, 256};
  QIcon icon;
  for (int size : Sizes) icon.addFile(QStringLiteral(":/MAINICON/brovik7-%1.png").arg(size), QSize(size, size));
  return icon;
}
