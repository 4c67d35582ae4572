#!/bin/sh
# Runs a test with a live accessibility bridge: a virtual display, a session bus and the
# accessibility bus, as a desktop with a screen reader has them. Exits 77 (skipped) when this
# machine lacks one of them.
set -u
for tool in xvfb-run dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done
# Under AddressSanitizer: libxkbcommon-x11, which the xcb platform loads, hands strndup a buffer
# with no terminator within its bound; strndup reads no further than the bound, but the strict
# string checks take it for an overflow. They stay on for every other test.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QTRV_A11Y_BUS=1
exec xvfb-run -a dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    tries=0
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "the accessibility bus did not start"; kill "$launcher"; exit 1; }
        sleep 0.1
    done
    "$@"
    status=$?
    kill "$launcher"
    exit "$status"' sh "$@"
