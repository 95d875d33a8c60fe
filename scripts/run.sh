#!/bin/sh
# Builds the program and starts it; arguments go to the program.
# BUILD_DIR chooses the build folder (default build), JOBS the number of
# parallel compile jobs (default: the processors).
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
B=${BUILD_DIR:-build}
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=Release
cmake --build "$B" -j"${JOBS:-$(nproc)}" --target honegumi
exec "$B"/src/app/honegumi "$@"
