#!/usr/bin/env bash
# The Windows programs under wine, end to end. Builds them, the zip and the setup with
# tools/windows.sh (Qt for Windows the first time: about 25 minutes more), then runs:
#   - a look at the programs' resources: icon, version, manifest;
#   - the tests that need no pseudo-terminal (protocol, framing, settings files) as .exe;
#   - qtrvctl.exe ports, read and write --verify against qtrv-sim, whose pseudo-terminal is
#     mapped as COM5, checking the bytes on the line and the exit statuses;
#   - qtrv.exe from the zip on a virtual display: its window shows, Connect turns the indicator
#     green and Save puts the exact save command on the line;
#   - the setup, silent: the installed files, the uninstall entry, the Start-menu shortcut; the
#     installed qtrv.exe as above; a second setup refused while it runs, then upgrading in place;
#     the silent uninstall, which leaves the user's history;
#   - the ports stage (ports_stage): the ports' names and driver problems, the COM port
#     interface's news and the overlapped serial port as .exe; COM5 listed from SERIALCOMM while
#     inotifywait sees its terminal opened by nobody; a port held by another program still
#     listed; COM17 reached by qtrvctl.exe and by the window's box; a port announced after
#     start-up taking the window's box.
# Usage: tools/test_windows.sh [HOST_BUILD_DIR]   (the Linux build that has qtrv-sim;
# default build/release, configured here when missing). Every wait is bounded.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
host=${1:-$root/build/release}
windows=$root/build/windows
work=$(mktemp -d)
# No Mono or Gecko prompts, and no menu entries on this machine for what the setup puts in the
# Start menu.
export WINEPREFIX=$windows/wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
com=5 # the COM port the played controller appears as

failed=0
failures=() # what failed, said again at the end where a short log shows it
pass() { echo "ok: $*"; }
fail() {
    echo "FAILED: $*"
    failed=$((failed + 1))
    failures+=("$*")
}
seconds_since() { echo $((SECONDS - $1)); }

