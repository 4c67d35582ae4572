# Sourced by the tools that install Debian packages or fetch Debian source packages (bash).

# as_root COMMAND...: runs COMMAND as root, through sudo when not root already.
as_root() {
    if ((EUID)); then sudo "$@"; else "$@"; fi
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
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends \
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
    as_root apt-get update -qq 2>/dev/null &&
        (cd "$dir" && apt-get source -qq --only-source "$package=$version" >/dev/null 2>&1) && ok=1
    as_root rm -f "$sources" "$list"
    as_root apt-get update -qq 2>/dev/null || true
    ((ok)) || { echo "could not fetch Debian's source of $package $version" >&2; return 1; }
}
