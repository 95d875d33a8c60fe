#!/bin/sh
# Makes the portable Windows package honegumi-VERSION-win64.zip: honegumi.exe
# built with MinGW-w64 against Qt for Windows (scripts/qt-mingw.sh builds it
# once into its prefix and reuses it), the DLLs and Qt plugins the program
# loads, the help page, the samples and お読みください.txt. Prints the zip's
# name.
#
#   BUILD_DIR        build folder (default build-win64)
#   QT_MINGW_PREFIX  Qt for Windows (default ~/.cache/honegumi/qt-mingw)
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh windows
export QT_MINGW_PREFIX="${QT_MINGW_PREFIX:-$HOME/.cache/honegumi/qt-mingw}"
PREFIX=$QT_MINGW_PREFIX
./scripts/qt-mingw.sh
B=${BUILD_DIR:-build-win64}
mkdir -p "$B"
B=$(cd "$B" && pwd)
# One time for everything the package holds, so that the same tree gives the
# same zip: the last commit's (or SOURCE_DATE_EPOCH). strip writes it into
# the executables' headers, the zip gives it to every entry.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 315532800)}
export SOURCE_DATE_EPOCH

cmake -G Ninja -S . -B "$B/app" -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DHONEGUMI_TESTS=OFF
cmake --build "$B/app" -j"${JOBS:-$(nproc)}" --target honegumi
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$B/app/CMakeCache.txt")
NAME="honegumi-$VERSION-win64"
STAGE="$B/$NAME"
rm -rf "$STAGE" "$B/$NAME.zip"
mkdir -p "$STAGE"

