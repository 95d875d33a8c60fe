#!/bin/sh
# Redraws every picture of the documentation with the program's own drawing
# code, offscreen: the sketches of the help page (help/images) and the
# window on every tab for the README (docs/screenshots).
# BUILD_DIR chooses the build folder (default build), JOBS the number of
# parallel compile jobs (default: the processors).
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
B=${BUILD_DIR:-build}
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=Release
cmake --build "$B" -j"${JOBS:-$(nproc)}" --target help_images screenshots
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
find help/images -name '*.png' ! -name 'honegumi-48.png' -delete 2>/dev/null || true
"$B"/tools/help_images help/images
cp packaging/icons/honegumi-48.png help/images/honegumi-48.png
rm -f docs/screenshots/*.png
"$B"/tools/screenshots examples docs/screenshots
