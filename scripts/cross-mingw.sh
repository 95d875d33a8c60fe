#!/bin/sh
# Builds the program and its tests for 64-bit Windows with MinGW-w64 and
# runs them under Wine (Debian's wine64). Not part of .ci/run.
#
# With Qt for Windows built (scripts/qt-mingw.sh, prefix QT_MINGW_PREFIX,
# default ~/.cache/honegumi/qt-mingw): the whole program and every test
# program of the Windows build, run by ctest under Wine; then honegumi.exe
# calc, check and combos (plain and --json/--tsv), report (PDF and text,
# with and without --diagrams) and diagram -o x.png on every sample,
# compared with the Linux build's output (the PDFs by their text, read back
# with pdftotext); and the window on every tab after a calculation, with the
# diagram and combination windows, on the windows platform on Xvfb, taken
# from the screen into BUILD_DIR/screenshots (a blank picture fails); then
# the zip (made twice: the same bytes), its licences and the installer, and
# under Wine the file names beyond the ANSI code page, Japanese output on a
# console and the installer (tests/windows/).
# The window, the report and the diagrams are the GUI library
# libhonegumi_gui.dll beside honegumi.exe, which loads it on demand.
# Without it: the engine and file tests (core_tests.exe) and the command
# line honegumi.exe without the GUI library (calc, --help, --version), as
# static executables, with a calculation of each sample.
#
#   BUILD_DIR        build folder (default build-mingw)
#   LINUX_BUILD_DIR  the Linux build to compare with (default ./build, which
#                    this script configures and builds when it has no
#                    honegumi yet)
set -e
cd "$(dirname "$0")/.."
ROOT=$(pwd)
PREFIX=${QT_MINGW_PREFIX:-$HOME/.cache/honegumi/qt-mingw}
./scripts/deps.sh windows

B=${BUILD_DIR:-build-mingw}
mkdir -p "$B"
B=$(cd "$B" && pwd)
JOBS=${JOBS:-$(nproc)}

if [ ! -f "$PREFIX/honegumi-qt-complete" ]; then
  echo "cross-mingw.sh: no Qt for Windows in $PREFIX (scripts/qt-mingw.sh builds it); core tests only"
  # Debian's wine64 package installs its loader outside PATH.
  WINE=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
  export WINEPREFIX="$B/wineprefix" WINEDEBUG=-all
  TOOLCHAIN="$ROOT/cmake/mingw-w64.cmake"
  cmake -S /usr/src/googletest -B "$B/googletest-static" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$B/prefix-static" -Dgtest_disable_pthreads=ON
  cmake --build "$B/googletest-static" -j"$JOBS"
  cmake --install "$B/googletest-static"
  cmake -S . -B "$B/core" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DHONEGUMI_GUI=OFF -DHONEGUMI_MINGW_PREFIX="$B/prefix-static" -DCMAKE_PREFIX_PATH="$B/prefix-static"
  cmake --build "$B/core" -j"$JOBS" --target core_tests honegumi
  "$WINE" "$B/core/tests/core_tests.exe"
  "$WINE" "$B/core/src/app/honegumi.exe" --version
  "$WINE" "$B/core/src/app/honegumi.exe" calc --jsonl examples/portal.mrm examples/gable.yrm examples/arch.arm \
    examples/irregular.irm examples/leanto.grm >"$B/calc.jsonl"
  [ "$(wc -l <"$B/calc.jsonl")" -eq 5 ] && ! grep -q '"error": "' "$B/calc.jsonl"
  echo "honegumi.exe calc: 5 samples computed"
  exit 0
fi

