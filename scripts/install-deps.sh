#!/bin/sh
# Installs the Debian packages that building, running and testing need,
# asking apt only when one of them is missing.
set -eu

PACKAGES="g++ cmake pkg-config libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev
libpng-dev fonts-liberation fonts-dejavu-core libgtest-dev libgmock-dev
libbenchmark-dev clang libclang-rt-14-dev xvfb xdotool x11-utils x11-apps openbox
weston xwayland desktop-file-utils appstream dpkg-dev lintian
libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev at-spi2-core dbus python3-pyatspi orca"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
