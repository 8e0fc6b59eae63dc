# Steps shared by the scripts that install the engine and use it from outside
# the tree. Every script gets the variables set in CMakeLists.txt.

# Makes WORK_DIR afresh and installs the engine's component into a prefix
# inside it, which PREFIX then names. A PREFIX given already names an engine
# installed there (packaging/check gives the unpacked Debian package).
function(install_engine)
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${WORK_DIR}")
  if(DEFINED PREFIX)
    return()
  endif()
  set(PREFIX "${WORK_DIR}/prefix" PARENT_SCOPE)
  run_checked(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix" --component libucombov2-dev)
endfunction()

# Runs a command and fails the test, with its output, unless it succeeds.
function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "Failed (${rc}): ${command}\n${out}\n${err}")
  endif()
endfunction()

# Fails unless every path in PATHS lies inside PREFIX.
function(expect_inside_prefix what)
  file(REAL_PATH "${PREFIX}" real_prefix)
  foreach(path IN LISTS ARGN)
    file(REAL_PATH "${path}" real)
    cmake_path(IS_PREFIX real_prefix "${real}" NORMALIZE inside)
    if(NOT inside)
      message(FATAL_ERROR "${what} ${path} lies outside the install prefix ${PREFIX}")
    endif()
  endforeach()
endfunction()

# Copies the example's sources out of the tree, so that nothing can reach
# the tree through them.
function(copy_example destination)
  file(COPY "${SOURCE_DIR}/examples/" DESTINATION "${destination}")
endfunction()

# Runs the example and compares what it prints with the expected text.
function(expect_example_output program)
  execute_process(COMMAND "${program}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${program} failed (${rc}):\n${out}\n${err}")
  endif()
  file(READ "${CMAKE_CURRENT_LIST_DIR}/combo_tour.expected" expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} printed\n${out}\ninstead of\n${expected}")
  endif()
endfunction()

# Configures the project in SOURCE into BUILD against the engine in PREFIX
# alone (no package registry); further arguments go to the configure.
function(configure_consumer source build)
  run_checked(${CMAKE_COMMAND} -S "${source}" -B "${build}" -G "${GENERATOR}"
    -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_PREFIX_PATH=${PREFIX}"
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    ${ARGN})
endfunction()

# Points pkg-config at the prefix's files only, none of the system's, and
# sets VARIABLE to the compile and link flags it gives for ucombov2. A file
# that names another prefix plainly belongs to a package unpacked here rather
# than installed; pkg-config is then given this prefix (its --define-prefix
# would guess it from the file's place, which a multiarch libdir misleads).
function(ucombov2_pkg_config_flags variable)
  set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
  set(ENV{PKG_CONFIG_LIBDIR} "${PREFIX}/${LIBDIR}/pkgconfig")
  file(STRINGS "${PREFIX}/${LIBDIR}/pkgconfig/ucombov2.pc" named_prefix REGEX "^prefix=")
  set(unpacked)
  if(named_prefix MATCHES "^prefix=/" AND NOT named_prefix STREQUAL "prefix=${PREFIX}")
    set(unpacked "--define-variable=prefix=${PREFIX}")
  endif()
  execute_process(COMMAND "${PKG_CONFIG}" ${unpacked} --cflags --libs ucombov2 OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()
