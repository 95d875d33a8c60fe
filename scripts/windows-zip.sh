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

cmake -G Ninja -S . -B "$B/app" -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DHONEGUMI_TESTS=OFF
cmake --build "$B/app" -j"${JOBS:-6}" --target honegumi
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

# Python's zipfile marks the Japanese file name as UTF-8, which Explorer reads.
(cd "$B" && python3 - "$NAME" <<'PY'
import os, sys, zipfile
name = sys.argv[1]
with zipfile.ZipFile(name + ".zip", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for folder, dirs, files in os.walk(name):
        dirs.sort()
        for f in sorted(files):
            z.write(os.path.join(folder, f))
PY
)
echo "$B/$NAME.zip"
