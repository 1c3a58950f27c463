# The casting window, the accuracy-class chooser and the notice (Qt), kept apart from the Qt-free
# library `casting` in CMakeLists.txt.
add_library(casting_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Unit4.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit7.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit8.cpp)
target_include_directories(casting_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(casting_windows PUBLIC frame casting)

# Its tests drive the whole program (program_testing, app/tests).
add_executable(casting_window_tests ${CMAKE_CURRENT_LIST_DIR}/tests/casting_window_test.cpp)
target_link_libraries(casting_window_tests PRIVATE program_testing route_testing)
gtest_discover_tests(casting_window_tests)
