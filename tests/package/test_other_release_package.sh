#!/usr/bin/env bash
# Installs a package built on another Debian release (Debian 12's, on Debian
# 13) with apt, as a user would, starts the installed program on an X server
# and waits for its window, closes it with Alt+F4 as a user would, reads it
# with the AT-SPI test (what the program decides by the Qt it runs with, not
# the one it was built with, such as its window's role), then removes the
# package again.
#   test_other_release_package.sh DEB
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deb="$(readlink -f "$1")"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "package: $(basename "$deb"), depends: $(dpkg-deb -f "$deb" Depends)"
echo "on: $(. /etc/os-release && echo "$PRETTY_NAME"), $(dpkg-query -W -f='${Package} ${Version}\n' 'libqt6core6*' | awk 'NF == 2' | head -n1)"

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
trap '"${sudo[@]}" apt-get purge -y -qq kvintora >/dev/null' EXIT
test "$(dpkg-query -W -f='${Version}' kvintora)" = "$(dpkg-deb -f "$deb" Version)"

"$here/../x11/on-x-server" bash -c '
    set -euo pipefail
    LC_ALL=hu_HU.UTF-8 /usr/bin/kvintora &
    program=$!
    window="$(timeout 30 xdotool search --sync --onlyvisible --name "^Kvintora kalkulátor\$" | head -n1)"
    size="$(xwininfo -id "$window" | sed -n "s/^ *\(Width\|Height\): *//p" | paste -sd x)"
    echo "window $window shown, $size"
    # The client area alone is 398 x 335: the window is at least that.
    [ "${size%x*}" -ge 398 ] && [ "${size#*x}" -ge 335 ]
    xdotool windowactivate --sync "$window" key alt+F4
    status=0
    timeout 10 tail --pid="$program" -f /dev/null || status=$?
    wait "$program" || status=$?
    echo "closed by Alt+F4: status $status"
    test "$status" -eq 0
'

"$here/../a11y/run-atspi-test" /usr/bin/kvintora
