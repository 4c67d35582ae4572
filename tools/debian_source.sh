# Sourced by the tools that need a Debian source package (bash).
# debian_source PACKAGE VERSION DIR: fetches and unpacks Debian's source of PACKAGE at VERSION
# into DIR. The source entries mirror the machine's own package sources and live only as long
# as the download. Runs apt-get as root, or through sudo.
debian_source() {
    local package=$1 version=$2 dir=$3 f
    local sources=/etc/apt/sources.list.d/qtrv-source.sources
    local list=/etc/apt/sources.list.d/qtrv-source.list
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f $f && $f != "$sources" ]] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f"
        echo
    done | "${sudo[@]}" tee "$sources" >/dev/null
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -nE 's/^deb[[:space:]]+/deb-src /p' | "${sudo[@]}" tee "$list" >/dev/null
    local ok=0
    "${sudo[@]}" apt-get update -qq 2>/dev/null &&
        (cd "$dir" && apt-get source -qq --only-source "$package=$version" >/dev/null 2>&1) && ok=1
    "${sudo[@]}" rm -f "$sources" "$list"
    "${sudo[@]}" apt-get update -qq 2>/dev/null || true
    ((ok)) || { echo "could not fetch Debian's source of $package $version" >&2; return 1; }
}
