#!/bin/sh
# orca_listen.sh FAKE_HOST MODULE
# Inside with_a11y_bus.sh: the fake host and Orca on a private Xvfb; the
# focus moves and a roll is announced, and Orca must say each of them, in
# order. Exits 77 (skipped) where Xvfb or Orca is missing.
set -eu
here=$(dirname "$0")
fake_host=$1
module=$2
for tool in Xvfb orca; do
  command -v "$tool" >/dev/null 2>&1 || { echo "orca_listen: $tool is missing" >&2; exit 77; }
done

work=$(mktemp -d)
xvfb= host= orca=
stop() {
  [ -n "$1" ] || return 0
  kill -TERM "$1" 2>/dev/null || true
  tries=0
  while kill -0 "$1" 2>/dev/null && [ "$tries" -lt 30 ]; do sleep 0.1; tries=$((tries + 1)); done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  stop "$orca"
  stop "$host"
  stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $2 tenths of a second for a line matching $1 in Orca's output.
await() {
  tries=0
  until grep -q "$1" "$work/orca.out" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt "$2" ] || return 1
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  [ "$tries" -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
DISPLAY=:$(cat "$work/display")
# Orca keeps its settings under HOME; a fresh one has no first-run questions.
HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export DISPLAY HOME XDG_CONFIG_HOME XDG_DATA_HOME

"$fake_host" "$module" >"$work/host.log" 2>&1 &
host=$!
SPEECHD_CMD=/bin/false /usr/bin/python3 "$here/orca_debug_file.py" "$work/orca.out" >"$work/orca.log" 2>&1 &
orca=$!
await "SPEECH OUTPUT: 'Fake Board frame" 300 || { echo "Orca did not present the fake host's window" >&2; exit 1; }

/usr/bin/python3 "$here/orca_drive.py"
await "SPEECH OUTPUT: 'OK push button" 50 || true

grep "SPEECH OUTPUT:" "$work/orca.out" | sed "s/.*SPEECH OUTPUT: '\([^']*\)'.*/\1/" >"$work/said"
cat "$work/said"
# What each step must make Orca say, in this order.
status=0
line=0
for expected in "Roll push button." "Hold toggle button" "Rolled 3 5 5 2 6." "Doomed dialog." "OK push button."; do
  found=$(grep -n -F "$expected" "$work/said" | awk -F: -v after="$line" '$1 > after {print $1; exit}')
  if [ -z "$found" ]; then
    echo "Orca did not say \"$expected\" in its turn" >&2
    status=1
  else
    line=$found
  fi
done
exit "$status"
