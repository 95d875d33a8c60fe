#!/bin/sh
# The Windows installer under Wine, as a user meets it: on a fresh Wine
# prefix, the installer runs for the current user (silently, /S), puts the
# program, its Start menu entry and the five file types in place, a sample
# opens in the window by its file type ("開く", the registry's command),
# and the uninstaller takes everything away again: the files, the entry,
# the file types, the uninstall entry and the program's settings, so that
# the user's part of the prefix holds what it held before. With
# SCREENSHOTS=DIR it also takes the installer's pages and the opened window
# from the screen into DIR. Run by scripts/cross-mingw.sh, not by ctest.
#
#   installer_test.sh SETUP.EXE WORK_DIR
set -e
SETUP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
W=$2
WINE=${WINE:-/usr/lib/wine/wine64}
rm -rf "$W"
mkdir -p "$W"
W=$(cd "$W" && pwd)
export WINEPREFIX="$W/prefix" WINEDEBUG=-all LANG=C.UTF-8
failed=0
fail() { echo "FAILED: $*"; failed=1; }

"$WINE" cmd /c exit 0 >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w
U=$(ls -d "$WINEPREFIX/drive_c/users"/* | grep -v /Public | head -n 1)
snapshot() { # what the user's part of the prefix and its registry hold
  (cd "$U" && find . -path ./Temp -prune -o -print | LC_ALL=C sort) > "$1.files"
  /usr/lib/wine/wineserver -w
  grep -a -i -E '^\[' "$WINEPREFIX/user.reg" | sed 's/ [0-9]*$//' | LC_ALL=C sort > "$1.keys"
}
snapshot "$W/before"

# Silent install, for this user only.
"$WINE" "$SETUP" /S
/usr/lib/wine/wineserver -w
APP="$U/AppData/Local/Programs/honegumi"
for f in honegumi.exe libhonegumi_gui.dll Qt6Core.dll uninstall.exe examples/gable.yrm help/help.htm \
         licenses/README.txt; do
  [ -f "$APP/$f" ] || fail "not installed: $f"
done
LNK=$(find "$U" -name '骨組早見ＱＸ.lnk' | head -n 1)
[ -n "$LNK" ] && echo "Start menu: ${LNK#$U/}" || fail "no Start menu entry"
# A registry value as the program wrote it (reg export writes UTF-16, which
# keeps every character; reg query prints in the console's code page).
regvalue() { # key, value name (empty: the default value)
  rm -f "$W/value.reg"
  "$WINE" reg export "$1" "$(winepath)\\value.reg" /y >/dev/null 2>&1 || return 0
  python3 - "$W/value.reg" "$2" <<'PY'
import re, sys
text = open(sys.argv[1], "rb").read().decode("utf-16")
name = '@' if not sys.argv[2] else '"%s"' % sys.argv[2]
for line in text.splitlines():
    if line.startswith(name + "="):
        v = line[len(name) + 1:]
        if v.startswith('"'):
            v = v[1:-1].replace('\\"', '"').replace("\\\\", "\\")
        print(v)
        break
PY
}
winepath() { "$WINE" winepath -w "$W" 2>/dev/null | tr -d '\r'; }
for ext in mrm yrm arm irm grm; do
  [ "$(regvalue "HKCU\\Software\\Classes\\.$ext")" = "honegumi.$ext" ] || fail "no file type .$ext"
done
cmd=$(regvalue 'HKCU\Software\Classes\honegumi.yrm\shell\open\command')
printf 'open command of .yrm: %s\n' "$cmd"
case "$cmd" in *'\honegumi\honegumi.exe" "%1"') ;; *) fail "the open command of .yrm: $cmd" ;; esac
verb=$(regvalue 'HKCU\Software\Classes\honegumi.yrm\shell\open')
printf 'its verb: %s\n' "$verb"
[ "$verb" = "開く(&O)" ] || fail "the open verb reads '$verb'"
icon=$(regvalue 'HKCU\Software\Classes\honegumi.yrm\DefaultIcon')
printf 'its icon: %s\n' "$icon"
case "$icon" in *'honegumi.exe",0') ;; *) fail "the icon of .yrm: $icon" ;; esac
name=$(regvalue 'HKCU\Software\Classes\honegumi.yrm')
[ "$name" = "山形ラーメン" ] || fail "the type's name reads '$name'"
[ "$(regvalue 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\honegumi' DisplayName)" = "骨組早見ＱＸ" ] ||
  fail "no entry in the installed programs"

# A sample opened by its type as Explorer does: the registry's command with
# the file's name for %1 (Wine's own "start" does not read the per-user
# types of HKCU\Software\Classes), in the window on Xvfb; its title names
# the file.
sample="$("$WINE" winepath -w "$APP/examples/gable.yrm" 2>/dev/null | tr -d '\r')"
exe=$(printf '%s' "$cmd" | sed 's/^"\([^"]*\)".*/\1/')
cat > "$W/open.sh" <<'SH'
"$WINE" "$1" "$2" >"$WINEPREFIX/../open.out" 2>&1 &
t=""
for i in $(seq 1 60); do
  sleep 1
  t=$(xwininfo -root -tree 2>/dev/null | grep -o '"gable.yrm - 骨組早見ＱＸ"' | head -n 1)
  [ -n "$t" ] && break
done
echo "window: $t"
if [ -n "$t" ] && [ -n "$3" ]; then sleep 3; import -window root "$3"; fi
"$WINE" taskkill /im honegumi.exe /f >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -w
SH
shot=""
[ -n "$SCREENSHOTS" ] && mkdir -p "$SCREENSHOTS" && shot="$SCREENSHOTS/opened-by-type.png"
/usr/lib/wine/wineserver -w  # a prefix still running without the display would keep it
out=$(WINE="$WINE" xvfb-run -a -s "-screen 0 1024x768x24" sh "$W/open.sh" "$exe" "$sample" "$shot")
echo "$out"
echo "$out" | grep -q 'window: "gable.yrm - 骨組早見ＱＸ"' || fail "the sample did not open by its type"

# Silent uninstall. The uninstaller copies itself away and runs from there:
# wineserver -w waits for it.
"$WINE" "$APP/uninstall.exe" /S
/usr/lib/wine/wineserver -w
for i in $(seq 1 20); do [ -d "$APP" ] || break; sleep 1; done
[ -d "$APP" ] && fail "left behind: $(cd "$APP" && find . | head)"
snapshot "$W/after"
if ! diff "$W/before.files" "$W/after.files" > "$W/files.diff"; then fail "files left:"; cat "$W/files.diff"; fi
if ! diff "$W/before.keys" "$W/after.keys" | grep -i -E 'honegumi|\\\\\.(mrm|yrm|arm|irm|grm)\]' > "$W/keys.diff"; then :; fi
if [ -s "$W/keys.diff" ]; then fail "registry keys left:"; cat "$W/keys.diff"; fi
[ "$failed" = 0 ] && echo "installer: installed, opened gable.yrm by its type, uninstalled, nothing left"

# The installer's pages as they come up, page by page (Enter goes on).
if [ -n "$SCREENSHOTS" ]; then
  # Wine has none of the fonts the Japanese pages ask for (ＭＳ Ｐゴシック):
  # IPA P Gothic stands in for them, as on a Japanese Windows.
  cp /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  for f in "ＭＳ Ｐゴシック" "MS UI Gothic" "MS Shell Dlg" "MS Shell Dlg 2" Tahoma; do
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$f" /t REG_SZ /d "IPAPGothic" /f >/dev/null 2>&1
  done
  cat > "$W/pages.sh" <<'SH'
"$WINE" "$1" >"$WINEPREFIX/../pages.out" 2>&1 &
# Page by page: the picture, then Enter (the default button) for the next.
# Without a window manager the keys go to the window given the focus.
for page in 1 2 3 4 5; do
  id=""
  for i in $(seq 1 30); do
    sleep 1
    id=$(xwininfo -root -tree 2>/dev/null | grep 'セットアップ' | head -n 1 | awk '{print $1}')
    [ -n "$id" ] && break
  done
  [ -n "$id" ] || break
  sleep 2
  import -window root "$2/installer-page$page.png"
  xdotool windowfocus --sync "$id" key --clearmodifiers Return 2>/dev/null || true
  [ $page = 3 ] && sleep 10  # the files are copied
done
sleep 3
"$WINE" taskkill /im honegumi.exe /f >/dev/null 2>&1 || true
/usr/lib/wine/wineserver -k
SH
  /usr/lib/wine/wineserver -w
  WINE="$WINE" xvfb-run -a -s "-screen 0 1024x768x24" sh "$W/pages.sh" "$SETUP" "$SCREENSHOTS" || true
  echo "installer pages: $SCREENSHOTS/installer-page*.png"
fi
exit $failed
