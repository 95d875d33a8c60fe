#!/bin/sh
# Makes the Windows installer honegumi-VERSION-win64-setup.exe from the
# contents of the Windows zip (scripts/windows-zip.sh makes the zip first
# when ZIP is not given), with Debian's NSIS (makensis). The installer
# installs for the current user without administrator rights
# (packaging/windows/honegumi.nsi says what it installs). Prints the
# installer's name.
#
#   ZIP        the zip to make the installer from (default: made now)
#   BUILD_DIR  build folder (default build-win64)
set -e
cd "$(dirname "$0")/.."
ROOT=$(pwd)
./scripts/deps.sh windows
B=${BUILD_DIR:-build-win64}
mkdir -p "$B"
B=$(cd "$B" && pwd)
ZIP=${ZIP:-$(./scripts/windows-zip.sh | tail -n 1)}
NAME=$(basename "$ZIP" .zip)
VERSION=$(echo "$NAME" | sed -n 's/^honegumi-\(.*\)-win64$/\1/p')
[ -n "$VERSION" ] || { echo "windows-installer.sh: $ZIP is not a honegumi-VERSION-win64.zip" >&2; exit 2; }
W="$B/installer"
rm -rf "$W"
mkdir -p "$W"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$ZIP" "$W"
STAGE="$W/$NAME"

# The files one by one: installed in their folders, and removed again by
# the uninstaller, the folders after their contents (deepest first).
python3 - "$STAGE" "$W" <<'PY'
import os, sys
stage, out = sys.argv[1], sys.argv[2]
def win(rel):
    return rel.replace("/", "\\")
folders = set()
install = []
uninstall = []
for folder, dirs, files in os.walk(stage):
    dirs.sort()
    rel = os.path.relpath(folder, stage)
    rel = "" if rel == "." else rel
    if files:
        target = "$INSTDIR" + ("\\" + win(rel) if rel else "")
        install.append('  SetOutPath "%s"' % target)
        for f in sorted(files):
            install.append('  File "%s"' % os.path.join(folder, f))
            uninstall.append('  Delete "$INSTDIR\\%s"' % win(os.path.join(rel, f)))
    if rel:
        folders.add(rel)
for rel in sorted(folders, key=lambda r: (-r.count(os.sep), r)):
    uninstall.append('  RMDir "$INSTDIR\\%s"' % win(rel))
with open(os.path.join(out, "install-files.nsh"), "w", encoding="utf-8") as f:
    f.write("\n".join(install) + "\n")
with open(os.path.join(out, "uninstall-files.nsh"), "w", encoding="utf-8") as f:
    f.write("\n".join(uninstall) + "\n")
PY

OUT="$B/$NAME-setup.exe"
# makensis writes the build time into the installer: the commit's time
# instead, so that the same tree gives the same installer.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 315532800)} \
makensis -V2 -INPUTCHARSET UTF8 -NOCD "-X!addincludedir $W" \
  "-DVERSION=$VERSION" "-DSTAGE=$STAGE" "-DICON=$ROOT/packaging/windows/honegumi.ico" "-DOUTFILE=$OUT" \
  packaging/windows/honegumi.nsi >&2
echo "$OUT"
