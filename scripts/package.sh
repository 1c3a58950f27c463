#!/usr/bin/env bash
# Builds the Debian package build/varelon_<version>_amd64.deb: installs what is missing and
# builds Release into build/ (scripts/setup.sh), then packs the installed files with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
# Keep the warning setting build/ was made with (the test command's ON), so nothing is rebuilt.
if [ -z "${VARELON_WERROR:-}" ] && [ -f build/CMakeCache.txt ]; then
  VARELON_WERROR=$(sed -n 's/^VARELON_WERROR:BOOL=//p' build/CMakeCache.txt)
  export VARELON_WERROR
fi
bash scripts/setup.sh
(cd build && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
deb="build/varelon_${version}_$(dpkg --print-architecture).deb"
[ -s "$deb" ] || { echo "CPack made no $deb"; exit 1; }
echo "$deb"
