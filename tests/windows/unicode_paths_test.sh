#!/bin/sh
# File names beyond the ANSI code page under Wine (whose code page is 1252
# here, as a Western Windows has it): the Windows zip unpacked into a
# folder named in Japanese with blanks and a character outside the BMP, and
# there every command reads and writes files so named, given relative and
# absolute; the window opens such a file given on its command line and
# shows its name in the title. Run by scripts/cross-mingw.sh, not by ctest.
# With SCREENSHOTS=DIR the window is taken from the screen into DIR.
#
#   unicode_paths_test.sh ZIP WORK_DIR
set -e
ZIP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
W=$2
WINE=${WINE:-/usr/lib/wine/wine64}
rm -rf "$W"
mkdir -p "$W"
W=$(cd "$W" && pwd)
export WINEPREFIX="$W/prefix" WINEDEBUG=-all
failed=0
fail() { echo "FAILED: $*"; failed=1; }

HOME_DIR="$W/ユーザー データ/骨組 早見 テスト 🏗"
mkdir -p "$HOME_DIR"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$ZIP" "$HOME_DIR"
APP=$(ls -d "$HOME_DIR"/honegumi-*-win64)
cd "$APP"
NAME="山形 サンプル 😀.yrm"
cp examples/gable.yrm "$NAME"
cp examples/portal.mrm "門形 𠮷.mrm"
printf '%s\r\n' "$NAME" "門形 𠮷.mrm" > "一覧 😀.txt"
run() { "$WINE" honegumi.exe "$@"; }

# The same results as from the sample's own name.
run calc examples/gable.yrm > "$W/plain.txt"
run calc "$NAME" > "$W/named.txt" || fail "calc $NAME"
cmp -s "$W/plain.txt" "$W/named.txt" || fail "calc $NAME differs from calc examples/gable.yrm"
full="$("$WINE" winepath -w "$APP/$NAME" 2>/dev/null | tr -d '\r')"
run calc "$full" > "$W/full.txt" || fail "calc $full"
cmp -s "$W/plain.txt" "$W/full.txt" || fail "calc by the absolute name differs"
run check "$NAME" > /dev/null || fail "check $NAME"
run combos "門形 𠮷.mrm" > /dev/null || fail "combos 門形 𠮷.mrm"
run calc --files-from "一覧 😀.txt" --jsonl > "$W/list.jsonl" || fail "calc --files-from 一覧 😀.txt"
[ "$(grep -c '"error": null' "$W/list.jsonl")" = 2 ] || fail "calc --files-from: $(head -c 300 "$W/list.jsonl")"
for out in "計算書 😀.pdf" "計算書 😀.txt"; do
  run report "$NAME" -o "$out" </dev/null || fail "report -o $out"
  [ -s "$out" ] || fail "report wrote no $out"
done
run report "$NAME" -o "計算書 😀.txt" </dev/null || fail "report -o over an existing file"
run diagram "$NAME" -o "応力図 😀.png" >/dev/null || fail "diagram -o 応力図 😀.png"
[ -s "応力図 😀.png" ] || fail "diagram wrote no png"
ls .honegumi-tmp.* >/dev/null 2>&1 && fail "temporary files left: $(ls .honegumi-tmp.*)"
[ "$failed" = 0 ] && echo "commands: calc, check, combos, calc --files-from, report (pdf, txt, replaced), diagram with names in Japanese, blanks and characters beyond the BMP in $(basename "$(dirname "$APP")")"

# The window, from this folder, with such a name given relative to it.
cat > "$W/window.sh" <<'SH'
"$WINE" honegumi.exe "$1" >"$WINEPREFIX/../window.out" 2>&1 &
t=""
for i in $(seq 1 60); do
  sleep 1
  t=$(xwininfo -root -tree 2>/dev/null | grep -o "\"$2 - 骨組早見ＱＸ\"" | head -n 1)
  [ -n "$t" ] && break
done
echo "title: $t"
if [ -n "$t" ] && [ -n "$3" ]; then sleep 3; import -window root "$3"; fi
"$WINE" taskkill /im honegumi.exe /f >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w
SH
for name in "$NAME" "examples\\gable.yrm"; do
  shot=""
  [ -n "$SCREENSHOTS" ] && [ "$name" = "$NAME" ] && mkdir -p "$SCREENSHOTS" && shot="$SCREENSHOTS/window-japanese-name.png"
  /usr/lib/wine/wineserver -w  # a prefix still running without the display would keep it
  expect=$(basename "$(printf '%s' "$name" | tr '\\' /)")
  out=$(WINE="$WINE" xvfb-run -a -s "-screen 0 1024x768x24" sh "$W/window.sh" "$name" "$expect" "$shot")
  echo "window, opened with $name: $out"
  echo "$out" | grep -qF "\"$expect - 骨組早見ＱＸ\"" || fail "the window did not open $name"
done
exit $failed
