#!/usr/bin/env bash
# Prints the folder of the Qt Wayland client headers that the window's own title bar is built
# against (tools/setup.sh calls this). Debian ships those headers only in Qt Wayland's source, so
# the ones the title bar needs are taken from Debian's source of the installed version, once,
# into /var/cache/qtrv. Prints nothing and fails when they cannot be had; the programs then build
# without the title bar and Qt's own is used.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-query -W -f='${Version}' libqt6waylandclient6 2>/dev/null) || {
    echo "Qt's Wayland client is not installed" >&2
    exit 1
}
upstream=${version%%-*}
dir=/var/cache/qtrv/qt6-wayland-$upstream-headers
headers=(qwaylandabstractdecoration_p.h qwaylanddecorationplugin_p.h)
if [[ ! -f $dir/.complete ]]; then
    # shellcheck source=tools/debian.sh
    source "$root/tools/debian.sh"
    as_root mkdir -p "$dir"
    as_root chown "$(id -u):$(id -g)" "$dir"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    debian_source qt6-wayland "$version" "$work" >&2
    mkdir -p "$dir/QtWaylandClient/private"
    for h in "${headers[@]}"; do
        cp "$work"/qt6-wayland-*/src/client/"$h" "$dir/QtWaylandClient/private/"
    done
    touch "$dir/.complete"
fi
echo "$dir"
