#!/usr/bin/env bash
# The Windows tests under Wine, run by `bash scripts/windows.sh --test` once build-windows/ holds
# the cross-built programs, the zip and the installer:
#   1. the test programs built for Windows (ctest, the window tests on the offscreen platform);
#   2. varelon-calc.exe against the Linux build (build/): a batch of documents of every kind
#      answered byte for byte alike, through a file and through standard input;
#   3. Unicode paths, the note and the diagram, the separator of the regional settings, at start
#      and changed while a program runs;
#   4. the installer in a fresh Wine prefix: installed silently, its files, Start-menu entry and
#      document type, varelon.exe shown under Xvfb and photographed, then uninstalled silently
#      with nothing left; the same for the user alone (/CurrentUser).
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
# - RegionalSettingsChange.* needs windows that hear Windows' messages: it runs below on the
#   windows platform under Xvfb.
# The window tests' main gives the offscreen platform the folder of Liberation Sans, the font the
# windows are drawn in: without it Qt's offscreen platform on Windows knows no font, measures
# every text as empty boxes, and the checks of texts that fit and of Tab in reading order, which
# find the order from the places of labels sized to their texts, fail.
excluded='PowerOfTen.IsPowlsValueForEveryDigit|SystemNumberFormat.ReadsTheEnvironmentWithoutAReader'
excluded+='|SystemNumberFormat.StartsFromTheSystemLocale'
excluded+='|DiagramWindowTest.SavedAsSvg|DiagramWindowTest.ASaveThatFailsSaysWhy'
excluded+='|RegionalSettingsChange'
# Now and then, under a loaded machine, a test program fails within a hundredth of a second and
# prints nothing: Wine did not start it. What failed runs once more, one at a time; what fails
# again fails the leg, and what passes then is named in the log, never passed over in silence.
if ! QT_QPA_PLATFORM=offscreen ctest --test-dir build-windows -j6 -E "$excluded" \
    --output-on-failure >"$work/ctest.log" 2>&1; then
  first=$(grep -E "^[[:space:]]*[0-9]+ - .*\((Failed|Exception|SEGFAULT|Timeout|Not Run)" \
    "$work/ctest.log" || true)
  if ! QT_QPA_PLATFORM=offscreen ctest --test-dir build-windows --rerun-failed \
      --output-on-failure >"$work/ctest-again.log" 2>&1; then
    grep -E "Failed|\*\*\*|FAILED" "$work/ctest.log" "$work/ctest-again.log" | head -n 40
    fail "the test programs under Wine"
  fi
  echo "failed at first, then passed run again alone:"
  echo "$first"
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

# The portable zip unpacked into a Cyrillic folder runs from there: varelon-calc.exe finds
# varelon-note.exe beside it for the note.
unpacked=$work/Мои\ программы
mkdir -p "$unpacked"
unzip -q build-windows/Varelon-*-win64.zip -d "$unpacked"
timeout 120 wine "$unpacked/Varelon/varelon-calc.exe" --open "$(win "$folder/отливка.varelon")" \
  --note "$(win "$unpacked/записка.pdf")" >/dev/null 2>&1 || fail "the unpacked zip's --note"
grep -q "85,435" <(pdftotext "$unpacked/записка.pdf" - 2>/dev/null) ||
  fail "the unpacked zip's note holds no 85,435"
passed "the zip unpacked into «Мои программы»: the note painted from there"

# A screen (Xvfb, 1366 × 768) for what runs on Qt's windows platform from here on.
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display

# The separator of the user's regional settings, as Windows keeps them, at start and changed
# while the program runs.
sdecimal() { wine reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f >/dev/null 2>&1; }
sdecimal ,
grep -q "31,786" <(windows rolled --rolling sectional --steps 0,1,12 --tsv) ||
  fail "the comma of the regional settings"
sdecimal .
grep -q "31\.786" <(windows rolled --rolling sectional --steps 0,1,12 --tsv) ||
  fail "the point of the regional settings"
VARELON_TEST_PLATFORM=windows timeout 120 wine build-windows/bin/controls_tests.exe \
  --gtest_filter='RegionalSettingsChange.*' >"$work/settings-change.log" 2>&1 ||
  fail "a change of the regional settings: $(grep -A 4 Failure "$work/settings-change.log")"
