#!/usr/bin/env bash
# Sets up and runs every test: the release build with warnings as errors and its suite, the
# web page (its WebAssembly cases in node, the page in headless Chromium), the Debian package,
# the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, a check that the
# leak check still finds a leak, the fuzz targets for a bounded time, and last the Windows
# programs and their setup run under wine (Qt for Windows is built once from Debian's source,
# in the background during the stages before, then kept). Every stage runs even when one before
# it failed; the last line gives the totals, and the exit status is non-zero when anything
# failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1

out=${QTRV_BUILD_DIR:-$root/build}
mkdir -p "$out"
fuzz_seconds=${QTRV_FUZZ_SECONDS:-60}
passed=0
failed=0
failures=()
built=() # build trees whose build passed in this run

# The heading of a stage, with the time since the start of the run.
heading() { echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"; }

# stage NAME COMMAND...: runs one stage, which counts once as passed or failed.
stage() {
    local name=$1
    shift
    heading "$name"
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        failures+=("$name")
        echo "FAILED: $name"
        return 1
    fi
}

# build NAME DIR [cmake options...]: a stage that configures and builds one tree.
build() {
    local name=$1 dir=$2
    shift 2
    stage "$name" "$root/tools/build.sh" "$dir" "$@" && built+=("$dir")
}

# suite NAME DIR TIMEOUT [VAR=VALUE...]: runs CTest in a tree built in this run; every test
# executable counts. A suite that cannot run (its build failed) counts as one failure.
suite() {
    local name=$1 dir=$2 timeout=$3
    shift 3
    heading "$name"
    if [[ " ${built[*]} " != *" $dir "* ]]; then
        failed=$((failed + 1))
        failures+=("$name")
        echo "FAILED: $name not run, its build failed"
        return
    fi
    local log
    log=$(mktemp)
    (cd "$dir" && env "$@" ctest --output-on-failure --timeout "$timeout") 2>&1 | tee "$log"
    local summary
    summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
    rm -f "$log"
    if [[ -z $summary ]]; then
        failed=$((failed + 1))
        failures+=("$name")
        echo "FAILED: $name did not run"
        return
    fi
    local total=${summary##* out of }
    local bad
    bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    if ((bad > 0)); then
        failures+=("$name ($bad of $total)")
    fi
}

# clang-format over every C++ file, and the rooms' arrows and libraries held to
# docs/architecture.md by a check whose own test shows it fails for each kind of crossing; the
# catalogues held to the code and to their texts' places, by a check with a test of its own too.
code_style() {
    git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run --Werror) &&
        echo "clang-format: clean" || return 1
    checked "the architecture check" architecture && checked "the catalogues' check" catalogues
}

# A check of tools/check_NAME.py: its own test first (tests/tools/test_check_NAME.py), then the
# check over the tree. WHAT names it in the log.
checked() {
    local what=$1 name=$2 log
    log=$(python3 "$root/tests/tools/test_check_$name.py" 2>&1) ||
        { echo "$log"; echo "$what's own test failed"; return 1; }
    echo "$what's own test: ${log##*$'\n'}"
    python3 "$root/tools/check_$name.py" "$root"
}

sanitizer_env=(
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    "LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0"
)

# The suppressions name what Qt and fontconfig keep for the life of the process; a leak of the
# project's own, even one made inside a Qt call, must still fail.
leak_check_bites() {
    local log="$out/sanitize/leak_probe.log"
    if env "${sanitizer_env[@]}" "$out/sanitize/tests/app/leak_probe" >"$log" 2>&1; then
        echo "the leak probe passed: the leak suppressions hide the project's own leaks"
        return 1
    fi
    grep -q 'forgetSettings' "$log" || {
        cat "$log"
        echo "the leak probe failed without reporting its leak"
        return 1
    }
    echo "the leak check found the deliberate leak"
}

# Packages the programs of the release tree (what a user's tools/package.sh builds again, with
# the same code), then lints the package, looks inside and runs the unpacked programs.
package_check() {
    local log deb
    [[ " ${built[*]} " == *" $out/release "* ]] || { echo "the release build failed"; return 1; }
    log=$(mktemp)
    "$root/tools/package.sh" "$out/release" | tee "$log" || { rm -f "$log"; return 1; }
    deb=$(tail -1 "$log")
    rm -f "$log"
    "$root/tools/check_package.sh" "$deb"
}

# The web page: built with emscripten, its table of cases put to the WebAssembly build in node
# (the native build answered the same table in the release suite), then the fuzz seeds of the
# readers they share, and the page in headless
# Chromium against qtrv-sim of the release build.
web_page() {
    "$root/tools/web.sh" "$out/web" || return 1
    NODE_PATH=/usr/share/nodejs node "$root/web/tests/cases_wasm.mjs" "$root/web/tests/cases.json" \
        "$out/web-wasm" || return 1
    [[ " ${built[*]} " == *" $out/release "* ]] || { echo "the release build failed"; return 1; }
    # The fuzz targets' seeds of settings files and history lines, answered by the native build,
    # put to the WebAssembly build: the page's imports read them as the programs do.
    "$out/release/tests/test_web_cases" --seeds "$root/fuzz/seeds/settings" \
        "$root/fuzz/seeds/history" >"$out/web-seeds.json" || return 1
    NODE_PATH=/usr/share/nodejs node "$root/web/tests/cases_wasm.mjs" "$out/web-seeds.json" \
        "$out/web-wasm" || return 1
    # The page's texts by name, and a test catalogue converted for it.
    /usr/bin/python3 "$root/web/tests/test_catalogue_to_page.py" || return 1
    python3 "$root/tools/catalogue_to_page.py" "$out/web-test-de" "$root/web/tests/qtrv_de.ts" &&
        NODE_PATH=/usr/share/nodejs node "$root/web/tests/texts_wasm.mjs" "$root/web" \
            "$out/web-wasm" "$out/web-test-de/de.json" || return 1
    mkdir -p "$out/web-test"
    QTRV_WEB="$out/web" QTRV_SIM="$out/release/sim/qtrv-sim" \
        QTRV_SCREENSHOT="$out/release/app/qtrv-screenshot" QTRV_OUT="$out/web-test" \
        /usr/bin/python3 "$root/web/tests/test_page.py" || return 1
    QTRV_WEB="$out/web" QTRV_SIM="$out/release/sim/qtrv-sim" QTRV_OUT="$out/web-test" \
        /usr/bin/python3 "$root/web/tests/test_language.py" || return 1
    QTRV_WEB="$out/web" QTRV_SIM="$out/release/sim/qtrv-sim" QTRV_OUT="$out/web-test" \
        /usr/bin/python3 "$root/web/tests/test_usb.py" || return 1
    web_page_firefox
}

# The page's cases again in Firefox ESR, over WebDriver BiDi: puppeteer-core as the lock
# file pins it, installed into web/tests/firefox/node_modules; npm's cache in the build tree.
# They take some 90 s, one file at a time; a browser that hangs is stopped after 5 minutes.
web_page_firefox() {
    (cd "$root/web/tests/firefox" &&
        npm ci --cache "$out/npm-cache" --no-audit --no-fund --no-update-notifier \
            --loglevel=error >/dev/null) || { echo "npm ci failed"; return 1; }
    mkdir -p "$out/web-test-firefox"
    (cd "$root/web/tests/firefox" && QTRV_WEB="$out/web" QTRV_SIM="$out/release/sim/qtrv-sim" \
        QTRV_OUT="$out/web-test-firefox" timeout 300 node --test --test-concurrency=1 \
        test_*_firefox.mjs)
}

# Every reader of what a user or a file hands the programs, each a libFuzzer target built with
# the address and undefined-behaviour sanitizers: QTRV_FUZZ_SECONDS in all, shared evenly, each
# target from its seeds (fuzz/seeds/NAME) and what its earlier runs kept. A fault fails the stage
# and shows its input, minimised.
fuzz_targets=(protocol settings history port_text command_line sim_options)
fuzzing() {
    CXX=clang++ cmake -S "$root" -B "$out/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQTRV_FUZZ=ON >"$out/fuzz.configure.log" 2>&1 || { cat "$out/fuzz.configure.log"; return 1; }
    cmake --build "$out/fuzz" --target "${fuzz_targets[@]/#/fuzz_}" >"$out/fuzz.build.log" 2>&1 ||
        { grep -E 'error|FAILED' "$out/fuzz.build.log" | head -20; return 1; }
    local each=$((fuzz_seconds / ${#fuzz_targets[@]})) name status=0
    ((each > 0)) || each=1
    for name in "${fuzz_targets[@]}"; do
        fuzz_one "$name" "$each" || status=1
    done
    return "$status"
}

# fuzz_one NAME SECONDS: one target; its figures in a line, or its fault and input.
fuzz_one() {
    local name=$1 seconds=$2
    local program="$out/fuzz/fuzz/fuzz_$name" corpus="$out/fuzz/corpus/$name"
    local found="$out/fuzz/found/$name/" log="$out/fuzz/$name.log"
    rm -rf "$found" && mkdir -p "$corpus" "$found"
    cp -n "$root/fuzz/seeds/$name"/* "$corpus"/
    # The targets' own messages (qtrvctl's complaints) are closed off; faults still show.
    if "$program" -max_total_time="$seconds" -print_final_stats=1 -close_fd_mask=3 \
        -artifact_prefix="$found" "$corpus" >"$log" 2>&1; then
        awk -v name="fuzz_$name" -v s="$seconds" -F': *' \
            '/^stat::number_of_executed_units/ {runs = $NF} /^stat::average_exec_per_sec/ {rate = $NF}
             END {printf "%s: %d inputs in %d s, %d a second\n", name, runs, s, rate}' "$log"
        return 0
    fi
    echo "fuzz_$name found a fault:"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|property broken)|^ +#[0-7] ' "$log" | head -12
    local input
    input=$(find "$found" -type f | head -1)
    if [[ -z $input ]]; then
        tail -20 "$log"
        return 1
    fi
    "$program" -minimize_crash=1 -max_total_time=30 -close_fd_mask=3 \
        -exact_artifact_path="$input.min" "$input" >"$log.minimise" 2>&1
    [[ -s $input.min ]] && input=$input.min
    echo "its input ($(stat -c %s "$input") bytes, $input), in hex:"
    od -An -tx1 -v "$input" | head -20
    return 1
}

# Qt for Windows, built once, takes longer than all the other stages together: on a fresh
# machine it builds in the background from the set-up on, at the lowest priority, so that it uses
# what the other stages leave of the processors (the set-up's downloads, a suite running one
# test at a time, the fuzzer on one processor); the Windows stage, the last, waits for the rest.
# What it needs is installed first, and the build itself runs no apt-get, so the two never wait
# for each other's lock. Nothing when Qt is there.
qt_log=$out/windows-qt.log
qt_pid=
start_qt() {
    nice -n 19 "$root/tools/windows.sh" qt >>"$qt_log" 2>&1 &
    qt_pid=$!
}
set_up() {
    local status=0
    if "$root/tools/windows.sh" source >"$qt_log" 2>&1; then
        start_qt
    else
        cat "$qt_log"
        status=1
    fi
    "$root/tools/setup.sh" test && "$root/tools/windows.sh" packages && return "$status"
}
windows_stage() {
    local started=$SECONDS built
    [[ -n $qt_pid ]] || start_qt
    wait "$qt_pid"
    built=$(grep -E '^Qt for Windows built in|failed' "$qt_log" | tail -1)
    echo "${built:-Qt for Windows was there}; this stage waited $((SECONDS - started)) s for it"
    "$root/tools/test_windows.sh" "$out/release"
}
stage "set-up" set_up
stage "code style" code_style
build "release build, warnings as errors" "$out/release" -DQTRV_WERROR=ON \
    -DQTRV_REQUIRE_WAYLAND_TITLE_BAR=ON
suite "release suite" "$out/release" 600
stage "the web page: WebAssembly cases in node, the page in headless Chromium and Firefox" web_page
stage "the Debian package: lintian, contents, the unpacked programs" package_check
# The benchmarks are built once, in the release tree.
CXX=clang++ build "sanitizer build (address, undefined)" "$out/sanitize" -DQTRV_WERROR=ON \
    -DQTRV_SANITIZE=ON -DQTRV_REQUIRE_WAYLAND_TITLE_BAR=ON -DQTRV_BENCH=OFF
suite "sanitizer suite" "$out/sanitize" 900 "${sanitizer_env[@]}"
stage "the leak check still finds a leak" leak_check_bites
stage "fuzzing every reader of outside input for ${fuzz_seconds} s" fuzzing
# Last: on a fresh machine Qt for Windows has had every stage before to build in.
stage "the Windows programs, built with Qt for Windows and run under wine" windows_stage

if ((failed > 0)); then
    printf 'failed: %s\n' "${failures[@]}"
fi
echo "qtrv: $passed passed, $failed failed, in $((SECONDS / 60)) min $((SECONDS % 60)) s"
((failed == 0))
