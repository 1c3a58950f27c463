# nlohmann-json for the Windows build: its own package adds the system's include folder, which
# would bring glibc's headers into a MinGW build, so the target points at a folder that holds
# only the nlohmann/ headers.
if(NOT TARGET nlohmann_json::nlohmann_json)
  set(VARELON_NLOHMANN_INCLUDE ${CMAKE_BINARY_DIR}/nlohmann-include)
  file(MAKE_DIRECTORY ${VARELON_NLOHMANN_INCLUDE})
  if(NOT EXISTS ${VARELON_NLOHMANN_INCLUDE}/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${VARELON_NLOHMANN_INCLUDE}/nlohmann SYMBOLIC)
  endif()
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                        INTERFACE_INCLUDE_DIRECTORIES ${VARELON_NLOHMANN_INCLUDE})
endif()
