# Sourced by the tools that install Debian packages or fetch Debian source packages (bash).

# as_root COMMAND...: runs COMMAND as root, through sudo when not root already.
as_root() {
    if ((EUID)); then sudo "$@"; else "$@"; fi
}

# How long apt-get waits for the package lock that another apt-get holds (unattended upgrades
# often do on a freshly booted machine) before it gives up, in seconds.
apt_lock_wait=${QTRV_APT_LOCK_WAIT:-600}

# lock_holder FILE: who holds a lock on FILE as apt-get takes it (an fcntl record lock, which
# /proc/locks lists), as "process PID (command)"; fails when nobody holds one.
lock_holder() {
    local file=$1 major minor inode id pid
    [[ -e $file && -r /proc/locks ]] || return 1
    read -r major minor inode < <(stat -c '%Hd %Ld %i' "$file") || return 1
    id=$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")
    # flock(1)'s locks (FLOCK) do not stop apt-get; only record locks do.
    pid=$(awk -v id="$id" '($2 == "POSIX" || $2 == "OFDLCK") && $6 == id { print $5; exit }' \
        /proc/locks)
    [[ -n $pid ]] || return 1
    if ((pid > 0)); then
        echo "process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo gone))"
    else
        echo "a process"
    fi
}

# apt_get ARGUMENTS...: apt-get as root that waits up to apt_lock_wait seconds for the lock it
# needs, saying so first when another process holds it, instead of failing at once. apt-get
# waits for dpkg's locks itself (DPkg::Lock::Timeout); update takes the package lists' lock
# instead, for which apt 2.6 does not wait, so that wait is done here.
apt_get() {
    local locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock) lock holder waited=0
    [[ ${1:-} == update ]] && locks=(/var/lib/apt/lists/lock)
    for lock in "${locks[@]}"; do
        if holder=$(lock_holder "$lock"); then
            echo "apt-get ${1:-}: the lock $lock is held by $holder;" \
                "waiting up to $apt_lock_wait s for it" >&2
            break
        fi
    done
    if [[ ${1:-} == update ]]; then
        while lock_holder "${locks[0]}" >/dev/null && ((waited < apt_lock_wait)); do
            sleep 1
            waited=$((waited + 1))
        done
    fi
    as_root apt-get -o DPkg::Lock::Timeout="$apt_lock_wait" "$@"
}

# install_missing PACKAGE...: installs those of the packages that are not installed yet; one
# dpkg-query for the lot, and nothing at all when everything is there.
install_missing() {
    local installed p missing=()
    installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null |
        awk '$1 == "ii" { print $2 }' || true)
    for p in "$@"; do
        grep -qxF "$p" <<<"$installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    DEBIAN_FRONTEND=noninteractive apt_get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# debian_source PACKAGE VERSION DIR: fetches and unpacks Debian's source of PACKAGE at VERSION
# into DIR. The source entries mirror the machine's own package sources and live only as long
# as the download.
debian_source() {
    local package=$1 version=$2 dir=$3 f
    local sources=/etc/apt/sources.list.d/qtrv-source.sources
    local list=/etc/apt/sources.list.d/qtrv-source.list
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f $f && $f != "$sources" ]] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f"
        echo
    done | as_root tee "$sources" >/dev/null
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -nE 's/^deb[[:space:]]+/deb-src /p' | as_root tee "$list" >/dev/null
    local ok=0
    # Without the warnings of the sources' duplicates: a wait and an error still show.
    apt_get update -qq 2> >(grep -v '^[WN]: ' >&2) &&
        (cd "$dir" && apt-get source -qq --only-source "$package=$version" >/dev/null 2>&1) && ok=1
    as_root rm -f "$sources" "$list"
    apt_get update -qq 2> >(grep -v '^[WN]: ' >&2) || true
    ((ok)) || { echo "could not fetch Debian's source of $package $version" >&2; return 1; }
}
