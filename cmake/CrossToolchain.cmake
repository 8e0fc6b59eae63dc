# Builds for the Linux target CROSS_TRIPLE (aarch64-linux-gnu, for instance)
# with Debian's cross compiler <triple>-g++, and runs the programs built under
# CROSS_EMULATOR (qemu-user-static), as CTest and the test discovery do.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLE}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_EMULATOR})
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
