#!/bin/sh
# Start-up of the built game with the desktop's accessibility bus absent,
# present but off, and on: the time until its window is on the screen, its
# peak resident memory and threads two seconds later (when the bus is on,
# the module has loaded and the bridge has registered by then), as the
# median of RUNS starts of each.
#
#   bench/startup_on_bus.sh GAME [RUNS]
#
# Needs Xvfb, xdotool, dbus-daemon and at-spi2-core's bus launcher.
set -eu
game=$(readlink -f "$1")
runs=${2:-5}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One start: prints "milliseconds peak-kB threads".
one_start() {
  start=$(date +%s%N)
  DISPLAY=$display "$game" >/dev/null 2>&1 &
  pid=$!
  # xdotool's own --sync looks only every half second.
  until DISPLAY=$display xdotool search --onlyvisible --pid "$pid" --name '^Vorrel$' >/dev/null 2>&1; do :; done
  shown=$(date +%s%N)
  sleep 2
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  threads=$(ls "/proc/$pid/task" | wc -l)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((shown - start) / 1000000)) $peak $threads"
}

measure() {
  label=$1
  results=$(for _ in $(seq "$runs"); do one_start; done)
  ms=$(echo "$results" | cut -d' ' -f1 | median)
  kb=$(echo "$results" | cut -d' ' -f2 | median)
  threads=$(echo "$results" | cut -d' ' -f3 | median)
  printf '%-34s %5s ms  %6s kB  %s threads\n' "$label" "$ms" "$kb" "$threads"
}

# Inside a private session bus with the accessibility bus launcher: the
# switch as asked, then the measurement.
on_bus() {
  /usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 &
  launcher=$!
  sleep 0.5
  for property in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
      string:org.a11y.Status string:$property "variant:boolean:$1" >/dev/null
  done
  measure "$2"
  kill "$launcher"
}

# The script runs itself inside each private bus.
if [ "${STARTUP_ON_BUS_DISPLAY:-}" ]; then
  display=$STARTUP_ON_BUS_DISPLAY
  on_bus "$3" "$4"
  exit
fi

display=:$((90 + $$ % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
sleep 0.5
(unset DBUS_SESSION_BUS_ADDRESS; XDG_RUNTIME_DIR=$runtime; export XDG_RUNTIME_DIR; measure "no session bus")
export STARTUP_ON_BUS_DISPLAY="$display"
dbus-run-session -- "$0" "$game" "$runs" false "session bus, accessibility off" 2>/dev/null
dbus-run-session -- "$0" "$game" "$runs" true "session bus, accessibility on" 2>/dev/null