QT_TOOLCHAIN="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake"
# GoogleTest for Windows, from Debian's source in /usr/src/googletest.
if [ ! -f "$B/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -G Ninja -S /usr/src/googletest -B "$B/googletest" -DCMAKE_TOOLCHAIN_FILE="$QT_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$B/gtest"
  cmake --build "$B/googletest" -j"$JOBS"
  cmake --install "$B/googletest"
fi

cmake -G Ninja -S . -B "$B/win" -DCMAKE_TOOLCHAIN_FILE="$QT_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$B/gtest" -DCMAKE_FIND_ROOT_PATH="$B/gtest"
cmake --build "$B/win" -j"$JOBS"
RUN="$B/win/wine-run"
# The first start makes the Wine prefix; the tests then share it.
"$RUN" cmd /c exit 0 >/dev/null 2>&1 || true
failed=0
ctest --test-dir "$B/win" --output-on-failure -j"$JOBS" || failed=1

# The same commands on Linux and under Wine, sample by sample.
L=${LINUX_BUILD_DIR:-build}
if [ ! -x "$L/src/app/honegumi" ]; then
  cmake -S . -B "$L" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$L" -j"$JOBS" --target honegumi
fi
OUT="$B/compare"
rm -rf "$OUT"
mkdir -p "$OUT"
EXE="$B/win/src/app/honegumi.exe"
# One command's output (stdout and stderr, and its exit code) on both sides.
same_output() { # label, output name, command arguments...
  label=$1; out=$2; shift 2
  "$L/src/app/honegumi" "$@" > "$OUT/$out.linux" 2>&1 && echo "exit 0" >> "$OUT/$out.linux" ||
    echo "exit $?" >> "$OUT/$out.linux"
  "$RUN" "$EXE" "$@" > "$OUT/$out.wine" 2>&1 && echo "exit 0" >> "$OUT/$out.wine" ||
    echo "exit $?" >> "$OUT/$out.wine"
  if cmp -s "$OUT/$out.linux" "$OUT/$out.wine"; then echo "same: $label"
  elif same_but_roundoff "$OUT/$out.linux" "$OUT/$out.wine"; then
    echo "same but round-off: $label (numbers differ by less than 1e-9 of their size)"
  else echo "DIFFERENT: $label"; diff "$OUT/$out.linux" "$OUT/$out.wine" | head -20; failed=1; fi
}
# The two texts alike but for numbers that differ in their last digits. The
# stiffness check's unrounded results (about 1e-12 of the forces) depend on
# the C library's trigonometric functions, which MinGW's and glibc's round
# differently; the rounded results must match exactly.
same_but_roundoff() {
  python3 - "$1" "$2" <<'PY'
import re, sys
num = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
a, b = (open(f, encoding="utf-8").read() for f in sys.argv[1:3])
if num.sub("#", a) != num.sub("#", b):
    sys.exit(1)
for x, y in zip(num.findall(a), num.findall(b)):
    x, y = float(x), float(y)
    if abs(x - y) > 1e-9 * max(1.0, abs(x), abs(y)):
        sys.exit(1)
PY
}
# A report's PDF (by its text) and its text sheet on both sides.
# The diagram page's labels are placed by their measured widths, which each
# platform's font engine gives a little differently: where the PDF's laid-out
# text differs, its words (in reading order, without the layout) must agree.
same_report() { # label, output name, report options...
  label=$1; r=$2; shift 2
  for ext in pdf txt; do
    "$L/src/app/honegumi" report "$f" -o "$OUT/$r.linux.$ext" "$@" </dev/null >/dev/null 2>&1 || true
    "$RUN" "$EXE" report "$f" -o "$OUT/$r.wine.$ext" "$@" </dev/null >/dev/null 2>&1 || true
  done
  for side in linux wine; do
    if [ -s "$OUT/$r.$side.pdf" ]; then
      pdftotext -layout "$OUT/$r.$side.pdf" "$OUT/$r.$side.pdf.txt"
      pdftotext "$OUT/$r.$side.pdf" - | tr -s ' \n' '\n\n' | sort > "$OUT/$r.$side.pdf.words"
    else : > "$OUT/$r.$side.pdf.txt"; : > "$OUT/$r.$side.pdf.words"; fi
  done
  pages=$(pdfinfo "$OUT/$r.wine.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
  if [ -s "$OUT/$r.linux.pdf.txt" ] && cmp -s "$OUT/$r.linux.pdf.txt" "$OUT/$r.wine.pdf.txt"; then
    echo "same: $label PDF text ($pages pages)"
  elif [ -s "$OUT/$r.linux.pdf.words" ] && cmp -s "$OUT/$r.linux.pdf.words" "$OUT/$r.wine.pdf.words" &&
       [ "$(pdfinfo "$OUT/$r.linux.pdf" | sed -n 's/^Pages: *//p')" = "$pages" ]; then
    echo "same words: $label PDF ($pages pages; $(diff "$OUT/$r.linux.pdf.txt" "$OUT/$r.wine.pdf.txt" | grep -c '^<') laid-out lines differ)"
  else echo "DIFFERENT: $label PDF text"; diff "$OUT/$r.linux.pdf.txt" "$OUT/$r.wine.pdf.txt" | head -20; failed=1; fi
  if [ -s "$OUT/$r.linux.txt" ] && cmp -s "$OUT/$r.linux.txt" "$OUT/$r.wine.txt"; then echo "same: $label text"
  else echo "DIFFERENT: $label text"; diff "$OUT/$r.linux.txt" "$OUT/$r.wine.txt" | head -20; failed=1; fi
}
for f in examples/*; do
  n=$(basename "$f")
  same_output "calc $n" "$n.plain" calc "$f"
  same_output "calc --json $n" "$n.json" calc "$f" --json
  same_output "check $n" "$n.check" check "$f"
  same_output "check --json $n" "$n.check.json" check "$f" --json
  same_output "combos $n" "$n.combos" combos "$f"
  same_output "combos --tsv $n" "$n.combos.tsv" combos "$f" --tsv
  same_report "report $n" "$n"
  same_report "report --diagrams $n" "$n.diagrams" --diagrams
  # The diagrams as a picture: the same size, and the pixels compared (the
  # text is drawn by each platform's own font engine).
  "$L/src/app/honegumi" diagram "$f" -o "$OUT/$n.diagram.linux.png" >/dev/null 2>&1 || true
  "$RUN" "$EXE" diagram "$f" -o "$OUT/$n.diagram.wine.png" >/dev/null 2>&1 || true
  if [ -s "$OUT/$n.diagram.linux.png" ] && [ -s "$OUT/$n.diagram.wine.png" ]; then
    d=$(compare -metric AE "$OUT/$n.diagram.linux.png" "$OUT/$n.diagram.wine.png" null: 2>&1 || true)
    echo "diagram -o png $n: $(identify -format %wx%h "$OUT/$n.diagram.wine.png") (linux $(identify -format %wx%h "$OUT/$n.diagram.linux.png")), $d pixels differ"
    [ "$(identify -format %wx%h "$OUT/$n.diagram.linux.png")" = "$(identify -format %wx%h "$OUT/$n.diagram.wine.png")" ] || failed=1
  else echo "DIFFERENT: diagram -o png $n (no picture)"; failed=1; fi
done
# SVG: the program's own writer, byte for byte the same as on Linux.
"$L/src/app/honegumi" diagram examples/gable.yrm -o "$OUT/gable.diagram.linux.svg" >/dev/null 2>&1 || true
svg_said=$("$RUN" "$EXE" diagram examples/gable.yrm -o "$OUT/gable.diagram.wine.svg" 2>&1 && echo "exit 0" ||
  echo "exit $?")
if grep -q "<svg" "$OUT/gable.diagram.wine.svg" 2>/dev/null &&
   cmp -s "$OUT/gable.diagram.linux.svg" "$OUT/gable.diagram.wine.svg"; then echo "diagram -o svg: written, the same as on Linux"
else echo "diagram -o svg FAILED: $svg_said"; failed=1; fi
# A Japanese file name, in and out.
cp examples/portal.mrm "$OUT/門形.mrm"
"$RUN" "$EXE" calc "$OUT/門形.mrm" > "$OUT/jp.wine" 2>&1 && echo "exit 0" >> "$OUT/jp.wine" ||
  echo "exit $?" >> "$OUT/jp.wine"
"$RUN" "$EXE" report "$OUT/門形.mrm" -o "$OUT/計算書.txt" </dev/null >/dev/null 2>&1 || true
if cmp -s "$OUT/portal.mrm.plain.linux" "$OUT/jp.wine" && cmp -s "$OUT/portal.mrm.linux.txt" "$OUT/計算書.txt"; then
  echo "same: calc and report with Japanese file names"
else echo "DIFFERENT: calc or report with Japanese file names"; failed=1; fi

# The window as Wine shows it, every tab after a calculation, then the
# diagram and combination windows: drawn by the windows platform on Xvfb
# (native style, DirectWrite), and taken from the screen into screen/.
rm -rf "$B/screenshots"
# Wine keeps the display a prefix started with: the prefix's programs that
# ran without one (the comparisons above) must have ended first.
WINEPREFIX="$B/win/wineprefix" /usr/lib/wine/wineserver -w
if xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=windows "$RUN" "$B/win/tools/screenshots.exe" \
     "$ROOT/examples" "Z:$B/screenshots" >/dev/null 2>&1 &&
   [ "$(identify -format %k "$B/screenshots/diagrams.png")" -gt 1 ] &&
   [ "$(identify -format %k "$B/screenshots/combinations.png")" -gt 1 ]; then
  echo "screenshots: $B/screenshots"
else
  echo "screenshots under Xvfb FAILED"; failed=1
fi
# A screen taller than the diagram window with its frame: Wine shows a
# window taller than the screen as nothing.
WINEPREFIX="$B/win/wineprefix" /usr/lib/wine/wineserver -w
xvfb-run -a -s "-screen 0 1280x1024x24" "$RUN" "$B/win/tools/screenshots.exe" "$ROOT/examples" \
  "Z:$B/screenshots/screen" --screen >/dev/null 2>&1 || true
shots=0
for p in "$B/screenshots/screen"/*.png; do
  [ -f "$p" ] || continue
  shots=$((shots + 1))
  if [ "$(identify -format %k "$p")" -le 1 ]; then echo "FAILED: from the screen: $(basename "$p") is blank"; failed=1; fi
done
[ "$shots" -gt 0 ] || { echo "FAILED: no picture taken from the screen"; failed=1; }

# The packages as users get them: the zip, made twice in two build folders
# (the same tree gives the same bytes), its licences, and the installer;
# then, under Wine, file names beyond the ANSI code page, Japanese on a
# console, and the installer (install, open a sample by its type,
# uninstall, nothing left), with the installer's pages and the windows
# taken from the screen into screenshots/.
ZIP=$(BUILD_DIR="$B/package" JOBS="$JOBS" ./scripts/windows-zip.sh | tail -n 1)
ZIP_AGAIN=$(BUILD_DIR="$B/package-again" JOBS="$JOBS" ./scripts/windows-zip.sh | tail -n 1)
if cmp -s "$ZIP" "$ZIP_AGAIN"; then echo "zip: the same bytes from two builds ($(sha256sum "$ZIP" | cut -c1-16))"
else echo "FAILED: the zip differs between two builds"; failed=1; fi
sh tests/windows/zip_licences_test.sh "$ZIP" || failed=1
SETUP=$(BUILD_DIR="$B/package" ZIP="$ZIP" ./scripts/windows-installer.sh | tail -n 1)
WINE=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
export WINE
SCREENSHOTS="$B/screenshots/unicode" sh tests/windows/unicode_paths_test.sh "$ZIP" "$B/unicode" || failed=1
APP=$(ls -d "$B/unicode/ユーザー データ/骨組 早見 テスト 🏗"/honegumi-*-win64)
WINEPREFIX="$B/unicode/prefix" WINEDEBUG=-all python3 tests/windows/console_test.py "$WINE" "$APP/honegumi.exe" \
  "$APP/examples" || failed=1
SCREENSHOTS="$B/screenshots/installer" sh tests/windows/installer_test.sh "$SETUP" "$B/installer" || failed=1
# Each of those Wine prefixes takes about 700 MB: they go when all passed.
[ "$failed" = 0 ] && rm -rf "$B/unicode" "$B/installer"
exit $failed
