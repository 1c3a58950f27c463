#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  # The program says the same itself when it finds no display.
  echo "varelon: no graphical display to show the windows on; varelon-calc computes without one" \
    "(varelon-calc --help)." >&2
  exit 1
fi
if [ -x build/bin/varelon ]; then
  exec build/bin/varelon "$@"
fi
echo "The program has no windows yet: build/bin/varelon is not built."
