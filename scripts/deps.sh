#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# when any of them is missing. Uses sudo when not run as root.
set -e
PKGS="build-essential cmake libeigen3-dev qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev \
fonts-ipafont-gothic fonts-liberation2 fonts-wine poppler-utils"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
echo "installing:$missing"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
