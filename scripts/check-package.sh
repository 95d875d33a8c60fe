#!/bin/sh
# Builds the Debian package (scripts/package.sh) and checks it as Debian
# would: lintian on the package and its debugging symbols, with the
# information and pedantic tags shown, and appstreamcli on the metainfo it
# installs. Fails on any lintian error or warning; the one tag the package
# overrides is in packaging/debian/lintian-overrides, with the reason.
set -e
cd "$(dirname "$0")/.."
if ! command -v lintian >/dev/null || ! command -v appstreamcli >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends lintian appstream
fi
B=${BUILD_DIR:-build-deb}
DEB=$(BUILD_DIR="$B" ./scripts/package.sh | tail -n 1)
DDEB=$(ls "$B"/honegumi-dbgsym_*.ddeb)
echo "lintian $DEB $DDEB:"
lintian --fail-on error,warning --display-info --pedantic "$DEB" "$DDEB"
X=$(mktemp -d)
trap 'rm -rf "$X"' EXIT
dpkg-deb -x "$DEB" "$X"
appstreamcli validate --no-net "$X"/usr/share/metainfo/*.metainfo.xml
echo "package checks passed: $DEB"
