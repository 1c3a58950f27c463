# The rolled-stock window (Qt), kept apart from the Qt-free library `rolled` in CMakeLists.txt.
add_library(rolled_window STATIC ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp)
target_include_directories(rolled_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(rolled_window PUBLIC frame rolled)

# Its tests drive the whole program (program_testing, app/tests).
add_executable(rolled_window_tests ${CMAKE_CURRENT_LIST_DIR}/tests/rolled_window_test.cpp)
target_link_libraries(rolled_window_tests PRIVATE program_testing)
gtest_discover_tests(rolled_window_tests)
