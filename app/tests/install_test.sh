#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds the program there:
# the programs and their manual pages, the desktop entry, the metainfo, the document type and the
# icon at every size.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.varelon.Varelon
expected=(
  bin/varelon bin/varelon-calc bin/varelon-note
  share/man/man1/varelon.1.gz share/man/man1/varelon-calc.1.gz share/man/man1/varelon-note.1.gz
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/mime/packages/$id.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
desktop="$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$desktop"
# A .varelon file opens in the program: the entry takes a file and names the document type.
grep -qx "Exec=varelon %f" "$desktop"
grep -qx "MimeType=application/x-varelon;" "$desktop"
mime="$prefix/share/mime/packages/$id.xml"
if command -v xmllint >/dev/null; then
  xmllint --noout "$mime"
else
  python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$mime"
fi
grep -q 'type="application/x-varelon"' "$mime"
grep -q 'pattern="\*.varelon"' "$mime"
# The MIME database built from it alone knows the type by its extension.
if command -v update-mime-database >/dev/null; then
  XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime"
  grep -qx 'application/x-varelon:\*.varelon' "$prefix/share/mime/globs"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
fi
echo "installed ${#expected[@]} files"
