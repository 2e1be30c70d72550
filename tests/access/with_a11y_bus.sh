#!/bin/sh
# with_a11y_bus.sh CMD [ARG...]
# Runs CMD under a private session bus with at-spi2-core's accessibility
# bus launched on it and the desktop's accessibility switched on
# (org.a11y.Status IsEnabled), as a desktop with a screen reader has it.
# No display is needed. Everything started here is ended when CMD ends,
# and CMD is stopped after A11Y_TIMEOUT seconds (default 90). Exits with
# CMD's status, or 77 when the bus tools are missing.
set -eu

if [ "${WITH_A11Y_BUS_INNER:-}" != 1 ]; then
  for tool in dbus-run-session dbus-send timeout /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "with_a11y_bus: $tool is missing" >&2; exit 77; }
  done
  # The session bus of the desktop this runs on, if any, is not ours. The
  # launcher puts the accessibility bus's socket in the runtime folder (in
  # ~/.cache without one), where runs side by side would share it.
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  status=0
  WITH_A11Y_BUS_INNER=1 timeout --kill-after=5 "${A11Y_TIMEOUT:-90}" dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit "$status"
fi

launcher=
cleanup() {
  if [ -n "$launcher" ]; then
    kill "$launcher" 2>/dev/null || true
    wait "$launcher" 2>/dev/null || true
  fi
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# The launcher ends the accessibility bus it started when it ends itself.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!

# Asking org.a11y.Bus itself before the launcher owns the name would make
# the session bus start a second launcher.
owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
tries=0
until owned; do
  tries=$((tries + 1))
  if [ "$tries" -ge 100 ]; then
    echo "with_a11y_bus: the accessibility bus did not start" >&2
    exit 1
  fi
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

status=0
"$@" || status=$?
exit "$status"
