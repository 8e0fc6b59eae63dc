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
configure_consumer("${src}" "${build}")
run_checked(${CMAKE_COMMAND} --build "${build}")
expect_count_output("${build}/count_main")

ucombov2_pkg_config_flags(flags)
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
set(out "${WORK_DIR}/pkg-config-build")
file(MAKE_DIRECTORY "${out}")
run_checked("${CXX_COMPILER}" ${cxx_flags} -std=c++20 -fPIC -shared "${src}/ComboCount.cpp" ${flags}
  -o "${out}/libcombo_count.so")
run_checked("${CXX_COMPILER}" ${cxx_flags} -std=c++20 "${src}/CountMain.cpp" -L "${out}" -lcombo_count
  "-Wl,-rpath,${out}" -o "${out}/count_main")
expect_count_output("${out}/count_main")
