# The engine's component installs exactly its headers, its static library, its
# CMake package, its pkg-config file, its guide and the example (nothing of the
# game); none of its text files points back into the source or the build
# tree, and every link of the installed guide leads to a file beside it. The
# pkg-config file finds another prefix from its own place, and names the
# configured prefix plainly. The library defines nothing but members of
# TComboSet and names in ucombov2::detail.
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerSteps.cmake)
install_engine()

if(BUILD_TYPE)
  string(TOLOWER "${BUILD_TYPE}" config)
else()
  set(config noconfig)
endif()
set(package ${LIBDIR}/cmake/UcomboV2)
set(expected
  ${INCLUDEDIR}/UcomboV2/ExactBinomials.h
  ${INCLUDEDIR}/UcomboV2/UcomboV2.h
  ${INCLUDEDIR}/UcomboV2/UcomboV2Detail.h
  ${LIBDIR}/libUcomboV2.a
  ${package}/UcomboV2Config.cmake
  ${package}/UcomboV2ConfigVersion.cmake
  ${package}/UcomboV2Targets-${config}.cmake
  ${package}/UcomboV2Targets.cmake
  ${LIBDIR}/pkgconfig/ucombov2.pc
  share/doc/libucombov2-dev/engine.md
  share/doc/libucombov2-dev/examples/CMakeLists.txt
  share/doc/libucombov2-dev/examples/combo_tour.cpp)
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "Installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

foreach(header IN ITEMS UcomboV2.h UcomboV2Detail.h ExactBinomials.h)
  file(READ "${SOURCE_DIR}/UcomboV2/${header}" source_header)
  file(READ "${PREFIX}/${INCLUDEDIR}/UcomboV2/${header}" installed_header)
  if(NOT installed_header STREQUAL source_header)
    message(FATAL_ERROR "The installed header differs from UcomboV2/${header}")
  endif()
endforeach()

foreach(file IN LISTS installed)
  if(file MATCHES "\\.(cmake|pc)$")
    file(READ "${PREFIX}/${file}" text)
    # The prefix itself lies in the build tree here; it may be named.
    string(REPLACE "${PREFIX}" "<prefix>" text "${text}")
    foreach(tree IN ITEMS "${SOURCE_DIR}" "${BUILD_DIR}")
      string(FIND "${text}" "${tree}" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "${file} names ${tree}")
      endif()
    endforeach()
  endif()
endforeach()

# Every relative link of a Markdown file leads to something, from its folder.
function(expect_links_resolve guide)
  file(READ "${guide}" text)
  string(REGEX MATCHALL "\\]\\([^)]+\\)" links "${text}")
  get_filename_component(folder "${guide}" DIRECTORY)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\]\\(([^)#]*).*\\)$" "\\1" target "${link}")
    if(target MATCHES "^[a-z]+:" OR target STREQUAL "")
      continue()
    endif()
    if(NOT EXISTS "${folder}/${target}")
      message(FATAL_ERROR "${guide} links to ${target}, which is not there")
    endif()
  endforeach()
endfunction()
expect_links_resolve("${PREFIX}/share/doc/libucombov2-dev/engine.md")
expect_links_resolve("${SOURCE_DIR}/docs/engine.md")

file(STRINGS "${PREFIX}/${LIBDIR}/pkgconfig/ucombov2.pc" relocatable REGEX "^prefix=")
if(NOT relocatable MATCHES "^prefix=\\\${pcfiledir}/")
  message(FATAL_ERROR "ucombov2.pc installed into another prefix has ${relocatable}")
endif()
set(staged "${WORK_DIR}/staged")
set(ENV{DESTDIR} "${staged}")
run_checked(${CMAKE_COMMAND} --install "${BUILD_DIR}" --component libucombov2-dev)
unset(ENV{DESTDIR})
file(STRINGS "${staged}${INSTALL_PREFIX}/${LIBDIR}/pkgconfig/ucombov2.pc" plain REGEX "^prefix=")
if(NOT plain STREQUAL "prefix=${INSTALL_PREFIX}")
  message(FATAL_ERROR "ucombov2.pc installed into the configured prefix ${INSTALL_PREFIX} has ${plain}")
endif()

execute_process(COMMAND "${NM}" -C --defined-only "${PREFIX}/${LIBDIR}/libUcomboV2.a"
  OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" symbols "${symbols}")
foreach(line IN LISTS symbols)
  # "<address> <type> <name>"; the name of a function template's
  # instance starts with its return type. The sanitizers' builds add local
  # labels of the compiler's own (string literals, module constructors).
  if(line MATCHES "^[0-9a-f]+ [A-Za-z] (.*)$")
    set(name "${CMAKE_MATCH_1}")
    if(line MATCHES "^[0-9a-f]+ [a-z] (\\.LC[0-9]+|_sub_[ID]_[0-9]+_[0-9]+)$")
      continue()
    endif()
    if(NOT name MATCHES "^([a-z]+ )?(TComboSet::|ucombov2::detail::)")
      message(FATAL_ERROR "libUcomboV2.a defines ${name}, outside TComboSet and ucombov2::detail")
    endif()
  endif()
endforeach()
