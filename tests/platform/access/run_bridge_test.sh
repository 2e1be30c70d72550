#!/bin/sh
# run_bridge_test.sh FAKE_HOST MODULE CHECK_SCRIPT
# Inside with_a11y_bus.sh: serves the fake host's tree, runs the checking
# script against it, kills the accessibility bus, then ends the host and
# requires a clean exit.
set -eu
fake_host=$1
module=$2
check=$3

log=$(mktemp)
host=
cleanup() {
  if [ -n "$host" ]; then kill "$host" 2>/dev/null || true; fi
  rm -f "$log"
}
trap cleanup EXIT

"$fake_host" "$module" >"$log" 2>&1 &
host=$!

status=0
/usr/bin/python3 "$check" || status=$?

# The accessibility bus dies under the host: it must go on, and end well.
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
bus_pid=$(dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.DBus | awk '{print $2}')
kill -KILL "$bus_pid"
sleep 1
if ! kill -0 "$host" 2>/dev/null; then
  echo "the fake host did not outlive the accessibility bus" >&2
  status=1
fi

kill -TERM "$host"
host_status=0
wait "$host" || host_status=$?
host=
if [ "$host_status" -ne 0 ]; then
  echo "the fake host ended with status $host_status:" >&2
  status=1
fi
cat "$log" >&2
exit "$status"
