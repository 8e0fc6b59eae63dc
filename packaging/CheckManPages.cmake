# Brings copies of the manual page's .po files up to date with Brovik7.6.in
# and fails where a paragraph has no translation or only a fuzzy one (new or
# changed in the page since it was translated).
# cmake -DPO4A=... -DLANGUAGES=... -DMASTER=<Brovik7.6.in> -DPO_DIR=<man/> -DWORK=<folder> -P CheckManPages.cmake
find_program(MSGFMT msgfmt REQUIRED)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(language IN LISTS LANGUAGES)
  file(COPY_FILE ${PO_DIR}/${language}.po ${WORK}/${language}.po)
endforeach()
list(JOIN LANGUAGES " " po4a_languages)
file(WRITE ${WORK}/po4a.cfg "[po4a_langs] ${po4a_languages}
[po4a_paths] ${WORK}/Brovik7.pot $lang:${WORK}/$lang.po
[type: man] ${MASTER} $lang:${WORK}/$lang.6
")
execute_process(COMMAND ${PO4A} -M UTF-8 --porefs none --no-translations ${WORK}/po4a.cfg
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "po4a failed:\n${output}")
endif()
set(faults)
foreach(language IN LISTS LANGUAGES)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${WORK}/${language}.po
    RESULT_VARIABLE result OUTPUT_VARIABLE statistics ERROR_VARIABLE statistics)
  string(STRIP "${statistics}" statistics)
  if(NOT result EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
    string(APPEND faults "  ${language}.po: ${statistics}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "The manual page's translations do not match Brovik7.6.in. Build the target "
    "update_man_translations and translate what it leaves untranslated or fuzzy:\n${faults}")
endif()
message(STATUS "Every paragraph of the manual page is translated into ${LANGUAGES}")
