#!/bin/sh
# The licence files of the Windows zip: lists them, and fails when one that
# the zip's DLLs call for is missing or empty, or when README.txt does not
# name each of them. Run by scripts/cross-mingw.sh.
#
#   zip_licences_test.sh ZIP
set -e
python3 - "$1" <<'PY'
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
root = z.namelist()[0].split("/")[0]
files = {i.filename[len(root) + len("/licenses/"):]: i for i in z.infolist()
         if i.filename.startswith(root + "/licenses/") and not i.is_dir()}
print("licences in %s:" % sys.argv[1].split("/")[-1])
for name in sorted(files):
    print("  licenses/%-40s %7d bytes" % (name, files[name].file_size))
# What must be there, with a phrase each text holds.
need = {
    "honegumi-LICENSE.txt": "MIT License",
    "Qt-LGPL-3.0.txt": "GNU LESSER GENERAL PUBLIC LICENSE",
    "Qt-GPL-3.0.txt": "GNU GENERAL PUBLIC LICENSE",
    "Qt-source.txt": "qt6-base",
    "FreeType-FTL.txt": "FreeType",
    "HarfBuzz-COPYING.txt": "HarfBuzz",
    "libpng-LICENSE.txt": "PNG Reference Library",
    "zlib-LICENSE.txt": "Jean-loup Gailly",
    "PCRE2-LICENCE.txt": "PCRE2",
    "libjpeg-turbo-LICENSE.md": "libjpeg-turbo",
    "MinGW-w64-copyright.txt": "winpthreads",
    "GCC-Runtime-Library-Exception-3.1.txt": "GCC RUNTIME LIBRARY EXCEPTION",
    "GCC-GPL-3.0.txt": "GNU GENERAL PUBLIC LICENSE",
    "README.txt": "honegumi",
}
failed = False
readme = z.read(root + "/licenses/README.txt").decode("utf-8-sig") if "README.txt" in files else ""
for name, phrase in need.items():
    if name not in files:
        print("MISSING: licenses/" + name); failed = True; continue
    text = z.read(files[name]).decode("utf-8", "replace")
    if phrase not in text:
        print("WRONG TEXT: licenses/%s lacks %r" % (name, phrase)); failed = True
    if name != "README.txt" and name not in readme:
        print("NOT NAMED in README.txt: " + name); failed = True
source = z.read(root + "/licenses/Qt-source.txt").decode("utf-8") if "Qt-source.txt" in files else ""
for phrase in ("version 6.4.2+dfsg", "cve-2023-32763.diff", "-DFEATURE_system_zlib=OFF", "To build it again"):
    if phrase not in source:
        print("Qt-source.txt lacks %r" % phrase); failed = True
mingw = z.read(root + "/licenses/MinGW-w64-copyright.txt").decode("utf-8") if "MinGW-w64-copyright.txt" in files else ""
if "ZPL-2.1" not in mingw:
    print("MinGW-w64-copyright.txt lacks the ZPL-2.1"); failed = True
sys.exit(1 if failed else 0)
PY
