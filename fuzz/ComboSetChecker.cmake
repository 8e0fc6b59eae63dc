# The engine's checker and the reading of one fuzzer input, shared by the
# fuzzer's own project and by the corpus replay of the normal build. Needs the
# targets UcomboV2 and test_oracles (tests/support).
add_library(ComboSetChecker STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ComboSetChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComboSetInput.cpp
)
target_include_directories(ComboSetChecker PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(ComboSetChecker PUBLIC UcomboV2 test_oracles)
