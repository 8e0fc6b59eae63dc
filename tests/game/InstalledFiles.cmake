# Installs the components of the game's package (the game and its documents)
# into WORK_DIR and fails unless the files and links there are exactly those
# CONTENTS lists below /usr, links as "path -> target", and unless the
# metainfo names itself and the desktop file installed.
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(component IN ITEMS brovik brovik-documents)
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}" --component ${component}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Installing the component ${component} failed (${rc}):\n${out}\n${err}")
  endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
set(installed)
foreach(file IN LISTS files)
  if(IS_SYMLINK "${WORK_DIR}/${file}")
    file(READ_SYMLINK "${WORK_DIR}/${file}" target)
    list(APPEND installed "/usr/${file} -> ${target}")
  else()
    list(APPEND installed "/usr/${file}")
  endif()
endforeach()
file(STRINGS "${CONTENTS}" expected)

set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "The installed game differs from ${CONTENTS}.\nListed, not installed:\n  ${missing}\n"
    "Installed, not listed:\n  ${extra}")
endif()

# The metainfo's id names its own file, and the desktop file it launches is
# the one installed.
file(GLOB metainfo "${WORK_DIR}/share/metainfo/*.metainfo.xml")
file(READ "${metainfo}" text)
string(REGEX MATCH "<id>([^<]*)</id>" found "${text}")
set(id "${CMAKE_MATCH_1}")
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" found "${text}")
set(launchable "${CMAKE_MATCH_1}")
get_filename_component(name "${metainfo}" NAME)
if(NOT name STREQUAL "${id}.metainfo.xml")
  message(FATAL_ERROR "The metainfo ${name} gives the id \"${id}\"")
endif()
if(launchable STREQUAL "" OR NOT EXISTS "${WORK_DIR}/share/applications/${launchable}")
  message(FATAL_ERROR "The metainfo launches \"${launchable}\", which is not installed in share/applications")
endif()
