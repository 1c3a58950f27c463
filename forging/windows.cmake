# The forging window (Qt), kept apart from the Qt-free library `forging` in CMakeLists.txt.
add_library(forging_window STATIC ${CMAKE_CURRENT_LIST_DIR}/Unit3.cpp)
target_include_directories(forging_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(forging_window PUBLIC frame forging)

# Its tests drive the whole program (program_testing, app/tests).
add_executable(forging_window_tests ${CMAKE_CURRENT_LIST_DIR}/tests/forging_window_test.cpp)
target_link_libraries(forging_window_tests PRIVATE program_testing)
gtest_discover_tests(forging_window_tests)
