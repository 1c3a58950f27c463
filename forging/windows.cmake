# The forging window (Qt), kept apart from the Qt-free library `forging` in CMakeLists.txt.
add_library(forging_window STATIC ${CMAKE_CURRENT_LIST_DIR}/Unit3.cpp)
target_include_directories(forging_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(forging_window PUBLIC frame)