grep -q "^\[       OK \] RegionalSettingsChange" "$work/settings-change.log" ||
  fail "the test of a change of the regional settings did not run"
passed "the decimal separator follows the regional settings, also changed while running"

echo "== The installer in a fresh Wine prefix"
wineserver -k
setup=$(ls build-windows/Varelon-*-setup.exe)
export WINEPREFIX=$work/installed
wineboot -i >/dev/null 2>&1
# An installation in FOLDER, with its Start-menu entry in START_MENU and its document type and
# uninstall entry in the registry's HIVE (HKLM for all users, HKCU for the user's own).
expect_installed() {
  local hive=$1 folder=$2 start_menu=$3
  diff <(cd build-windows/package/Varelon && find . -type f | sort) \
    <(cd "$folder" && find . -type f ! -name uninstall.exe | sort) ||
    fail "the installed files are not the folder's"
  [ -f "$start_menu/Варелон.lnk" ] || fail "no Start-menu entry «Варелон» in $start_menu"
  grep -q Varelon.Document <(wine reg query "$hive\\Software\\Classes\\.varelon" 2>/dev/null) ||
    fail "no document type .varelon in $hive"
  grep -q 'varelon.exe" "%1"' <(wine reg query \
    "$hive\\Software\\Classes\\Varelon.Document\\shell\\open\\command" 2>/dev/null) ||
    fail ".varelon files do not open in varelon.exe"
}
# The uninstaller in FOLDER run silently, as `uninstall.exe /S`, and nothing of it left.
expect_uninstalled() {
  local hive=$1 folder=$2 start_menu=$3
  wine "$folder/uninstall.exe" /S
  wineserver -w
  sleep 1
  wineserver -w
  [ -e "$folder" ] && fail "left after uninstalling: $(cd "$folder" && find . | head)"
  [ -e "$start_menu/Варелон.lnk" ] && fail "the Start-menu entry is left in $start_menu"
  local key
  for key in 'Software\Classes\.varelon' 'Software\Classes\Varelon.Document' \
      'Software\Microsoft\Windows\CurrentVersion\Uninstall\Varelon'; do
    wine reg query "$hive\\$key" >/dev/null 2>&1 && fail "$hive\\$key is left"
  done
  return 0
}
program_files=$WINEPREFIX/drive_c/Program\ Files/Varelon
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
wine "$setup" /S
wineserver -w
expect_installed HKLM "$program_files" "$start_menu"
passed "installed for all users: $(cd "$program_files" && find . -type f | wc -l) files," \
  "the Start-menu entry, the document type"

# The program on a screen (Xvfb, 1366 × 768), photographed: the main window, and the casting
# window with the example's result, opened through the document type.
shots=$work/shots
mkdir -p "$shots"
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
for shot in "$shots"/*.png; do
  # A window shown is more than the black of an empty screen.
  colours=$(convert "$shot" -format %k info:)
  [ "$colours" -gt 8 ] || fail "$(basename "$shot") shows no window"
done
names=$(ls "$shots" | tr '\n' ' ')
passed "photographs: $names- in $shots"

expect_uninstalled HKLM "$program_files" "$start_menu"
passed "uninstalled silently: nothing left"

# For the user alone (/CurrentUser, as without administrator rights): the user's own programs
# folder, Start menu and registry; the uninstaller there, run as `uninstall.exe /S` by the same
# user (an administrator under Wine), removes them all.
user_home=$WINEPREFIX/drive_c/users/$(id -un)
own_programs=$user_home/AppData/Local/Programs/Varelon
own_start_menu=$user_home/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
wine "$setup" /S /CurrentUser
wineserver -w
expect_installed HKCU "$own_programs" "$own_start_menu"
[ -e "$program_files" ] && fail "installed for the user, yet into $program_files"
wine reg query 'HKLM\Software\Classes\.varelon' >/dev/null 2>&1 &&
  fail "installed for the user, yet the document type for all users"
expect_uninstalled HKCU "$own_programs" "$own_start_menu"
passed "installed for the user alone and uninstalled silently: nothing left"

echo "Windows tests under Wine: $((SECONDS - started)) s"
echo "windows: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
