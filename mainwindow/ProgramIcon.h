#pragma once
// The program's icon (MAINICON), built into the program as a Qt resource.
#include <QIcon>

QIcon ProgramIcon();
