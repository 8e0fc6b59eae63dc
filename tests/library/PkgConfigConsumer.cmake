# The example compiles with the flags that pkg-config reads from the installed
# ucombov2.pc, and prints the expected text.
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerSteps.cmake)
install_engine()
copy_example("${WORK_DIR}/src")

# Only the prefix's pkg-config files, none of the system's.
set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${PREFIX}/${LIBDIR}/pkgconfig")
execute_process(COMMAND "${PKG_CONFIG}" --modversion ucombov2 OUTPUT_VARIABLE version
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT version STREQUAL VERSION)
  message(FATAL_ERROR "ucombov2.pc has version ${version}, not ${VERSION}")
endif()
ucombov2_pkg_config_flags(flags)
set(paths ${flags})
list(FILTER paths INCLUDE REGEX "^-[IL]")
list(TRANSFORM paths REPLACE "^-[IL]" "")
if(NOT flags MATCHES "-lUcomboV2" OR NOT paths)
  message(FATAL_ERROR "pkg-config gives no paths or no library: ${flags}")
endif()
expect_inside_prefix("The pkg-config path" ${paths})

separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
run_checked("${CXX_COMPILER}" ${cxx_flags} -std=c++20 "${WORK_DIR}/src/combo_tour.cpp" ${flags}
  -o "${WORK_DIR}/combo_tour")
expect_example_output("${WORK_DIR}/combo_tour")