sim_pid=
xvfb_pid=
watch_pid=
qtrv_pid=
cleanup() {
    for pid in $qtrv_pid $sim_pid $xvfb_pid $watch_pid; do
        kill "$pid" 2>/dev/null
    done
    timeout 30 wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# --- build -----------------------------------------------------------------------------------
started=$SECONDS
"$root/tools/windows.sh" >"$work/windows.out" 2>&1 || {
    cat "$work/windows.out"
    echo "FAILED: tools/windows.sh"
    exit 1
}
cat "$work/windows.out"
zip=$(tail -2 "$work/windows.out" | head -1)
setup=$(tail -1 "$work/windows.out")
programs=${zip%.zip}
echo "Qt, the Windows programs, the zip and the setup ready in $(seconds_since "$started") s"
qt=$("$root/tools/windows.sh" qt 2>/dev/null) && [[ -d $qt ]] ||
    { echo "FAILED: no Qt for Windows"; exit 1; }
version=${programs##*/qtrv-} # qtrv-<version>-win64
version=${version%-win64}

# --- the programs' resources -----------------------------------------------------------------
# The icon, the version resource and the manifest that packaging/windows puts in each program.
check_resources() { # program
    local exe=$1 name
    name=$(basename "$exe")
    if ! grep -q 'name=1 ' <<<"$(wrestool -l -t 14 "$exe")"; then
        fail "$name has no icon"
        return
    fi
    local version_text manifest
    # The version resource's words, one a line: each key, then its value.
    version_text=$(wrestool -x --raw -t 16 "$exe" | python3 -c '
import re, sys
text = sys.stdin.buffer.read().decode("utf-16-le", "replace")
for word in text.split("\0"):
    word = re.search(r"[ -~]*$", word).group(0)
    if word:
        print(word)')
    manifest=$(wrestool -x --raw -t 24 -n 1 "$exe")
    local expect missing=()
    for expect in "ProductName:QTRV Tuning Utility" "ProductVersion:$version" \
        "FileVersion:$version" "OriginalFilename:$name" CompanyName: LegalCopyright: \
        FileDescription:; do
        local value
        value=$(grep -A1 -x "${expect%%:*}" <<<"$version_text" | sed -n 2p)
        [[ -n $value && $value == "${expect#*:}"* ]] || missing+=("${expect%%:*} ${expect#*:}")
    done
    for expect in '>PerMonitorV2<' '<longPathAware[^>]*>true<' 'level="asInvoker"' \
        'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
        grep -q "$expect" <<<"$(tr -s ' \n' ' ' <<<"$manifest")" || missing+=("manifest $expect")
    done
    if ((${#missing[@]})); then
        fail "$name's resources lack: ${missing[*]}"
    else
        pass "$name carries its icon ($(wrestool -l -t 3 "$exe" | wc -l) sizes), version $version" \
            "($(grep -A1 -x FileDescription <<<"$version_text" | sed -n 2p)) and its manifest"
    fi
}
for exe in "$windows/build/qtrv.exe" "$windows/build/qtrvctl.exe"; do
    check_resources "$exe"
done

if [[ ! -x $host/sim/qtrv-sim ]]; then
    [[ -f $host/build.ninja ]] || "$root/tools/build.sh" "$host" -DQTRV_WERROR=ON >/dev/null
    cmake --build "$host" --target qtrv-sim >"$work/sim-build.log" 2>&1 ||
        { cat "$work/sim-build.log"; exit 1; }
fi

# --- wine ------------------------------------------------------------------------------------
started=$SECONDS
# A virtual display before the first wine program: wine's desktop process, started by the first
# program, serves every later window on the display it found.
for display in $(seq 90 110); do
    [[ -e /tmp/.X11-unix/X$display ]] || break
done
Xvfb ":$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    timeout 300 wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
fi
timeout 60 wineserver -w
# One server for the whole stage, gone 10 minutes after its last program. What it prints of
# itself (the objects it still held when it was stopped) goes to a log of its own.
wineserver -p 600 2>>"$work/wineserver.log"
echo "wine prefix ready in $(seconds_since "$started") s"
stage_started=$SECONDS

gcc=$(x86_64-w64-mingw32-g++-posix -dumpversion)
to_windows() { echo "Z:${1//\//\\}"; }
# The tests find Qt's and the compiler's DLLs on the path; the programs run from the unpacked
# download, with nothing but what it holds.
test_path="$(to_windows "$qt/bin");$(to_windows "/usr/lib/gcc/x86_64-w64-mingw32/$gcc")"
test_path+=";$(to_windows /usr/x86_64-w64-mingw32/lib)"

# --- unit tests ------------------------------------------------------------------------------
for name in test_mod_strings test_numbers test_controller_messages test_framing test_tunes \
    test_line_settings; do
    exe=$windows/build/$name.exe # Qt gathers programs in the top folder on Windows
    # Qt Test's report goes to a file: under wine its standard output stays empty.
    if WINEPATH="$test_path" timeout 300 wine "$exe" -o "$work/$name.txt,txt" \
        >"$work/$name.log" 2>&1; then
        pass "$name.exe: $(grep -a '^Totals:' "$work/$name.txt" | tr -d '\r')"
    else
        cat "$work/$name.log"
        grep -a -A3 '^FAIL' "$work/$name.txt" 2>/dev/null
        fail "$name.exe"
    fi
done

# --- ports found without opening them (the ports stage: functions, run near the end) ---------

# Lists COMn ($1) among wine's serial ports as wine lists its own: a value of
# HARDWARE\DEVICEMAP\SERIALCOMM naming the kernel device $2, beside the link in dosdevices.
register_com_port() {
    timeout 60 wine reg add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v "$2" /t REG_SZ /d "COM$1" /f \
        >/dev/null 2>&1
}
unregister_com_port() { # kernel device
    timeout 60 wine reg delete 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v "$1" /f >/dev/null 2>&1
}

# Watches the pseudo-terminal the COM ports lead to from outside wine, for every open.
watch_opens() { # log file
    inotifywait -m -e open --format '%e %w' "$terminal" >"$1" 2>"$1.err" &
    watch_pid=$!
    for _ in $(seq 50); do
        grep -q 'Watches established' "$1.err" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
stop_watching() {
    sleep 0.5 # an open of the last moment is in the log
    kill "$watch_pid" 2>/dev/null
    wait "$watch_pid" 2>/dev/null
    watch_pid=
}
opens() { grep -c OPEN "$1" 2>/dev/null; }

# A plain Win32 helper of tests/windows, with the compiler's DLLs on the path.
helper() { WINEPATH="$test_path" timeout 60 wine "$windows/build/$1.exe" "${@:2}"; }

# A Qt Test built for Windows; its report goes to a file (under wine its standard output stays
# empty).
windows_test() { # name, environment...
    local name=$1
    shift
    if env "$@" WINEPATH="$test_path" timeout 300 wine "$windows/build/$name.exe" \
        -o "$work/$name.txt,txt" >"$work/$name.log" 2>&1; then
        pass "$name.exe: $(grep -a '^Totals:' "$work/$name.txt" | tr -d '\r')"
        grep -a '^QINFO' "$work/$name.txt" | tr -d '\r' | sed 's/^/    /'
    else
        cat "$work/$name.log"
        grep -a -A3 '^FAIL' "$work/$name.txt" 2>/dev/null
        fail "$name.exe"
    fi
}

ports_stage() {
    local started=$SECONDS kernel=\\Device\\Serial$((com - 1)) held_pid indicator x y
    echo "--- ports found without opening them"
    windows_test test_port_names
    windows_test test_windows_ports
    windows_test test_windows_serial_port "QTRV_TEST_COM_PORT=\\\\.\\COM$com"
    command -v inotifywait >/dev/null || { fail "inotifywait (inotify-tools) is missing"; return; }

    # qtrvctl ports: COM5, known only from SERIALCOMM and wine's device folder, is listed with
    # what Windows says of it, and its terminal is not opened.
    watch_opens "$work/opens-ports.log" || fail "inotifywait did not start"
    qtrvctl 0 "$work/listed" ports
    qtrvctl 0 "$work/listed-json" ports --json
    stop_watching
    local line
    line=$(grep "^$com"$'\t' "$work/listed.txt")
    if [[ $line == "$com"$'\t''\\.\COM'"$com"$'\t'"COM$com, $kernel"$'\t'listed ]] &&
        grep -q '"state": "listed"' "$work/listed-json.txt" && (($(opens "$work/opens-ports.log") == 0)); then
        pass "qtrvctl.exe ports lists COM$com from SERIALCOMM (${line//$'\t'/ | }); its terminal opened 0 times"
    else
        cat "$work/listed.txt" "$work/opens-ports.log"
        fail "qtrvctl.exe ports: COM$com not listed as known, or its terminal was opened"
    fi
    # The watch sees an open when there is one: qtrvctl read opens the port.
    watch_opens "$work/opens-read.log"
    qtrvctl 0 "$work/read-watched" read --port "$com"
    stop_watching
    if (($(opens "$work/opens-read.log") > 0)); then
        pass "the watch sees qtrvctl.exe read open the terminal ($(opens "$work/opens-read.log") opens)"
    else
        fail "the watch saw no open for qtrvctl.exe read: it proves nothing"
    fi

    # Held by another program, shared with no one: still listed.
    helper hold_port "COM$com" 30 >"$work/hold.out" 2>&1 &
    held_pid=$!
    for _ in $(seq 100); do
        grep -q "^held" "$work/hold.out" 2>/dev/null && break
        sleep 0.1
    done
    if grep -q "^held" "$work/hold.out" && qtrvctl 0 "$work/listed-held" ports &&
        grep -q "^$com"$'\t' "$work/listed-held.txt"; then
        pass "COM$com held by hold_port.exe is still listed"
    else
        cat "$work/hold.out" "$work/listed-held.txt"
        fail "COM$com held by another program is not listed"
    fi
    # Connect tells who holds it; wine lets a second program open a serial port regardless.
    if qtrvctl 0 "$work/read-held" read --port "$com" 2>/dev/null; then
        echo "note: wine let qtrvctl.exe open COM$com while hold_port.exe held it (Windows would say busy)"
    else
        echo "note: qtrvctl.exe read on the held COM$com: $(head -1 "$work/read-held.txt")"
    fi
    kill "$held_pid" 2>/dev/null
    wait "$held_pid" 2>/dev/null

    # COM17, which the box does not list: a link in wine's device folder, nothing in SERIALCOMM.
    ln -sfn "$terminal" "$WINEPREFIX/dosdevices/com17"
    local before
    before=$(received)
    if qtrvctl 0 "$work/read17" read --port COM17 && grep -q '^acceleration ' "$work/read17.txt" &&
        [[ $(received) == "$before"'R\r' ]]; then
        pass "qtrvctl.exe read --port COM17 (not listed by Windows) reads the controller"
    else
        cat "$work/read17.txt"
        fail "qtrvctl.exe read --port COM17"
    fi
    rm -f "$WINEPREFIX/dosdevices/com17"

    # The window: a port announced after start-up takes start-up's choice (first plug-in), and
    # COM17 typed into the box connects. COM5 leaves the list first, so that only COM6 (a virtual
    # port of SERIALCOMM, announced as Windows announces the COM port interface) can answer.
    unregister_com_port "$kernel"
    watch_opens "$work/opens-window.log"
    (cd "$programs" && exec wine ./qtrv.exe) >"$work/qtrv-ports.out" 2>&1 &
    qtrv_pid=$!
    if ! indicator=$(wait_for_colour $red 90); then
        stop_watching
        fail "qtrv.exe showed no window within 90 s"
        return
    fi
    read -r x y _ <<<"$indicator"
    sleep 1 # start-up's list is made
    ln -sfn "$terminal" "$WINEPREFIX/dosdevices/com6"
    register_com_port 6 '\Device\QtrvVirtual6'
    if helper announce_port arrival >"$work/announce.out" 2>&1; then
        pass "announce_port.exe told qtrv.exe's port watch: $(tr -d '\r' <"$work/announce.out")"
    else
        fail "announce_port.exe found no port watch: $(tr -d '\r' <"$work/announce.out")"
    fi
    sleep 1
    stop_watching
    if (($(opens "$work/opens-window.log") == 0)); then
        pass "qtrv.exe started and took in COM6 without opening a port"
    else
        fail "qtrv.exe opened the terminal $(opens "$work/opens-window.log") times before Connect"
    fi
    if connect_reaches; then # on what the box shows now
        pass "the announced COM6 took the box: Connect sends R\\r and turns the indicator green"
    else
        fail "after COM6's arrival Connect did not reach the controller: $(received)"
    fi
    click $((x - 77)) "$y" # Disconnect
    wait_for_colour $red 20 >/dev/null || fail "Disconnect: the indicator did not turn red"
    ln -sfn "$terminal" "$WINEPREFIX/dosdevices/com17"
    click $((x - 157)) "$y"
    xdotool key ctrl+a type COM17
    if connect_reaches; then
        pass "COM17 typed into the box: Connect sends R\\r and turns the indicator green"
    else
        fail "COM17 typed into the box: the controller received $(received)"
    fi
    exit_window
    rm -f "$WINEPREFIX/dosdevices/com6" "$WINEPREFIX/dosdevices/com17"
    unregister_com_port '\Device\QtrvVirtual6'
    register_com_port "$com" "$kernel"
    echo "ports stage: $(seconds_since "$started") s"
}

# --- the played controller on COM5 -----------------------------------------------------------
mkdir -m 700 "$work/run"
XDG_RUNTIME_DIR=$work/run "$host/sim/qtrv-sim" --name wine --log "$work/sim.log" \
    >"$work/sim.out" 2>&1 &
sim_pid=$!
for _ in $(seq 100); do
    [[ -L $work/run/qtrv/wine ]] && break
    sleep 0.1
done
terminal=$(readlink -f "$work/run/qtrv/wine")
[[ -c $terminal ]] || {
    cat "$work/sim.out"
    echo "FAILED: qtrv-sim published no terminal"
    exit 1
}
ln -sfn "$terminal" "$WINEPREFIX/dosdevices/com$com"
register_com_port "$com" "\\Device\\Serial$((com - 1))" # listed as wine lists its ports

# The bytes the controller received so far, as text (a CR shows as \r).
received() {
    python3 - "$work/sim.log" <<'PY'
import sys
out = bytearray()
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    parts = line.split()
    if len(parts) > 2 and parts[1] == "<":
        for word in parts[2:]:
            if word.startswith("|"):
                break
            out.append(int(word, 16))
print(out.decode("latin-1").replace("\r", "\\r"), end="")
PY
}
wait_for_received() { # text, seconds
    local end=$((SECONDS + $2))
    while ((SECONDS < end)); do
        [[ $(received) == *"$1"* ]] && return 0
        sleep 0.2
    done
    return 1
}

qtrvctl() { # expected status, output file, arguments...
    local expected=$1 out=$2 status
    shift 2
    (cd "$programs" && timeout 60 wine ./qtrvctl.exe "$@") >"$out" 2>&1
    status=$?
    tr -d '\r' <"$out" >"$out.txt"
    if ((status != expected)); then
        cat "$out.txt"
        fail "qtrvctl.exe $*: exit status $status, $expected expected"
        return 1
    fi
}

saved_default='S,00100,00100,00100,00100,00000,00033,00000,00000,00000,\r'
saved_150='S,00150,00100,00100,00100,00000,00033,00000,00000,00000,\r'

if qtrvctl 0 "$work/ports" ports && grep -q "^$com"$'\t' "$work/ports.txt"; then
    pass "qtrvctl.exe ports lists COM$com: $(grep "^$com"$'\t' "$work/ports.txt" | tr '\t' ' ')"
else
    cat "$work/ports.txt"
    fail "qtrvctl.exe ports does not list COM$com"
fi

before=$(received)
if qtrvctl 0 "$work/read" read --port "$com" && grep -qx 'acceleration 100' "$work/read.txt" &&
    [[ $(received) == "$before"'R\r' ]]; then
    pass "qtrvctl.exe read --port $com: R\\r on the line, $(wc -l <"$work/read.txt") settings"
else
    cat "$work/read.txt"
    echo "the controller received: $(received)"
    fail "qtrvctl.exe read --port $com"
fi

before=$(received)
if qtrvctl 0 "$work/write" write --verify --port "$com" acceleration=150 &&
    wait_for_received "$saved_150" 5; then
    after=$(received)
    pass "qtrvctl.exe write --verify acceleration=150: ${after#"$before"}"
else
    cat "$work/write.txt"
    echo "the controller received: $(received)"
    fail "qtrvctl.exe write --verify --port $com acceleration=150"
fi

if qtrvctl 3 "$work/missing" read --port 9; then
    pass "qtrvctl.exe read --port 9 (no device): exit status 3, $(head -1 "$work/missing.txt")"
fi

# --- the window ------------------------------------------------------------------------------

# The centre of the pixels of one colour on the display, "x y count", or nothing.
find_colour() { xwd -root -silent 2>/dev/null | python3 "$root/tools/screen_colour.py" "$1"; }
wait_for_colour() { # colour, seconds
    local end=$((SECONDS + $2)) found
    while ((SECONDS < end)); do
        found=$(find_colour "$1") && { echo "$found"; return 0; }
        sleep 0.5
    done
    return 1
}
click() { xdotool mousemove "$1" "$2" click 1; }

# The window's controls, placed from its indicator at $x $y (the caller's): Connect, asked of
# the controller (R\r on the line) with the indicator turned green.
connect_reaches() {
    local before
    before=$(received)
    click $((x - 77)) "$y"
    wait_for_colour $green 20 >/dev/null && [[ $(received) == "$before"'R\r'* ]]
}
# Exit, then the window's end awaited for 10 s at most; fails when it did not end.
exit_window() {
    click $((x - 49)) $((y + 217))
    for _ in $(seq 100); do
        kill -0 "$qtrv_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# Starts qtrv.exe from the folder $1 and drives it: the window shows, Connect on COM5 turns the
# indicator green, Save puts the 57 bytes on the line, Exit ends it. $2 names it in the report;
# any further arguments are a command run while the window is open.
window_test() { # folder, label, [command...]
    local folder=$1 label=$2
    shift 2
    local started=$SECONDS indicator x y before
    (cd "$folder" && exec wine ./qtrv.exe) >"$work/qtrv.out" 2>&1 &
    qtrv_pid=$!
    # The indicator, red while disconnected, places the window's controls (96 dots an inch).
    if ! indicator=$(wait_for_colour $red 90); then
        cat "$work/qtrv.out"
        fail "$label qtrv.exe showed no window within 90 s"
        kill "$qtrv_pid" 2>/dev/null
        return
    fi
    read -r x y _ <<<"$indicator"
    pass "$label qtrv.exe shows its window, disconnected, in $(seconds_since "$started") s"
    (($#)) && "$@"
    # The port box: type the COM number into it, then Connect.
    click $((x - 157)) "$y"
    xdotool key ctrl+a type "$com"
    if connect_reaches; then
        pass "$label: Connect on COM$com sends R\\r and turns the indicator green"
        before=$(received)
        click $((x - 137)) $((y + 217))
        if wait_for_received "$saved_150" 10 && sleep 0.5 &&
            [[ $(received) == "$before$saved_150" ]]; then
            pass "$label: Save puts the 57 bytes $saved_150 on the line"
        else
            local after
            after=$(received)
            fail "$label: Save: the controller received ${after#"$before"}"
        fi
    else
        fail "$label: Connect on COM$com: no green indicator; the controller received $(received)"
    fi
    exit_window || fail "$label qtrv.exe did not end on Exit"
}

red=ff0000 green=00ff00
window_test "$programs" "the zip's"

# --- the setup -------------------------------------------------------------------------------
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\example.qtrv.TuningUtility'
# A folder of the wine user's, as Windows names it (LOCALAPPDATA, APPDATA), and as this
# machine sees it.
windows_folder() { wine cmd /c echo "%$1%" | tr -d '\r'; }
unix_folder() { winepath -u "$(windows_folder "$1")" | tr -d '\r'; }
windows_installed="$(windows_folder LOCALAPPDATA)\Programs\QTRV Tuning Utility"
installed=$(unix_folder LOCALAPPDATA)/Programs/QTRV\ Tuning\ Utility
shortcut="$(unix_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/QTRV Tuning Utility.lnk"
history_file=$(unix_folder LOCALAPPDATA)/qtrv/history.jsonl
registry_value() { # name: the uninstall entry's value, or nothing
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -nE "s/^ +$1 +REG_[A-Z_]+ +//p"
}
# The relative paths of the files in a folder, with their checksums.
listing() { (cd "$1" && find . -type f ! -name Uninstall.exe -exec md5sum {} + | LC_ALL=C sort -k2); }

# NSIS's silent runs give their exit status, but a failed install can still end in 0: each
# result is looked at.
setup_started=$SECONDS
(cd "$(dirname "$setup")" && timeout 120 wine "./$(basename "$setup")" /S) >"$work/setup.out" 2>&1
status=$?
if ((status == 0)) && [[ -f $installed/Uninstall.exe ]] &&
    diff <(listing "$programs") <(listing "$installed") >"$work/setup.diff"; then
    pass "$(basename "$setup") /S installs the zip's $(listing "$programs" | wc -l) files and" \
        "Uninstall.exe into %LOCALAPPDATA%\\Programs\\QTRV Tuning Utility in" \
        "$(seconds_since "$setup_started") s"
else
    cat "$work/setup.out" "$work/setup.diff"
    fail "$(basename "$setup") /S: exit status $status, the installed files differ from the zip's"
fi
entry_ok=1
for expect in "DisplayName=QTRV Tuning Utility" "DisplayVersion=$version" \
    "Publisher=The QTRV Tuning Utility authors" "DisplayIcon=$windows_installed\qtrv.exe,0" \
    "UninstallString=\"$windows_installed\Uninstall.exe\"" \
    "QuietUninstallString=\"$windows_installed\Uninstall.exe\" /S"; do
    value=$(registry_value "${expect%%=*}")
    [[ $value == "${expect#*=}" ]] || { echo "${expect%%=*}: '$value', not '${expect#*=}'"; entry_ok=0; }
done
size=$(registry_value EstimatedSize)
((size > 1000)) || { echo "EstimatedSize: '$size'"; entry_ok=0; }
if ((entry_ok)); then
    pass "the uninstall entry $uninstall_key: version $version, $((size)) KiB"
else
    fail "the uninstall entry $uninstall_key"
fi
# The shortcut names its target in Windows' form (in UTF-16 and in the local code page).
link_text=$({ strings -a -el "$shortcut" && strings -a "$shortcut"; } 2>/dev/null)
if [[ -f $shortcut ]] && grep -qiF 'QTRV Tuning Utility\qtrv.exe' <<<"$link_text"; then
    pass "the Start menu shortcut QTRV Tuning Utility.lnk starts the installed qtrv.exe"
else
    fail "no Start menu shortcut to the installed qtrv.exe ($shortcut)"
fi

# While the installed qtrv.exe runs, a silent setup changes nothing and says so.
refused_while_running() {
    local status before
    before=$(listing "$installed")
    touch -d @1000000000 "$installed/qtrvctl.exe"
    (cd "$(dirname "$setup")" && timeout 120 wine "./$(basename "$setup")" /S) \
        >"$work/setup-running.out" 2>&1
    status=$?
    if ((status == 2)) && [[ $(stat -c %Y "$installed/qtrvctl.exe") == 1000000000 &&
        $(listing "$installed") == "$before" ]]; then
        pass "a silent setup while qtrv.exe runs gives up with exit status 2, changing nothing"
    else
        fail "a silent setup while qtrv.exe runs: exit status $status, or it changed the files"
    fi
}
window_test "$installed" "the installed" refused_while_running

setup_started=$SECONDS
(cd "$(dirname "$setup")" && timeout 120 wine "./$(basename "$setup")" /S) >"$work/setup-again.out" 2>&1
status=$?
if ((status == 0)) && [[ $(stat -c %Y "$installed/qtrvctl.exe") != 1000000000 ]] &&
    diff <(listing "$programs") <(listing "$installed") >/dev/null &&
    [[ $(registry_value DisplayVersion) == "$version" && -f $shortcut ]]; then
    pass "the setup over the installed version upgrades it in place in" \
        "$(seconds_since "$setup_started") s"
else
    cat "$work/setup-again.out"
    fail "the setup over the installed version: exit status $status, or the files differ"
fi

# The uninstaller, as the entry's QuietUninstallString runs it: it copies itself away and
# returns at once, so its result is waited for.
if [[ -f $history_file ]]; then
    history_before=$(md5sum <"$history_file")
    history_lines=$(wc -l <"$history_file")
else
    fail "the programs left no history at $history_file"
    history_before=none
fi
quiet=$(registry_value QuietUninstallString)
if [[ $quiet =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
    uninstall_started=$SECONDS
    timeout 60 wine "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} >"$work/uninstall.out" 2>&1
    for _ in $(seq 300); do
        [[ -e $installed ]] || break
        sleep 0.1
    done
    left=$(find "$installed" 2>/dev/null)
    if [[ -z $left && ! -e $shortcut && -z $(registry_value DisplayName) ]] &&
        [[ $history_before == none || $(md5sum <"$history_file" 2>/dev/null) == "$history_before" ]]; then
        pass "$quiet removes the files, the folder, the shortcut and the entry in" \
            "$(seconds_since "$uninstall_started") s; the history ($history_lines lines) stays"
    else
        cat "$work/uninstall.out"
        [[ -n $left ]] && echo "left: $left"
        [[ -e $shortcut ]] && echo "left: $shortcut"
        [[ -n $(registry_value DisplayName) ]] && echo "left: $uninstall_key"
        [[ -f $history_file ]] || echo "gone: $history_file"
        fail "the silent uninstall"
    fi
else
    fail "the uninstall entry has no QuietUninstallString: '$quiet'"
fi

ports_stage
echo "wine stage: $(seconds_since "$stage_started") s, $failed failed"
((failed == 0)) || printf 'failed under wine: %s\n' "${failures[@]}"
((failed == 0))
