#!/bin/sh
# Cross-builds Qt 6.4.2 for 64-bit Windows (Core, Gui, Widgets,
# PrintSupport, Test, the windows/offscreen platform plugins) from Debian's
# source package qt6-base with Debian's patch series applied, with Debian's
# MinGW-w64 compiler and Debian's Qt 6.4.2 host tools, into a prefix outside
# the repository. A prefix that holds this Qt already is reused as it is.
# Where the Qt came from (the source package and its version, the patches,
# the configure options) is written to PREFIX/share/honegumi/qt-source.txt,
# which the Windows packages carry beside Qt's licences. Prints the prefix
# last. (The program writes SVG with its own writer: it needs no Qt Svg.)
#
#   QT_MINGW_PREFIX  the prefix (default ~/.cache/honegumi/qt-mingw)
#   QT_MINGW_WORK    downloads and build folders (default ~/.cache/honegumi/qt-mingw-build)
#   JOBS             parallel compile jobs (default: the processors; the
#                    older name QT_MINGW_JOBS is still read)
set -e
cd "$(dirname "$0")/.."
ROOT=$(pwd)
PREFIX=${QT_MINGW_PREFIX:-$HOME/.cache/honegumi/qt-mingw}
WORK=${QT_MINGW_WORK:-$HOME/.cache/honegumi/qt-mingw-build}
JOBS=${JOBS:-${QT_MINGW_JOBS:-$(nproc)}}
QT_VERSION=6.4.2
# The stamp names the source the prefix was built from; a prefix from an
# earlier version of this script (the original tarball without Debian's
# patches) is built again.
STAMP="$PREFIX/honegumi-qt-complete"
PATCHED_MARK="debian patch series applied"
SOURCE_NOTE="$PREFIX/share/honegumi/qt-source.txt"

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
if [ -f "$STAMP" ] && grep -q "$PATCHED_MARK" "$STAMP" 2>/dev/null && [ -f "$SOURCE_NOTE" ]; then
  copy_translations
  echo "$PREFIX"
  exit 0
fi
if [ -d "$PREFIX" ]; then
  echo "qt-mingw.sh: $PREFIX holds a Qt built without Debian's patches; building it again" >&2
  rm -rf "$PREFIX" "$WORK/qtbase" "$WORK/qtbase-build"
fi

# Build tools: the cross compiler, the host Qt (moc, rcc, uic and their CMake
# packages) and the tools to unpack and build.
./scripts/deps.sh windows

# The source package (its .dsc, the original tarball and Debian's
# debian.tar.xz with the patch series), through a private apt configuration
# that adds only a deb-src entry for bookworm main; the system's apt lists
# stay untouched.
mkdir -p "$WORK/apt/lists/partial" "$WORK/apt/cache/archives/partial" "$WORK/apt/parts" "$WORK/src"
cat > "$WORK/apt/sources.list" <<SRC
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
SRC
APT_OPTS="-o Dir::Etc::SourceList=$WORK/apt/sources.list -o Dir::Etc::SourceParts=$WORK/apt/parts \
 -o Dir::State::Lists=$WORK/apt/lists -o Dir::Cache=$WORK/apt/cache -o Debug::NoLocking=1"
if ! ls "$WORK/src"/qt6-base_${QT_VERSION}*.debian.tar.xz >/dev/null 2>&1; then
  [ -f "$WORK/apt/updated" ] || { apt-get $APT_OPTS update; touch "$WORK/apt/updated"; }
  (cd "$WORK/src" && apt-get $APT_OPTS source --download-only qt6-base)
fi
DSC=$(ls "$WORK/src"/qt6-base_${QT_VERSION}*.dsc | head -n 1)
DEBIAN_VERSION=$(sed -n 's/^Version: *//p' "$DSC")

