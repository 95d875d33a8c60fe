#!/bin/sh
# Cross-builds the calculation engine, the project files and their tests
# (core_tests) and the command-line program honegumi.exe (calc, --help,
# --version; the window and the report are the GUI library
# libhonegumi_gui.dll, which a Windows build with Qt puts beside the
# executable) for 64-bit Windows with MinGW-w64, with GoogleTest built from
# Debian's source package, and runs core_tests.exe and a calculation of each
# sample under Wine.
# BUILD_DIR chooses the build folder (default build-mingw).
set -e
cd "$(dirname "$0")/.."
PKGS="mingw-w64 wine wine64 googletest cmake"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

B=${BUILD_DIR:-build-mingw}
ROOT=$(pwd)
TOOLCHAIN="$ROOT/cmake/mingw-w64.cmake"
mkdir -p "$B"
B=$(cd "$B" && pwd)

# GoogleTest for Windows, from /usr/src/googletest.
cmake -S /usr/src/googletest -B "$B/googletest" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$B/prefix" -Dgtest_disable_pthreads=ON
cmake --build "$B/googletest" -j"$(nproc)"
cmake --install "$B/googletest"

# Wine keeps its settings in a prefix of its own, made on first use.
export WINEPREFIX="$B/wineprefix"
export WINEDEBUG=-all
wineboot --init >/dev/null 2>&1 || true

cmake -S . -B "$B/core" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DHONEGUMI_GUI=OFF -DHONEGUMI_MINGW_PREFIX="$B/prefix" -DCMAKE_PREFIX_PATH="$B/prefix"
cmake --build "$B/core" -j"$(nproc)" --target core_tests honegumi
wine "$B/core/tests/core_tests.exe"
wine "$B/core/src/app/honegumi.exe" --version
wine "$B/core/src/app/honegumi.exe" calc --jsonl examples/portal.mrm examples/gable.yrm examples/arch.arm \
  examples/irregular.irm examples/leanto.grm >"$B/calc.jsonl"
[ "$(wc -l <"$B/calc.jsonl")" -eq 5 ] && ! grep -q '"error": "' "$B/calc.jsonl"
echo "honegumi.exe calc: 5 samples computed"
