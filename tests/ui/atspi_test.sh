#!/bin/sh
# The window as assistive technologies see it: starts a private X server
# (Xvfb), a private session bus with the accessibility bus on it, the
# program, and reads the tree with atspi_names.py. Exits 77 (skipped) where
# any of these cannot start.
# Usage: atspi_test.sh HONEGUMI NAME...
set -u
prog=$1
shift
here=$(dirname "$0")
skip() { echo "SKIP: $*"; exit 77; }
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (xvfb)"
command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed (dbus)"
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$l" ] && launcher=$l && break
done
[ -n "$launcher" ] || skip "the accessibility bus launcher is not installed (at-spi2-core)"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  skip "the AT-SPI Python bindings are not installed (python3-gi, gir1.2-atspi-2.0)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HONEGUMI_ATSPI_WORK="$work"

# Inside the private session bus.
dbus-run-session -- sh -c '
  work=$HONEGUMI_ATSPI_WORK
  prog=$1; launcher=$2; here=$3; shift 3
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  i=0
  while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done
  if [ ! -s "$work/display" ]; then echo "SKIP: Xvfb did not start"; cat "$work/xvfb.log"; kill $xvfb 2>/dev/null; exit 77; fi
  export DISPLAY=":$(cat "$work/display")"
  "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
  launcherpid=$!
  i=0
  until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    sleep 0.1; i=$((i+1))
    if [ $i -ge 100 ]; then echo "SKIP: the accessibility bus did not start"; cat "$work/launcher.log"; kill $xvfb $launcherpid 2>/dev/null; exit 77; fi
  done
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$prog" >"$work/prog.log" 2>&1 &
  progpid=$!
  /usr/bin/python3 "$here/atspi_names.py" "$@"
  rc=$?
  kill $progpid $launcherpid $xvfb 2>/dev/null
  wait $progpid 2>/dev/null
  [ $rc -eq 0 ] || cat "$work/prog.log"
  exit $rc
' sh "$prog" "$launcher" "$here" "$@"
