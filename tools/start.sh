#!/usr/bin/env bash
# Sets up, builds and starts the tuning utility. When no USB serial adapter is plugged in, a
# simulated controller is started beside it (and stopped with it), so the whole exchange can be
# seen at once: pick its port in the port box (the tooltip says "virtual port") and Connect.
# Builds only the programs (in Release, in build/run); tools/test.sh builds and runs the rest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): start this in a desktop session, or try: xvfb-run bash tools/start.sh" >&2
    exit 1
fi

"$root/tools/setup.sh" run
out=${QTRV_BUILD_DIR:-$root/build}
bin="$out/run"
targets=(qtrv qtrv-sim)
[[ -f "$root/cli/CMakeLists.txt" ]] && targets+=(qtrvctl)
if [[ ! -f "$bin/build.ninja" ]]; then
    echo "Building ${targets[*]} (Release). The first build takes about a minute."
    mkdir -p "$bin"
    cmake -S "$root" -B "$bin" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQTRV_WERROR=OFF \
        >"$bin.configure.log" 2>&1 || { cat "$bin.configure.log"; exit 1; }
fi
# Ninja prints a line per step; with nothing changed it prints nothing.
cmake --build "$bin" --parallel "$(nproc)" --target "${targets[@]}" |
    { grep -vxE 'ninja: no work to do\.|\[0/[0-9]+\] Re-checking globbed directories\.\.\.' || true; }

sim_pid=
stop_sim() { [[ -n "$sim_pid" ]] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null; true; }
trap stop_sim EXIT

if ! compgen -G '/dev/ttyUSB*' >/dev/null && ! compgen -G '/dev/ttyACM*' >/dev/null; then
    echo "No USB serial adapter found: starting the simulated controller."
    "$bin/sim/qtrv-sim" &
    sim_pid=$!
    sleep 0.5
fi
"$bin/app/qtrv"
