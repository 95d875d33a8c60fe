#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# when any of them is missing. Uses sudo when not run as root.
# `deps.sh windows` adds what the Windows build needs (scripts/qt-mingw.sh,
# scripts/windows-zip.sh, scripts/windows-installer.sh,
# scripts/cross-mingw.sh): the MinGW-w64 compiler, the host Qt tools,
# GoogleTest's sources, Wine, Xvfb and NSIS.
# The browser version (scripts/web.sh) needs emscripten with node-acorn,
# Node.js with npm (Debian's, unless a node and an npm are there already) and
# Chromium for its tests.
set -e
PKGS="build-essential cmake libeigen3-dev qt6-base-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev \
fonts-ipafont-gothic fonts-liberation2 fonts-wine poppler-utils librsvg2-bin \
qt6-translations-l10n xvfb dbus at-spi2-core python3-gi gir1.2-atspi-2.0 \
cups printer-driver-cups-pdf man-db appstream desktop-file-utils clang clang-format \
emscripten node-acorn chromium"
command -v node >/dev/null 2>&1 || PKGS="$PKGS nodejs"
command -v npm >/dev/null 2>&1 || PKGS="$PKGS npm"
if [ "$1" = windows ]; then
  PKGS="$PKGS g++-mingw-w64-x86-64-posix qt6-base-dev-tools ninja-build googletest wine64 \
xz-utils python3 xvfb xauth imagemagick nsis xdotool"
fi
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
echo "installing:$missing"
$SUDO apt-get -o DPkg::Lock::Timeout=900 update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends $missing
