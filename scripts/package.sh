#!/bin/sh
# Builds the Debian package honegumi_<version>_<arch>.deb for the prefix
# /usr in BUILD_DIR (default build-deb) and prints its name. It holds the
# program /usr/bin/honegumi and its GUI library
# /usr/lib/honegumi/libhonegumi_gui.so (the window and the report, loaded
# only by the commands that need them).
# Install it with `sudo apt install ./<file>.deb`, remove it with
# `sudo apt remove honegumi`.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
B=${BUILD_DIR:-build-deb}
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DHONEGUMI_TESTS=OFF
cmake --build "$B" -j"$(nproc)" --target honegumi honegumi_gui
(cd "$B" && cpack -G DEB)
ls "$B"/honegumi_*.deb
