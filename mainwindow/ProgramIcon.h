#pragma once
// The program's icon (MAINICON), built into the program as its pixels in
// every size it comes in.
#include <QIcon>

QIcon ProgramIcon();
