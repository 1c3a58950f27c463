# The casting window, the accuracy-class chooser and the notice (Qt), kept apart from the Qt-free
# library `casting` in CMakeLists.txt.
add_library(casting_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Unit4.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit7.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit8.cpp)
target_include_directories(casting_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(casting_windows PUBLIC frame casting)

add_executable(casting_windows_tests ${CMAKE_CURRENT_LIST_DIR}/tests/casting_windows_test.cpp)
target_link_libraries(casting_windows_tests PRIVATE casting_windows qt_test_support route_testing)
gtest_discover_tests(casting_windows_tests)
