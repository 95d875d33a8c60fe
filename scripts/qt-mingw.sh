#!/bin/sh
# Cross-builds Qt 6.4.2 for 64-bit Windows (Core, Gui, Widgets,
# PrintSupport, Test and the windows/offscreen platform plugins) from
# Debian's source package qt6-base, with Debian's MinGW-w64 compiler and
# Debian's Qt 6.4.2 host tools, into a prefix outside the repository. A
# prefix that holds Qt already is reused as it is. Prints the prefix last.
# (The program writes SVG with its own writer: it needs no Qt Svg.)
#
#   QT_MINGW_PREFIX  the prefix (default ~/.cache/honegumi/qt-mingw)
#   QT_MINGW_WORK    downloads and build folders (default ~/.cache/honegumi/qt-mingw-build)
#   QT_MINGW_JOBS    parallel compile jobs (default 6)
set -e
cd "$(dirname "$0")/.."
ROOT=$(pwd)
PREFIX=${QT_MINGW_PREFIX:-$HOME/.cache/honegumi/qt-mingw}
WORK=${QT_MINGW_WORK:-$HOME/.cache/honegumi/qt-mingw-build}
JOBS=${QT_MINGW_JOBS:-6}
QT_VERSION=6.4.2
STAMP="$PREFIX/honegumi-qt-complete"

# Qt's Japanese texts are data, the same on every platform: Debian's
# qt6-translations-l10n serves the Windows Qt too (its translations folder).
copy_translations() {
  [ -d "$PREFIX" ] || return 0
  mkdir -p "$PREFIX/translations"
  for qm in qt_ja.qm qtbase_ja.qm; do
    [ -f "/usr/share/qt6/translations/$qm" ] && cp -p "/usr/share/qt6/translations/$qm" "$PREFIX/translations/"
  done
  return 0
}
if [ -f "$STAMP" ]; then
  copy_translations
  echo "$PREFIX"
  exit 0
fi

# Build tools: the cross compiler, the host Qt (moc, rcc, uic and their CMake
# packages) and the tools to unpack and build.
./scripts/deps.sh windows

# The source packages, through a private apt configuration that adds only a
# deb-src entry for bookworm main; the system's apt lists stay untouched.
mkdir -p "$WORK/apt/lists/partial" "$WORK/apt/cache/archives/partial" "$WORK/apt/parts" "$WORK/src"
cat > "$WORK/apt/sources.list" <<SRC
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
SRC
APT_OPTS="-o Dir::Etc::SourceList=$WORK/apt/sources.list -o Dir::Etc::SourceParts=$WORK/apt/parts \
 -o Dir::State::Lists=$WORK/apt/lists -o Dir::Cache=$WORK/apt/cache -o Debug::NoLocking=1"
fetch() { # package, orig tarball pattern
  if ! ls "$WORK/src"/$2 >/dev/null 2>&1; then
    [ -f "$WORK/apt/updated" ] || { apt-get $APT_OPTS update; touch "$WORK/apt/updated"; }
    (cd "$WORK/src" && apt-get $APT_OPTS source --download-only "$1")
  fi
}
[ -f "$STAMP" ] || fetch qt6-base "qt6-base_${QT_VERSION}*.orig.tar.xz"

unpack() { # orig tarball pattern, folder
  ls "$WORK/src"/$1 >/dev/null 2>&1 || return 0
  if [ ! -d "$WORK/$2" ]; then
    rm -rf "$WORK/$2.tmp"
    mkdir -p "$WORK/$2.tmp"
    tar -xf "$(ls "$WORK/src"/$1 | head -n 1)" -C "$WORK/$2.tmp" --strip-components=1
    mv "$WORK/$2.tmp" "$WORK/$2"
  fi
}
[ -f "$STAMP" ] || unpack "qt6-base_${QT_VERSION}*.orig.tar.xz" qtbase

# No patch is needed: the one part of qtbase 6.4.2 that does not cross-build
# from the source package (tablet events, for want of wintab.h) is turned off
# below.

# The toolchain file goes into the prefix: Qt's qt.toolchain.cmake refers to
# it by its absolute path, and the prefix must not depend on this checkout.
mkdir -p "$PREFIX/share/honegumi"
[ -f "$STAMP" ] || cp "$ROOT/cmake/mingw-w64-shared.cmake" "$PREFIX/share/honegumi/mingw-w64.cmake"
TOOLCHAIN="$PREFIX/share/honegumi/mingw-w64.cmake"

# qtbase. No SQL, network, D-Bus or OpenGL; no tablet events, because the
# source package has no wintab.h. Qt's bundled zlib, libpng, libjpeg,
# FreeType, HarfBuzz, PCRE2 and double-conversion are used.
if [ ! -f "$STAMP" ]; then
  cmake -G Ninja -S "$WORK/qtbase" -B "$WORK/qtbase-build" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_tabletevent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF
  cmake --build "$WORK/qtbase-build" -j"$JOBS"
  cmake --install "$WORK/qtbase-build"
  touch "$STAMP"
fi

copy_translations
echo "$PREFIX"
