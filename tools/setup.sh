#!/usr/bin/env bash
# Installs from Debian's packages what one purpose needs; each purpose includes the ones above it:
#   tools/setup.sh run       building and running the utility (tools/start.sh)
#   tools/setup.sh package   ... and building and checking the Debian package (tools/package.sh)
#   tools/setup.sh test      ... and every test, sanitizer, fuzz and cross build (tools/test.sh)
# With no purpose it installs everything (test). Quick when everything is there already.
# Runs apt-get as root, or through sudo; when another apt-get (unattended upgrades on a freshly
# booted machine) holds the package lock, it says so and waits for it up to 10 minutes
# (QTRV_APT_LOCK_WAIT seconds).
set -euo pipefail
purpose=${1:-test}

run_packages=(
    cmake ninja-build g++
    qt6-base-dev qt6-serialport-dev qt6-qpa-plugins qt6-wayland libfontconfig-dev
    fonts-liberation fonts-dancingscript
    qt6-wayland-dev qt6-base-private-dev dpkg-dev # the window's own Wayland title bar
    nlohmann-json3-dev # the JSON parser of settings files and history lines (header-only)
    qt6-l10n-tools qt6-tools-dev # the catalogues: lupdate, lrelease (translations/)
    qt6-translations-l10n # Qt's own words (file dialogs, standard buttons) in the language in use
)
package_packages=(
    file lintian
    desktop-file-utils appstream
    emscripten # the web page's WebAssembly (tools/web.sh), which the package holds
    esbuild # the web page's script minified (web/bundle.py)
)
test_packages=(
    clang libclang-rt-14-dev clang-format
    xvfb xauth x11-utils libxcb1-dev
    fonts-wqy-microhei # Chinese texts measured in the window tests
    python3-pyatspi at-spi2-core dbus-x11 dbus-bin dbus-daemon
    g++-mingw-w64-x86-64-posix
    weston
    chromium chromium-driver python3-selenium # the web page's browser tests
    firefox-esr npm # ... in Firefox too (web/tests/firefox: puppeteer-core, over WebDriver BiDi)
    strace # the order of a save's writes and syncs, as the system sees it
)

case "$purpose" in
run) packages=("${run_packages[@]}") ;;
package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: tools/setup.sh [run|package|test]" >&2
    exit 2
    ;;
esac

# A node from outside Debian (NodeSource's) brings its own npm and conflicts with Debian's.
if [[ " ${packages[*]} " == *" npm "* ]] && command -v npm >/dev/null &&
    ! dpkg-query -W -f='${db:Status-Abbrev}' npm 2>/dev/null | grep -q '^ii'; then
    kept=()
    for p in "${packages[@]}"; do [[ $p == npm ]] || kept+=("$p"); done
    packages=("${kept[@]}")
fi

# shellcheck source=tools/debian.sh
source "$(dirname "$0")/debian.sh"
install_missing "${packages[@]}"

# The Wayland title bar is built against two Qt Wayland headers that Debian ships only in its
# source; they are fetched once. Without them the programs build with Qt's title bar instead.
"$(dirname "$0")/wayland_headers.sh" >/dev/null ||
    echo "warning: building without the window's own Wayland title bar (Qt's is used)" >&2
