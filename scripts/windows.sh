#!/usr/bin/env bash
# Builds Varelon for 64-bit Windows on Debian 12, as root (or with sudo): installs what is missing,
# builds Qt for Windows once into a cache outside the clone (rebuilt only when it is missing or
# of another version than the system's Qt, whose moc, rcc and uic it uses), cross-builds the three
# programs with MinGW-w64 and writes build-windows/Varelon-<version>-setup.exe (NSIS) and
# build-windows/Varelon-<version>-win64.zip (the folder Varelon/ to unpack and run).
#   bash scripts/windows.sh          build and pack
#   bash scripts/windows.sh --test   also run the Windows tests under Wine (scripts/windows_test.sh)
# VARELON_QT_CACHE (default /var/cache/varelon) holds the Qt builds; VARELON_QT_JOBS (default 6)
# the jobs of the one-time Qt build, VARELON_JOBS (default 4) those of Varelon's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
test_too=no
for argument in "$@"; do
  case $argument in
    --test) test_too=yes ;;
    *) echo "windows.sh: unknown argument «$argument» (only --test)" >&2; exit 2 ;;
  esac
done
qt_jobs=${VARELON_QT_JOBS:-6}
jobs=${VARELON_JOBS:-4}
cache=${VARELON_QT_CACHE:-/var/cache/varelon}
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi

packages=(
  cmake ninja-build g++ pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools  # the host's moc, rcc and uic build Qt and Varelon for Windows
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  googletest  # its sources, built for Windows with the tests
  nlohmann-json3-dev
  qt6-translations-l10n  # qtbase_ru.qm, shipped beside the exe
  nsis zip unzip
  wine wine64 xvfb imagemagick  # the tests under Wine, the photographs under Xvfb
  jq poppler-utils  # the tests read the documents and the note written on Windows back
  fonts-liberation2
)
bash scripts/install_missing.sh "${packages[@]}"

# Qt for Windows, of the host Qt's version (its tools must match), built once.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)  # 6.4.2+dfsg-10
qt_upstream=${qt_version%%+*}
qt_upstream=${qt_upstream%%-*}
qt_prefix=$cache/qt-$qt_upstream-mingw
qt_stamp=$qt_prefix/varelon-qt-build
if [ "$(cat "$qt_stamp" 2>/dev/null)" != "$qt_version" ]; then
  started=$SECONDS
  echo "== Qt $qt_version for Windows into $qt_prefix (once; about 10 minutes)"
  work=$cache/qt-build
  $sudo rm -rf "$work" "$qt_prefix"
  $sudo mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d"
  # A private source list, only for fetching the source: the machine's apt set-up stays as it is.
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf '%s\n' "deb-src http://deb.debian.org/debian $codename main" \
    "deb-src http://deb.debian.org/debian $codename-updates main" \
    "deb-src http://deb.debian.org/debian-security $codename-security main" |
    $sudo tee "$work/apt/sources.list" >/dev/null
  apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/sources.list.d" -o "Dir::State::Lists=$work/apt/lists")
  $sudo apt-get "${apt_private[@]}" update -qq
  (cd "$work" && $sudo apt-get "${apt_private[@]}" source -qq "qt6-base=$qt_version" >/dev/null)
  source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$source_dir" ] || { echo "windows.sh: no qt6-base source was fetched" >&2; exit 1; }
  $sudo cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    >"$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log"; exit 1; }
  $sudo cmake --build "$work/build" -j"$qt_jobs" >"$work/build.log" 2>&1 ||
    { grep -m 20 -B 5 -A 10 'error' "$work/build.log" | head -n 120; exit 1; }
  $sudo cmake --install "$work/build" >/dev/null
  echo "$qt_version" | $sudo tee "$qt_stamp" >/dev/null
  $sudo rm -rf "$work"
  echo "Qt for Windows built in $((SECONDS - started)) s"
fi

