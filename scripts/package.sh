#!/usr/bin/env bash
# Builds the Debian package build/varelon_<version>_amd64.deb: installs what is missing and
# builds Release into build/ (scripts/setup.sh), then packs the installed files with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
(cd build && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
deb="build/varelon_${version}_$(dpkg --print-architecture).deb"
[ -s "$deb" ] || { echo "CPack made no $deb"; exit 1; }
echo "$deb"