# The original tarball, then Debian's patches in the order of their series
# (security fixes such as cve-2023-32763 in qfixed_p.h among them). A patch
# that does not apply stops the build.
if [ ! -f "$WORK/qtbase/.honegumi-patched" ]; then
  rm -rf "$WORK/qtbase" "$WORK/qtbase.tmp" "$WORK/qtbase-build"
  mkdir -p "$WORK/qtbase.tmp"
  tar -xf "$(ls "$WORK/src"/qt6-base_${QT_VERSION}*.orig.tar.xz | head -n 1)" -C "$WORK/qtbase.tmp" --strip-components=1
  tar -xf "$(ls "$WORK/src"/qt6-base_${QT_VERSION}*.debian.tar.xz | head -n 1)" -C "$WORK/qtbase.tmp"
  : > "$WORK/qtbase.tmp/.honegumi-patches"
  sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$WORK/qtbase.tmp/debian/patches/series" | while read -r patch opts; do
    echo "qt-mingw.sh: applying debian/patches/$patch"
    patch -d "$WORK/qtbase.tmp" --batch --forward ${opts:--p1} < "$WORK/qtbase.tmp/debian/patches/$patch"
    echo "$patch" >> "$WORK/qtbase.tmp/.honegumi-patches"
  done
  touch "$WORK/qtbase.tmp/.honegumi-patched"
  mv "$WORK/qtbase.tmp" "$WORK/qtbase"
fi

# The one part of qtbase 6.4.2 that does not cross-build from the source
# package (tablet events, for want of wintab.h) is turned off below.

# The toolchain file goes into the prefix: Qt's qt.toolchain.cmake refers to
# it by its absolute path, and the prefix must not depend on this checkout.
mkdir -p "$PREFIX/share/honegumi"
cp "$ROOT/cmake/mingw-w64-shared.cmake" "$PREFIX/share/honegumi/mingw-w64.cmake"
TOOLCHAIN="$PREFIX/share/honegumi/mingw-w64.cmake"

# qtbase. No SQL, network, D-Bus or OpenGL; no tablet events, because the
# source package has no wintab.h. Qt's bundled zlib, libpng, libjpeg,
# FreeType, HarfBuzz, PCRE2 and double-conversion are used.
QT_OPTIONS="-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
 -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
 -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
 -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_tabletevent=OFF
 -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
 -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
 -DFEATURE_system_doubleconversion=OFF"
# shellcheck disable=SC2086
cmake -G Ninja -S "$WORK/qtbase" -B "$WORK/qtbase-build" \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" $QT_OPTIONS
cmake --build "$WORK/qtbase-build" -j"$JOBS"
cmake --install "$WORK/qtbase-build"

# Where this Qt came from, for the packages' licence folder: the LGPL asks
# that its users can build it again from the same source.
{
  echo "Qt $QT_VERSION for Windows (x86_64, MinGW-w64), as shipped with 骨組早見ＱＸ"
  echo
  echo "Source: the Debian source package qt6-base, version $DEBIAN_VERSION"
  echo "(Debian 12 \"bookworm\", section main): $(basename "$DSC"),"
  for f in "$WORK/src"/qt6-base_${QT_VERSION}*.orig.tar.xz "$WORK/src"/qt6-base_${QT_VERSION}*.debian.tar.xz; do
    echo "  $(basename "$f")  sha256 $(sha256sum "$f" | cut -d' ' -f1)"
  done
  echo "with every patch of debian/patches/series applied in its order:"
  sed 's/^/  /' "$WORK/qtbase/.honegumi-patches"
  echo
  echo "Compiler: Debian's MinGW-w64 GCC $(x86_64-w64-mingw32-g++-posix -dumpversion) (posix threads),"
  echo "host tools from Debian's qt6-base-dev-tools $(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null)."
  echo
  echo "Configured with (cmake -G Ninja, toolchain: mingw-w64.cmake of the program's"
  echo "source, -DQT_HOST_PATH=/usr):"
  echo "$QT_OPTIONS" | sed 's/^ */  /'
  echo
  echo "To build it again: in the program's source, scripts/qt-mingw.sh fetches"
  echo "this source package (apt-get source qt6-base on Debian 12), applies the"
  echo "patch series and builds Qt with these options; scripts/windows-zip.sh"
  echo "then builds the program against it. The source of this Qt is available"
  echo "from Debian's archive (and its snapshot archive) under the name and"
  echo "version above; it is also provided on request by the program's authors."
} > "$SOURCE_NOTE"
echo "$PATCHED_MARK: qt6-base $DEBIAN_VERSION" > "$STAMP"

copy_translations
echo "$PREFIX"
