#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -x build/bin/varelon ]; then
  exec build/bin/varelon
fi
echo "The program has no windows yet: build/bin/varelon is not built."
