#!/usr/bin/env bash
# The Windows tests under Wine, run by `bash scripts/windows.sh --test` once build-windows/ holds
# the cross-built programs, the zip and the installer:
#   1. the test programs built for Windows (ctest, the window tests on the offscreen platform);
#   2. varelon-calc.exe against the Linux build (build/): a batch of documents of every kind
#      answered byte for byte alike, through a file and through standard input;
#   3. Unicode paths, the note and the diagram, the separator of the regional settings;
#   4. the installer in a fresh Wine prefix: installed silently, its files, Start-menu entry and
#      document type, varelon.exe shown under Xvfb and photographed, then uninstalled silently
#      with nothing left.
# The photographs are left in build-windows/test/shots/ to be looked at.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
export WINEDEBUG=-all
work=$root/build-windows/test
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# Each step ends with passed, which counts it when nothing failed since the step before; the
# last line gives the count.
passes=0
step_start=0
passed() {
  if [ "$failures" -eq "$step_start" ]; then
    echo "$*"
    passes=$((passes + 1))
  fi
  step_start=$failures
}
# A Unix path as Wine's programs name it.
win() { echo "Z:${1//\//\\}"; }

# Wine and its own prefix for the tests, made now so that no step pays for it.
# Its server stays up between the programs, which each start then in a fraction of a second.
export WINEPREFIX=$work/wine
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1 </dev/null
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1
started=$SECONDS

echo "== The test programs under Wine"
# Left out, each for its reason:
# - PowerOfTen.IsPowlsValueForEveryDigit holds the table of powers of ten to glibc's powl, which
#   is exact there; MinGW's powl is not (1e-4 one unit off), and the engine uses the table.
# - SystemNumberFormat.ReadsTheEnvironmentWithoutAReader and .StartsFromTheSystemLocale read
#   LC_ALL, which Windows does not: the regional settings are checked below with varelon-calc.exe.
# - DiagramWindowTest.SavedAsSvg… and .ASaveThatFailsSaysWhy… save the diagram as SVG, which
#   Windows does not write (a name ending in .svg gets .png); PNG and PDF are checked below.
# The window tests' main gives the offscreen platform the folder of Liberation Sans, the font the
# windows are drawn in: without it Qt's offscreen platform on Windows knows no font, measures
# every text as empty boxes, and the checks of texts that fit and of Tab in reading order, which
# find the order from the places of labels sized to their texts, fail.
excluded='PowerOfTen.IsPowlsValueForEveryDigit|SystemNumberFormat.ReadsTheEnvironmentWithoutAReader'
excluded+='|SystemNumberFormat.StartsFromTheSystemLocale'
excluded+='|DiagramWindowTest.SavedAsSvg|DiagramWindowTest.ASaveThatFailsSaysWhy'
if ! QT_QPA_PLATFORM=offscreen ctest --test-dir build-windows -j6 -E "$excluded" \
    --output-on-failure >"$work/ctest.log" 2>&1; then
  grep -E "Failed|\*\*\*|FAILED" "$work/ctest.log" | head -n 40
  fail "the test programs under Wine"
fi
passed "$(grep -E "tests passed|tests failed" "$work/ctest.log")"
echo "left out: ${excluded//|/, }"

