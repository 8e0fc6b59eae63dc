# A shared object built from the installed static library, through its CMake
# package and through pkg-config; a program linked to it prints the expected
# text. The library must be position-independent for either to link.
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerSteps.cmake)
install_engine()
set(src "${WORK_DIR}/src")
file(COPY "${SOURCE_DIR}/tests/library/shared/" DESTINATION "${src}")

function(expect_count_output program)
  execute_process(COMMAND "${program}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ "${src}/count_main.expected" expected)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} (${rc}) printed\n${out}${err}\ninstead of\n${expected}")
  endif()
endfunction()

set(build "${WORK_DIR}/cmake-build")
run_checked(${CMAKE_COMMAND} -S "${src}" -B "${build}" -G "${GENERATOR}"
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
  "-DCMAKE_PREFIX_PATH=${PREFIX}"
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
run_checked(${CMAKE_COMMAND} --build "${build}")
expect_count_output("${build}/count_main")

set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${PREFIX}/${LIBDIR}/pkgconfig")
execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs ucombov2 OUTPUT_VARIABLE flags
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
set(out "${WORK_DIR}/pkg-config-build")
file(MAKE_DIRECTORY "${out}")
run_checked("${CXX_COMPILER}" ${cxx_flags} -std=c++20 -fPIC -shared "${src}/ComboCount.cpp" ${flags}
  -o "${out}/libcombo_count.so")
run_checked("${CXX_COMPILER}" ${cxx_flags} -std=c++20 "${src}/CountMain.cpp" -L "${out}" -lcombo_count
  "-Wl,-rpath,${out}" -o "${out}/count_main")
expect_count_output("${out}/count_main")
