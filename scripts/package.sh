#!/bin/sh
# Builds the Debian package honegumi_<version>-<revision>_<arch>.deb and its
# debugging symbols honegumi-dbgsym_<version>-<revision>_<arch>.ddeb for the
# prefix /usr in BUILD_DIR (default build-deb) and prints the package's name.
# JOBS sets the number of parallel compile jobs (default: the processors).
# It holds the program /usr/bin/honegumi and its GUI library
# /usr/lib/honegumi/libhonegumi_gui.so (the window, the report and the
# diagrams, loaded only by the commands that need them).
# Install it with `sudo apt install ./<file>.deb`, remove it with
# `sudo apt remove honegumi`; `gdb` finds the symbols of the installed
# program once the .ddeb is installed too (`sudo apt install ./<file>.ddeb`).
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
B=${BUILD_DIR:-build-deb}
# Debian's hardening and -g for the debugging symbols (neither changes the
# arithmetic).
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DHONEGUMI_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-g -fstack-protector-strong -D_FORTIFY_SOURCE=2" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now" \
  -DCMAKE_SHARED_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now" \
  -DCMAKE_MODULE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now"
cmake --build "$B" -j"${JOBS:-$(nproc)}" --target honegumi honegumi_gui
# A package left from an earlier version is not this one: cpack writes the
# new one beside it, so the old ones go first.
rm -f "$B"/honegumi_*.deb "$B"/honegumi-dbgsym_*.ddeb
(cd "$B" && cpack -G DEB)
DEB=$(ls "$B"/honegumi_*.deb)

# The debugging symbols: every ELF file of an unstripped install, split off
# by its build ID, which the stripped copy in the package keeps.
D="$B/dbgsym"
rm -rf "$D"
cmake --install "$B" --prefix "$D/unstripped" >/dev/null
mkdir -p "$D/root/DEBIAN" "$D/root/usr/share/doc"
ids=""
for f in $(find "$D/unstripped" -type f); do
  id=$(LC_ALL=C readelf -n "$f" 2>/dev/null | sed -n 's/^ *Build ID: *\([0-9a-f]*\)$/\1/p')
  [ -n "$id" ] || continue
  dir="$D/root/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)"
  mkdir -p "$dir"
  objcopy --only-keep-debug --compress-debug-sections "$f" "$dir/$(echo "$id" | cut -c3-).debug"
  chmod 644 "$dir/$(echo "$id" | cut -c3-).debug"
  ids="$ids $id"
done
ln -s honegumi "$D/root/usr/share/doc/honegumi-dbgsym"
VERSION=$(dpkg-deb -f "$DEB" Version)
ARCH=$(dpkg-deb -f "$DEB" Architecture)
cat > "$D/root/DEBIAN/control" <<CONTROL
Package: honegumi-dbgsym
Source: honegumi
Version: $VERSION
Auto-Built-Package: debug-symbols
Architecture: $ARCH
Maintainer: $(dpkg-deb -f "$DEB" Maintainer)
Installed-Size: $(du -sk "$D/root/usr" | cut -f1)
Depends: honegumi (= $VERSION)
Section: debug
Priority: optional
Description: debug symbols for honegumi
Build-Ids:$ids
CONTROL
(cd "$D/root" && find usr -type f -exec md5sum {} + | sort -k2 > DEBIAN/md5sums)
dpkg-deb --root-owner-group -Zxz --build "$D/root" "$B/honegumi-dbgsym_${VERSION}_${ARCH}.ddeb" >/dev/null
echo "$DEB"
