#!/bin/sh
# Builds the program and starts it; arguments go to the program.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target honegumi
exec ./build/src/app/honegumi "$@"
