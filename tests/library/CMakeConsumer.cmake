# The example builds against the installed package alone, found through
# find_package(UcomboV2 CONFIG REQUIRED), and prints the expected text.
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerSteps.cmake)
install_engine()
copy_example("${WORK_DIR}/src")

set(build "${WORK_DIR}/build")
configure_consumer("${WORK_DIR}/src" "${build}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)

# The package must come from the prefix, and so must every include path; the
# package's usage requirements bring C++20.
file(STRINGS "${build}/CMakeCache.txt" package_dir REGEX "^UcomboV2_DIR:")
string(REGEX REPLACE "^[^=]*=" "" package_dir "${package_dir}")
expect_inside_prefix("The package found" "${package_dir}")
file(READ "${build}/compile_commands.json" commands)
string(JSON command GET "${commands}" 0 command)
string(REGEX MATCHALL "(-I|-isystem )[^ ]+" includes "${command}")
list(TRANSFORM includes REPLACE "^(-I|-isystem )" "")
if(NOT includes)
  message(FATAL_ERROR "No include path to the installed header in: ${command}")
endif()
expect_inside_prefix("The include path" ${includes})
if(NOT command MATCHES "-std=(c|gnu)\\+\\+20")
  message(FATAL_ERROR "The package did not ask for C++20: ${command}")
endif()

run_checked(${CMAKE_COMMAND} --build "${build}")
expect_example_output("${build}/combo_tour")
