# The Windows build's libraries, found the way a cross-build needs (scripts/windows.sh):
# GoogleTest built with the project from the sources Debian's googletest package installs, and
# nlohmann-json's headers through a folder of their own (cmake/windows/nlohmann_json). Qt comes
# from the Windows build of Qt that CMAKE_PREFIX_PATH names.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/windows/nlohmann_json CACHE PATH "" FORCE)
# The test programs and the tools run at build time run under Wine; tests are listed when ctest
# runs them, not while building.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
# Listing a program's tests starts it under Wine, which on a busy machine takes longer than the
# five seconds gtest_discover_tests allows by default.
function(gtest_discover_tests)
  _gtest_discover_tests(${ARGV} DISCOVERY_TIMEOUT 120)
endfunction()

# What the programs load, beside them in bin/ as in the installed folder, so that the tools run at
# build time and the tests run under Wine: MinGW's runtime (the posix thread model's), Qt's
# libraries and the plugins of the platforms (the screen, offscreen) and the style.
set(VARELON_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(found ${found} REALPATH)
  if(NOT EXISTS ${found})
    message(FATAL_ERROR "MinGW-w64's ${dll} was not found")
  endif()
  list(APPEND VARELON_RUNTIME_DLLS ${found})
endforeach()
set(VARELON_QT_DLLS)
foreach(module Core Gui Widgets PrintSupport)
  list(APPEND VARELON_QT_DLLS ${VARELON_QT_PREFIX}/bin/Qt6${module}.dll)
endforeach()
set(VARELON_QT_PLUGINS platforms/qwindows.dll platforms/qoffscreen.dll
                       styles/qwindowsvistastyle.dll imageformats/qico.dll)
file(COPY ${VARELON_RUNTIME_DLLS} ${VARELON_QT_DLLS} ${VARELON_QT_PREFIX}/bin/Qt6Test.dll
     DESTINATION ${CMAKE_BINARY_DIR}/bin)
# Qt's Russian translation, in the translations folder beside the programs as installed.
file(COPY /usr/share/qt6/translations/qtbase_ru.qm DESTINATION ${CMAKE_BINARY_DIR}/bin/translations)
foreach(plugin ${VARELON_QT_PLUGINS})
  get_filename_component(folder ${plugin} DIRECTORY)
  file(COPY ${VARELON_QT_PREFIX}/plugins/${plugin} DESTINATION ${CMAKE_BINARY_DIR}/bin/${folder})
endforeach()
