# The version of the headers Debian's nlohmann-json3-dev installs.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
