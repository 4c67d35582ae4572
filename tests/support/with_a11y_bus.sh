#!/bin/sh
# Runs a test with a live accessibility bridge: a virtual display, a session bus and the
# accessibility bus, as a desktop with a screen reader has them. Exits 77 (skipped) when this
# machine lacks one of them.
set -u
for tool in xvfb-run dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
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
