#!/usr/bin/env bash
# Packs the build as scripts/package.sh does and checks the package: its control fields, that it
# holds exactly the installed files with their owners and modes, that its varelon-calc computes,
# and that lintian finds neither an error nor a warning.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack failed"
fi
deb="$work/varelon_${version}_amd64.deb"
[ -s "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work")"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = varelon ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ "$(dpkg-deb -f "$deb" Description | head -n 1)" = "machining allowance calculator" ] ||
  fail "Description: $(field Description)"
[ "$(field Description | wc -l)" -gt 5 ] || fail "no long description"
# dpkg-shlibdeps found the libraries: Qt's widgets, the C++ library, the C library; the font and
# Qt's Russian texts are named.
depends=$(field Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation2 \
  qt6-translations-l10n; do
  [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
    fail "Depends lacks $library: $depends"
done

# Exactly the installed files, owned by root, programs executable and the rest not.
id=org.varelon.Varelon
expected=(
  ./usr/bin/varelon ./usr/bin/varelon-calc ./usr/bin/varelon-note
  "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
  "./usr/share/mime/packages/$id.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg"
  ./usr/share/doc/varelon/copyright ./usr/share/doc/varelon/changelog.gz
  ./usr/share/man/man1/varelon.1.gz ./usr/share/man/man1/varelon-calc.1.gz
  ./usr/share/man/man1/varelon-note.1.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ {print $6}' "$work/contents" | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package's files differ from those expected"
awk '$2 != "root/root" {print}' "$work/contents" | grep . && fail "files not owned by root"
awk '$6 ~ /^\.\/usr\/bin\/./ && $1 != "-rwxr-xr-x" {print}
     $6 !~ /^\.\/usr\/bin\// && $1 !~ /^d/ && $1 != "-rw-r--r--" {print}' "$work/contents" |
  grep . && fail "files with unexpected modes"
zcat <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/varelon/changelog.gz) |
  head -n 1 | grep -q "^varelon ($version) " || fail "the changelog's last entry is not $version"

# The packed varelon-calc, stripped, still computes.
dpkg-deb -x "$deb" "$work/root"
out=$(LC_ALL=C "$work/root/usr/bin/varelon-calc" rolled --rolling sectional --steps 0,1,12 --tsv)
[ "$(tail -n 1 <<<"$out")" = "$(printf 'totals\t2990\t1790')" ] || fail "varelon-calc: $out"

# lintian (scripts/setup.sh installs it): an error or a warning fails.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian found errors or warnings"
echo "$(basename "$deb"): $(wc -l <"$work/files") files, Depends: $depends"