echo "== varelon-calc.exe beside the Linux build"
# What the tests left running in the prefix goes; the server starts again.
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p >/dev/null 2>&1 </dev/null
if [ ! -x build/bin/varelon-calc ] || [ ! -x build/bin/varelon-note ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j"${VARELON_JOBS:-4}" --target varelon-calc varelon-note >/dev/null
fi
linux=build/bin/varelon-calc
# A run that hangs fails, rather than holding up the tests.
windows() { timeout 120 wine build-windows/bin/varelon-calc.exe "$@"; }
docs=$work/documents
mkdir -p "$docs"
# One document of every kind, saved by the Linux build.
$linux rolled --rolling cross-helical --accuracy 1 --diameter-range 4 --steps 1,3,8,12 \
  --length 240 --size 62,5 --tolerance 19 --separator , --save "$docs/rolled.varelon" >/dev/null
$linux forging --forging free --method 2 --size-class 3 --steps 0,2,5 --length 150 --size 100 \
  --tolerance 22 --separator , --save "$docs/free.varelon" >/dev/null
$linux forging --forging die --mass-class 1 --steps 0,2,9 --size 100.5 --separator . \
  --save "$docs/die.varelon" >/dev/null
$linux forging --forging die --mass-class 1 --steps 0,2,9 --size 100,5 --separator , \
  --surface hole --setup-error 0=250 --refinement 0=0,06 --setup-error 2=16 \
  --refinement 2=0,05 --save "$docs/refined.varelon" >/dev/null
$linux casting --material 1 --class 2 --steps 0,3,16 --separator , \
  --save "$docs/cast-iron.varelon" >/dev/null
$linux gost7505 --mass 0,62 --kr 1 --steel-group 1 --complexity 1 --class 3 --round \
  --separator , --dimension "Ø60;outer;60;6,3;6,3" --dimension "31;thickness;31;6,3;0,8" \
  --save "$docs/gost.varelon" >/dev/null
cp docs/example.varelon "$docs/casting.varelon"
for doc in "$docs"/*.varelon; do tr -d '\n' <"$doc"; echo; done >"$docs/batch.jsonl"
echo '{"format": "varelon", "kind": "rolled"}' >>"$docs/batch.jsonl"  # refused, answered
$linux --batch "$docs/batch.jsonl" >"$work/linux.jsonl"
windows --batch "$(win "$docs/batch.jsonl")" >"$work/windows.jsonl"
windows --batch <"$docs/batch.jsonl" >"$work/windows-stdin.jsonl"
lines=$(wc -l <"$docs/batch.jsonl")
if [ "$(wc -l <"$work/linux.jsonl")" -ne "$lines" ]; then fail "the Linux batch answered"; fi
cmp "$work/linux.jsonl" "$work/windows.jsonl" || fail "batch answers from a file differ"
cmp "$work/linux.jsonl" "$work/windows-stdin.jsonl" || fail "batch answers from stdin differ"
passed "a batch of $lines lines ($(ls "$docs" | grep -c varelon) kinds of document and a refusal):" \
  "answers byte-identical to Linux's"
for doc in "$docs"/*.varelon; do
  cmp <($linux --open "$doc" --tsv 2>&1) <(windows --open "$(win "$doc")" --tsv 2>&1) ||
    fail "--open $(basename "$doc") --tsv differs"
done

# A Cyrillic folder and file name; the note and the diagram painted by varelon-note.exe.
folder=$work/Расчёты
mkdir -p "$folder"
windows casting --material 2 --class 1 --casting-range 1 --steps 0,2,5,9 --length 320 \
  --size 85,4 --tolerance 35 --fixing 1 --separator , --save "$(win "$folder/отливка.varelon")" \
  --csv "$(win "$folder/отливка.csv")" --note "$(win "$folder/записка.pdf")" \
  --diagram "$(win "$folder/схема.png")" >"$work/cyrillic.out" 2>&1 || fail "the Cyrillic save"
$linux --open "$folder/отливка.varelon" --tsv >/dev/null 2>&1 ||
  fail "the document saved on Windows does not open on Linux"
cmp <(jq -c .result "$folder/отливка.varelon") <(jq -c .result docs/example.varelon) ||
  fail "the document saved on Windows has another result"
grep -q "85,435" <(pdftotext "$folder/записка.pdf" -) || fail "the note holds no 85,435"
grep -q "Документ: отливка.varelon" <(pdftotext "$folder/записка.pdf" -) ||
  fail "the note does not name its document «отливка.varelon»"
[ "$(head -c 8 "$folder/схема.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
  fail "the diagram is no PNG"
windows --open "$(win "$folder/отливка.varelon")" --diagram "$(win "$folder/схема.pdf")" \
  >/dev/null 2>&1 || fail "--diagram as PDF"
grep -q "85,4" <(pdftotext "$folder/схема.pdf" -) || fail "the PDF diagram holds no 85,4"
if windows --open "$(win "$folder/отливка.varelon")" --diagram x.svg >/dev/null \
    2>"$work/svg.err"; then
  fail "--diagram x.svg was taken"
fi
grep -q "ending in .png or .pdf" "$work/svg.err" || fail "--diagram x.svg: $(cat "$work/svg.err")"
grep -q $'\r' "$folder/отливка.varelon" && fail "the saved document has CRs"
passed "Cyrillic paths, the note, the diagram as PNG and PDF, SVG refused: looked at"

# The separator of the user's regional settings, as Windows keeps them.
sdecimal() { wine reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f >/dev/null 2>&1; }
sdecimal ,
grep -q "31,786" <(windows rolled --rolling sectional --steps 0,1,12 --tsv) ||
  fail "the comma of the regional settings"
sdecimal .
grep -q "31\.786" <(windows rolled --rolling sectional --steps 0,1,12 --tsv) ||
  fail "the point of the regional settings"
passed "the decimal separator follows the regional settings"

echo "== The installer in a fresh Wine prefix"
wineserver -k
setup=$(ls build-windows/Varelon-*-setup.exe)
export WINEPREFIX=$work/installed
wineboot -i >/dev/null 2>&1
program_files=$WINEPREFIX/drive_c/Program\ Files/Varelon
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
wine "$setup" /S
wineserver -w
diff <(cd build-windows/package/Varelon && find . -type f | sort) \
  <(cd "$program_files" && find . -type f ! -name uninstall.exe | sort) ||
  fail "the installed files are not the folder's"
[ -f "$start_menu/Варелон.lnk" ] || fail "no Start-menu entry «Варелон»"
grep -q Varelon.Document <(wine reg query 'HKLM\Software\Classes\.varelon' 2>/dev/null) ||
  fail "no document type .varelon"
grep -q 'varelon.exe" "%1"' \
  <(wine reg query 'HKLM\Software\Classes\Varelon.Document\shell\open\command' 2>/dev/null) ||
  fail ".varelon files do not open in varelon.exe"
passed "installed: $(cd "$program_files" && find . -type f | wc -l) files, the Start-menu entry," \
  "the document type"

# The program on a screen (Xvfb, 1366 × 768), photographed: the main window, and the casting
# window with the example's result, opened through the document type.
shots=$work/shots
mkdir -p "$shots"
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
wine "$program_files/varelon.exe" >/dev/null 2>&1 &
sleep 6
import -window root "$shots/main.png"
wineserver -k
sleep 1
cp docs/example.varelon "$WINEPREFIX/drive_c/users/отливка.varelon"
wine start 'C:\users\отливка.varelon' >/dev/null 2>&1
sleep 8
import -window root "$shots/casting.png"
wineserver -k
sleep 1
kill $xvfb 2>/dev/null || true
unset DISPLAY
for shot in "$shots"/*.png; do
  # A window shown is more than the black of an empty screen.
  colours=$(convert "$shot" -format %k info:)
  [ "$colours" -gt 8 ] || fail "$(basename "$shot") shows no window"
done
names=$(ls "$shots" | tr '\n' ' ')
passed "photographs: $names- in $shots"

wine "$program_files/uninstall.exe" /S
wineserver -w
sleep 1
wineserver -w
[ -e "$program_files" ] && fail "left after uninstalling: $(cd "$program_files" && find . | head)"
[ -e "$start_menu/Варелон.lnk" ] && fail "the Start-menu entry is left"
wine reg query 'HKLM\Software\Classes\.varelon' >/dev/null 2>&1 && fail "the document type is left"
wine reg query 'HKLM\Software\Classes\Varelon.Document' >/dev/null 2>&1 &&
  fail "the document class is left"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Varelon' \
  >/dev/null 2>&1 && fail "the uninstall entry is left"
passed "uninstalled silently: nothing left"

echo "Windows tests under Wine: $((SECONDS - started)) s"
echo "windows: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
