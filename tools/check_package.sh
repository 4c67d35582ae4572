#!/usr/bin/env bash
# Checks a built Debian package: Debian's checker (lintian) finds no error or warning; it holds
# the programs, their manual pages, the copyright file and changelog, the desktop entry, icons
# and metainfo, the web page; its dependencies are there and satisfied here, and it recommends qt6-wayland;
# the programs and the Wayland title bar are hardened and stripped, the title bar where the
# window looks for it and tied to the Qt release it was built with; and the unpacked programs
# answer on the command line and start.
# Usage: tools/check_package.sh PACKAGE.deb
set -euo pipefail
deb=$1
echo "package: $(basename "$deb") ($(du -h "$deb" | cut -f1))"
fail() {
    echo "$*"
    exit 1
}

# Lintian: no error (E:) and no warning (W:); what it says is shown either way.
report=$(lintian --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true)
[[ -z "$report" ]] || echo "$report"
! grep -qE '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
echo "lintian: no error, no warning"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
id=example.qtrv.TuningUtility
doc=usr/share/doc/qtrv
for f in usr/bin/qtrv usr/bin/qtrv-sim $doc/copyright $doc/changelog.gz \
    usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/256x256/apps/$id.png; do
    [[ -s "$root/$f" ]] || fail "missing from the package: $f"
done
# The web page: the folder to host and the one file that opens from disk.
for f in index.html qtrv.html qtrv_core.wasm sw.js manifest.webmanifest icons/qtrv.svg; do
    [[ -s "$root/usr/share/qtrv/web/$f" ]] || fail "missing from the package: usr/share/qtrv/web/$f"
done
echo "the web page: in usr/share/qtrv/web"
version=$(dpkg-deb -f "$deb" Version)
head -1 "$root/$doc/copyright" |
    grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
zcat "$root/$doc/changelog.gz" | head -1 | grep -q "^qtrv ($version) " ||
    fail "the changelog does not start with version $version"

# hardened NAME FILE: bound at start with read-only relocations, a stack protector, stripped.
hardened() {
    readelf -d "$2" | grep -q 'Flags: .*NOW' || fail "$1: not bound at start"
    readelf -lW "$2" | grep -q GNU_RELRO || fail "$1: no read-only relocations"
    grep -q '__stack_chk_fail' <(readelf --dyn-syms -W "$2") || fail "$1: no stack protector"
    ! readelf -SW "$2" | grep -qE '\.symtab|\.debug' || fail "$1: not stripped"
}

# Every program: a manual page, hardened as above and PIE with fortified calls, no RPATH or
# RUNPATH.
for program in "$root"/usr/bin/*; do
    name=$(basename "$program")
    page="$root/usr/share/man/man1/$name.1.gz"
    [[ -s "$page" ]] && gzip -t "$page" || fail "no manual page for $name"
    hardened "$name" "$program"
    dynamic=$(readelf -d "$program")
    grep -q 'Flags: .*PIE' <<<"$dynamic" || fail "$name: not PIE"
    ! grep -qE 'RPATH|RUNPATH' <<<"$dynamic" || fail "$name: has an RPATH or RUNPATH"
    grep -qE '__[a-z]+_chk' <(readelf --dyn-syms -W "$program") || fail "$name: no fortified calls"
done
echo "programs: manual pages, hardened, stripped, no RPATH"

# The window loads its Wayland title bar from bin/../lib/qtrv/plugins.
plugin=$root/usr/lib/qtrv/plugins/wayland-decoration-client/libqtrv_wayland_title_bar.so
[[ -s $plugin ]] || fail "missing from the package: the Wayland title bar (${plugin#"$root"/})"
hardened "the title bar" "$plugin"
echo "the Wayland title bar: in place, hardened, stripped"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for p in libqt6widgets6 libqt6serialport6 fonts-liberation fonts-dancingscript; do
    grep -q "$p" <<<"$depends" || fail "dependency missing: $p"
done
# The title bar holds only within the Qt Wayland release it was built with.
qt_wayland=$(dpkg-query -W -f='${Version}' libqt6waylandclient6)
qt_wayland=${qt_wayland%%-*}
grep -qF "libqt6waylandclient6 (>= $qt_wayland)" <<<"$depends" &&
    grep -qF "libqt6waylandclient6 (<< ${qt_wayland%.*}." <<<"$depends" ||
    fail "the dependency on Qt Wayland $qt_wayland is not held to that release"
dpkg --dry-run -i "$deb" >/dev/null
# Qt's Wayland platform is recommended, so a Wayland session without XWayland opens the window.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "recommends: $recommends"
grep -qw "qt6-wayland" <<<"$recommends" || fail "Recommends does not name qt6-wayland"
# Qt's own catalogues, so that the file dialogs speak the language the window speaks.
grep -qw "qt6-translations-l10n" <<<"$recommends" ||
    fail "Recommends does not name qt6-translations-l10n"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null
grep -o '<release version="[^"]*"' "$metainfo" | head -1 | grep -qF "\"$version\"" ||
    fail "the metainfo's latest release is not $version"
exec_line=$(grep '^Exec=' "$desktop" | cut -d= -f2 | cut -d' ' -f1)
[[ -x "$root/usr/bin/$exec_line" ]] || fail "the desktop entry starts $exec_line, not in the package"
# Qt names the window's class after the program, so the dock matches it to this entry.
grep -qxF "StartupWMClass=$exec_line" "$desktop" || fail "StartupWMClass is not $exec_line"

# The unpacked programs answer on a terminal without a display.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
answer=$("${no_display[@]}" "$root/usr/bin/qtrv" --version) || fail "qtrv --version failed"
[[ "$answer" == "qtrv $version" ]] || fail "qtrv --version says \"$answer\", not \"qtrv $version\""
"${no_display[@]}" "$root/usr/bin/qtrv-sim" --help | grep -q '^Usage: ' ||
    fail "qtrv-sim --help printed no usage"
echo "unpacked: $answer; qtrv-sim --help prints its usage"

# The packaged program starts and keeps running until stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/$exec_line" 2>/dev/null || status=$?
[[ $status -eq 124 ]] || fail "the packaged program ended by itself (status $status)"
echo "package checked"