OBJDUMP=x86_64-w64-mingw32-objdump
# Where a DLL the program imports may come from: Qt, then MinGW's run-time.
# A DLL found in none of them belongs to Windows itself.
GCC_DLLS=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
DLL_DIRS="$PREFIX/bin $GCC_DLLS /usr/x86_64-w64-mingw32/lib"
find_dll() {
  for d in $DLL_DIRS; do
    f=$(find "$d" -maxdepth 1 -iname "$1" 2>/dev/null | head -n 1)
    [ -n "$f" ] && { echo "$f"; return 0; }
  done
  return 0
}
# Copies every DLL that FILE needs, and what those need in turn, beside the
# executable.
copy_imports() {
  for dll in $($OBJDUMP -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'); do
    [ -e "$STAGE/$dll" ] && continue
    src=$(find_dll "$dll")
    [ -n "$src" ] || continue
    cp "$src" "$STAGE/$dll"
    copy_imports "$STAGE/$dll"
  done
}

cp "$B/app/src/app/honegumi.exe" "$STAGE/"
x86_64-w64-mingw32-strip "$STAGE/honegumi.exe"
copy_imports "$STAGE/honegumi.exe"
# The project's own DLLs go beside the executable, also those it loads only
# when needed (they are not among its imports), with what they import.
for dll in $(find "$B/app" -name '*.dll' ! -path '*/CMakeFiles/*'); do
  cp "$dll" "$STAGE/"
  copy_imports "$STAGE/$(basename "$dll")"
done

# Qt's plugins: the windows platform, the native widget style and the image
# formats. offscreen serves `-platform offscreen` (no display, as in the
# tests). The diagrams' SVG is the program's own writer's: no Qt Svg.
for p in platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll \
         imageformats/qico.dll imageformats/qjpeg.dll imageformats/qgif.dll; do
  [ -f "$PREFIX/plugins/$p" ] || continue
  mkdir -p "$STAGE/$(dirname "$p")"
  cp "$PREFIX/plugins/$p" "$STAGE/$p"
  copy_imports "$STAGE/$p"
done

# Qt's own texts in Japanese (the file dialogs' and message boxes' buttons),
# from Debian's qt6-translations-l10n; the program looks for them in
# translations/ beside itself.
mkdir -p "$STAGE/translations"
for qm in qt_ja.qm qtbase_ja.qm; do
  [ -f "$PREFIX/translations/$qm" ] && cp "$PREFIX/translations/$qm" "$STAGE/translations/"
done

# Debian's MinGW run-time DLLs carry their debugging information (libstdc++
# alone 23 MB); the package does without.
find "$STAGE" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

mkdir -p "$STAGE/help/images" "$STAGE/examples"
cp help/*.htm help/*.css "$STAGE/help/"
cp help/images/*.png "$STAGE/help/images/"
cp examples/* "$STAGE/examples/"
# Notepad reads UTF-8 with a byte order mark and CR LF line ends.
{ printf '\357\273\277'; sed "s/@VERSION_SHORT@/${VERSION%.*}/; s/@VERSION@/$VERSION/; s/\$/\r/" packaging/windows/readme-ja.txt; } \
  > "$STAGE/お読みください.txt"

# The licences: the program's, Qt's with where this Qt came from, and those
# of what the DLLs contain (licenses/README.txt says which file is whose).
QT_SRC=${QT_MINGW_WORK:-$HOME/.cache/honegumi/qt-mingw-build}/qtbase
L="$STAGE/licenses"
mkdir -p "$L"
crlf() { { printf '\357\273\277'; sed "s/@VERSION@/$VERSION/; s/\$/\r/" "$1"; } > "$2"; }
crlf packaging/windows/licenses-readme.txt "$L/README.txt"
cp LICENSE "$L/honegumi-LICENSE.txt"
cp "$PREFIX/share/honegumi/qt-source.txt" "$L/Qt-source.txt"
cp "$QT_SRC/LICENSES/LGPL-3.0-only.txt" "$L/Qt-LGPL-3.0.txt"
cp "$QT_SRC/LICENSES/GPL-3.0-only.txt" "$L/Qt-GPL-3.0.txt"
T="$QT_SRC/src/3rdparty"
cp "$T/pcre2/LICENCE" "$L/PCRE2-LICENCE.txt"
cp "$T/zlib/LICENSE" "$L/zlib-LICENSE.txt"
cp "$T/double-conversion/LICENSE" "$L/double-conversion-LICENSE.txt"
cp "$T/freetype/docs/FTL.TXT" "$L/FreeType-FTL.txt"
cp "$T/harfbuzz-ng/COPYING" "$L/HarfBuzz-COPYING.txt"
cp "$T/libpng/LICENSE" "$L/libpng-LICENSE.txt"
cp "$T/md4c/LICENSE.md" "$L/md4c-LICENSE.md"
cp "$T/libjpeg/LICENSE" "$L/libjpeg-turbo-LICENSE.md"
cp "$T/libjpeg/src/README.ijg" "$L/libjpeg-turbo-README.ijg.txt"
# MinGW-w64 (its run-time start-up code under ZPL-2.1, winpthreads) and
# GCC's run-time libraries, from the Debian packages that built them.
cp /usr/share/doc/mingw-w64-common/copyright "$L/MinGW-w64-copyright.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$L/GCC-copyright.txt"
cp "$QT_SRC/LICENSES/GPL-3.0-only.txt" "$L/GCC-GPL-3.0.txt"
sed -n '/^GCC RUNTIME LIBRARY EXCEPTION/,/requirements of the license of GCC\./p' \
  /usr/share/doc/gcc-mingw-w64-base/copyright > "$L/GCC-Runtime-Library-Exception-3.1.txt"
grep -q "Eligible Compilation Process" "$L/GCC-Runtime-Library-Exception-3.1.txt"

# The same tree gives the same zip: the entries in the order of their names,
# each with that time and fixed attributes. Python's zipfile marks the
# Japanese file names as UTF-8, which Explorer reads.
(cd "$B" && python3 - "$NAME" "$SOURCE_DATE_EPOCH" <<'PY'
import os, sys, time, zipfile
name, epoch = sys.argv[1], int(sys.argv[2])
stamp = time.gmtime(max(epoch, 315532800))[:6]  # zip times start in 1980
paths = []
for folder, dirs, files in os.walk(name):
    paths += [os.path.join(folder, d) + "/" for d in dirs]
    paths += [os.path.join(folder, f) for f in files]
with zipfile.ZipFile(name + ".zip", "w") as z:
    for p in sorted(paths, key=lambda p: p.replace(os.sep, "/").encode("utf-8")):
        info = zipfile.ZipInfo(p.replace(os.sep, "/"), stamp)
        info.create_system = 3
        if p.endswith("/"):
            info.external_attr = (0o40755 << 16) | 0x10
            z.writestr(info, b"")
        else:
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(p, "rb") as f:
                z.writestr(info, f.read(), compresslevel=9)
PY
)
echo "$B/$NAME.zip"