# Varelon for Windows: the same CMake targets as on Linux, cross-built.
echo "== Varelon for Windows (build-windows/)"
started=$SECONDS
cmake -G Ninja -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVARELON_WERROR=ON -DVARELON_BENCH=OFF \
  -DVARELON_QT_PREFIX="$qt_prefix" -DCMAKE_PREFIX_PATH="$qt_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  >build-windows.log 2>&1 || { tail -n 40 build-windows.log; exit 1; }
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine}
cmake --build build-windows -j"$jobs" >>build-windows.log 2>&1 ||
  { grep -m 10 -A 8 -E 'error|FAILED' build-windows.log; exit 1; }
rm -f build-windows.log
echo "cross-built in $((SECONDS - started)) s"

# The folder a Windows user unpacks or the installer puts in place: the three programs and all
# they load, and Qt's Russian translation of its own texts.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
bin=build-windows/bin
folder=build-windows/package/Varelon
rm -rf build-windows/package
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations"
cp "$bin"/varelon.exe "$bin"/varelon-calc.exe "$bin"/varelon-note.exe \
  "$bin"/Qt6Core.dll "$bin"/Qt6Gui.dll "$bin"/Qt6Widgets.dll "$bin"/Qt6PrintSupport.dll \
  "$bin"/libstdc++-6.dll "$bin"/libgcc_s_seh-1.dll "$bin"/libwinpthread-1.dll "$folder/"
cp "$bin"/platforms/qwindows.dll "$bin"/platforms/qoffscreen.dll "$folder/platforms/"
cp "$bin"/styles/qwindowsvistastyle.dll "$folder/styles/"
cp /usr/share/qt6/translations/qtbase_ru.qm "$folder/translations/"
x86_64-w64-mingw32-strip "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll
# Whatever a program needs beyond the system's own DLLs must be in the folder.
for program in "$folder"/*.exe "$folder"/*/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p'); do
    case ${dll,,} in
      kernel32.dll|user32.dll|gdi32.dll|shell32.dll|ole32.dll|oleaut32.dll|advapi32.dll| \
      msvcrt.dll|ws2_32.dll|winmm.dll|comdlg32.dll|imm32.dll|shlwapi.dll|uxtheme.dll| \
      dwmapi.dll|version.dll|netapi32.dll|userenv.dll|winspool.drv|mpr.dll|d3d9.dll| \
      dxgi.dll|d3d11.dll|d2d1.dll|dwrite.dll|uiautomationcore.dll|wtsapi32.dll|setupapi.dll| \
      shcore.dll|authz.dll|opengl32.dll|comctl32.dll|api-ms-win-*) ;;
      *) [ -e "$folder/$dll" ] || { echo "windows.sh: $program needs $dll" >&2; exit 1; } ;;
    esac
  done
done

# The portable zip: the folder Varelon/ to unpack anywhere.
zip_file=build-windows/Varelon-$version-win64.zip
rm -f "$zip_file"
(cd build-windows/package && zip -qr9 "../Varelon-$version-win64.zip" Varelon)

# The installer: the folder's files listed for makensis, to install and to remove again.
{
  for sub in platforms styles translations; do echo "CreateDirectory \"\$INSTDIR\\$sub\""; done
  (cd "$folder" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    echo "File \"/oname=${file//\//\\}\" \"$root/$folder/$file\""
  done
} >"$folder.install.nsh"
{
  (cd "$folder" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    echo "Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  for sub in platforms styles translations; do echo "RMDir \"\$INSTDIR\\$sub\""; done
} >"$folder.uninstall.nsh"
setup_file=build-windows/Varelon-$version-setup.exe
makensis -V2 -DVARELON_FOLDER="$root/$folder" -DVARELON_OUTPUT="$root/$setup_file" \
  build-windows/varelon.nsi
ls -l "$setup_file" "$zip_file"

if [ "$test_too" = yes ]; then
  bash scripts/windows_test.sh
fi
