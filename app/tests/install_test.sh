#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds the program there:
# both programs, the desktop entry, the metainfo and the icon at every size.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.varelon.Varelon
expected=(
  bin/varelon bin/varelon-calc
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
fi
echo "installed ${#expected[@]} files"
