#!/bin/sh
# Builds everything and runs every test, headless: the GCC build, then the
# same with Clang, both with every warning an error, then the engine with the
# software extended type (GCC, without Qt), whose outputs a test compares
# byte for byte with those of the first build's program.
# BUILD_DIR chooses the build folder (default build; the Clang build goes
# beside it with "-clang" added, the software one with "-soft"), JOBS the
# number of parallel compile and test jobs (default: the processors).
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
B=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=Release -DHONEGUMI_WERROR=ON
cmake --build "$B" -j"$JOBS"
ctest --test-dir "$B" --output-on-failure -j"$JOBS"
CXX=clang++ cmake -S . -B "$B-clang" -DCMAKE_BUILD_TYPE=Release -DHONEGUMI_WERROR=ON
cmake --build "$B-clang" -j"$JOBS"
ctest --test-dir "$B-clang" --output-on-failure -j"$JOBS"
case $B in /*) REFERENCE=$B ;; *) REFERENCE=$PWD/$B ;; esac
cmake -S . -B "$B-soft" -DCMAKE_BUILD_TYPE=Release -DHONEGUMI_WERROR=ON -DHONEGUMI_SOFT_X87=ON -DHONEGUMI_GUI=OFF \
  -DHONEGUMI_REFERENCE_BINARY="$REFERENCE/src/app/honegumi"
cmake --build "$B-soft" -j"$JOBS"
ctest --test-dir "$B-soft" --output-on-failure -j"$JOBS"
# The browser version: the module built with emscripten and tested in node
# against the GCC build's program, then the page in Chromium.
BUILD_DIR="$B" JOBS="$JOBS" ./scripts/web.sh --test
