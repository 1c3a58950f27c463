#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing) and builds a Release build
# into build/. Run by run.sh, test.sh and package.sh, which all build build/ the same way, with
# warnings as errors, so that none of them rebuilds what another has built. VARELON_WERROR=OFF in
# the environment builds without, for a compiler that warns where this one does not (test.sh
# always builds with).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-svg-dev  # Qt SVG (libqt6svg6-dev elsewhere): the allowance diagram saved as SVG
  qt6-translations-l10n  # Qt's own texts in Russian: file and print dialogs, context menus, buttons
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream libxml2-utils shared-mime-info
  poppler-utils  # pdftotext reads the note back in the report tests, pdftocairo measures its lines; pdftoppm shows it
  fonts-liberation2 fonts-dejavu-core  # Liberation Sans stands in for the windows' MS Sans Serif
  dpkg-dev lintian xdg-utils  # the Debian package: dpkg-shlibdeps, its check, the desktop's MIME
  man-db groff-base  # the manual pages shown and checked by man, groff and lexgrog
  jq  # bench/calc_process_bench times the batch against jq reparsing the same file
)

bash scripts/install_missing.sh "${packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVARELON_WERROR="${VARELON_WERROR:-ON}"
cmake --build build -j"$(nproc)"
