#!/bin/sh
# Builds the browser version: the engine as a WebAssembly module
# (emscripten, into WEB_BUILD_DIR, default build-web), then, where the page's
# sources are there (web/build.mjs), the page as one file,
# WEB_BUILD_DIR/site/honegumi.html, with its script and the module inlined:
# it works opened from a folder (file://) or from any web server.
#   ./scripts/web.sh          build
#   ./scripts/web.sh --test   build, then run the module's tests in node
#                             against the desktop program and the native
#                             glue's test program of the desktop build
#                             (BUILD_DIR, default build: its
#                             src/app/honegumi and tests/web/web_api_test,
#                             which ./scripts/test.sh builds first), and the
#                             page's tests in Chromium, the report's print
#                             view against the desktop's PDF
#   ./scripts/web.sh --bench  build, then measure the page's size, first
#                             paint and 計算 in headless Chromium
# JOBS the number of parallel compile jobs (default: the processors).
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
W=${WEB_BUILD_DIR:-build-web}
JOBS=${JOBS:-$(nproc)}
# Debian's emscripten runs on node with Debian's acorn.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$W" -DCMAKE_BUILD_TYPE=Release \
  -DHONEGUMI_SOFT_X87=ON -DHONEGUMI_GUI=OFF -DHONEGUMI_TESTS=OFF -DHONEGUMI_WEB=ON
cmake --build "$W" -j"$JOBS"
MODULE=$W/src/web/honegumi_web.js
echo "module: $MODULE ($(wc -c < "$MODULE") bytes)"
if [ -f web/build.mjs ]; then
  (cd web && npm ci --no-audit --no-fund)
  HONEGUMI_MODULE="$PWD/$MODULE" node web/build.mjs --module "$MODULE" --out "$W/site/honegumi.html"
  echo "page: $W/site/honegumi.html ($(wc -c < "$W/site/honegumi.html") bytes)"
fi
if [ "$1" = --bench ]; then
  node bench/web_module.mjs "$MODULE"
  node web/bench/bench.mjs "$W/site/honegumi.html"
  exit 0
fi
[ "$1" = --test ] || exit 0
B=${BUILD_DIR:-build}
HONEGUMI=${HONEGUMI:-$B/src/app/honegumi}
node tests/web/module_test.mjs --module "$MODULE" --honegumi "$HONEGUMI" --examples examples \
  --native "$B/tests/web/web_api_test"
if [ -f web/tests/run.mjs ]; then
  HONEGUMI_MODULE="$PWD/$MODULE" HONEGUMI="$PWD/$HONEGUMI" node web/tests/run.mjs --site "$W/site/honegumi.html" \
    --honegumi "$HONEGUMI" --module "$MODULE"
fi
# The report's print view printed to PDF by Chromium against the desktop's PDF.
if [ -f web/tests/print_test.mjs ]; then
  node web/tests/print_test.mjs --site "$W/site/honegumi.html" --honegumi "$HONEGUMI" --examples examples
fi
