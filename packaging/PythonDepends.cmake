# Read by cpack (CPACK_PROJECT_CONFIG_FILE) before it makes the packages: the
# python3 dependency of python3-ucombov2 as dh_python3 finds it, from the
# module installed into a package tree of the build's own, the ABI tag of its
# file name giving the interpreter versions it runs under. Set only when the
# tree builds the module.
set(tree ${CPACK_BROVIK_BINARY_DIR}/python3-depends)
set(package_tree ${tree}/debian/python3-ucombov2)
file(REMOVE_RECURSE ${tree})
execute_process(
  COMMAND ${CPACK_BROVIK_CMAKE_COMMAND} --install ${CPACK_BROVIK_BINARY_DIR} --component python3-ucombov2
    --prefix ${package_tree}/usr
  OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The component python3-ucombov2 does not install into ${package_tree}")
endif()
# dh_python3 reads the package's name and architecture from a control file.
file(WRITE ${tree}/debian/control
  "Source: brovik\n\nPackage: python3-ucombov2\nArchitecture: any\nDescription: the module\n the module\n")
execute_process(COMMAND ${CPACK_BROVIK_DH_PYTHON3} -p python3-ucombov2 WORKING_DIRECTORY ${tree}
  RESULT_VARIABLE failed ERROR_VARIABLE errors)
file(STRINGS ${tree}/debian/python3-ucombov2.substvars depends REGEX "^python3:Depends=.")
if(failed OR NOT depends)
  message(FATAL_ERROR "dh_python3 finds no python3 dependency for python3-ucombov2: ${errors}")
endif()
string(REGEX REPLACE "^python3:Depends=" "" CPACK_DEBIAN_PYTHON3-UCOMBOV2_PACKAGE_DEPENDS "${depends}")
