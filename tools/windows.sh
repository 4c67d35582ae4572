#!/usr/bin/env bash
# Builds the Windows programs and what users download, all from Debian's packages: the zip
# (unzip and run, no install rights needed) and the setup (installs for the current user).
#   tools/windows.sh        Qt for Windows (built once and kept), the programs, the zip, the setup
#   tools/windows.sh qt     only Qt for Windows; prints its folder
#   tools/windows.sh build  Qt and the programs (build/windows/build); prints Qt's folder
#   tools/windows.sh source only what building Qt needs: its packages and its source (quick);
#                           a later "qt" then runs no apt-get (tools/test.sh builds Qt beside
#                           its set-up that way)
#   tools/windows.sh packages  only every package this script and tools/test_windows.sh use
# The last two lines it prints are the zip's path and the setup's.
# Runs as root (or through sudo for apt-get). The parts of Qt base the programs use are
# cross-built from Debian's own source package into /var/cache/qtrv the first time (the
# docs/windows.md says how long that takes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}

# shellcheck source=tools/debian.sh
source "$root/tools/debian.sh"

# What building Qt for Windows needs.
qt_packages=(g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev)
packages=(
    "${qt_packages[@]}"
    wine wine64 xvfb xauth x11-utils xdotool x11-apps zip unzip python3 fonts-dancingscript
    nsis icoutils librsvg2-bin # the setup; the programs' icon drawn from its SVG
)
# The ports stage of tools/test_windows.sh watches, from outside wine, that no port is opened.
packages+=(inotify-tools)

# Debian's version of qt6-base, and Qt for Windows's folder and work folder, known once the
# packages are in.
qt_version= qt_folder= qt_work=
gcc_version() { x86_64-w64-mingw32-g++-posix -dumpversion | cut -d- -f1; }

# Debian's source of Qt base, the same version as the host tools.
fetch_qt_source() { debian_source qt6-base "$qt_version" "$1"; }

# Qt base's parts that the programs and their tests load: the three libraries and Qt Test, the
# entry point of a window program, the Windows platform plugin and the style plugin the zip
# ships. Only these are built and installed.
qt_targets=(Core Gui Widgets Test EntryPointImplementation QWindowsIntegrationPlugin
    QWindowsVistaStylePlugin)
# The folders of Qt's build whose targets are not among those (the minimal and Direct2D
# platform plugins and the helpers of the first, which Qt configures all the same): their
# install steps are skipped.
qt_unbuilt=(src/plugins/platforms/minimal src/plugins/platforms/direct2d
    src/platformsupport/devicediscovery src/platformsupport/fbconvenience)
# What the programs do not use is configured out: networking, printing, SQL, D-Bus, OpenGL,
# Vulkan, XML and XML streams, the MIME database, time zones, style sheets and their CSS
# parser, image format plugins, graphics view, docks, wizards, calendars, MDI, undo, the Fusion
# style, Markdown, ODF and PDF writers... Qt 6.4 needs some parts the programs do not use to
# build at all: tool bars and so main windows (Widgets), the input dialog and table views (the
# Windows Vista style), and Direct2D, whose feature also brings the DirectWrite font engine and
# font database that the Windows platform plugin links to.
qt_features_off=(
    tabletevent dbus sql network printsupport concurrent xml vulkan icu
    zstd freetype fontconfig jpeg gif ico imageformatplugin
    graphicsview mdiarea dockwidget wizard calendarwidget datetimeedit
    tablewidget columnview fontcombobox fontdialog colordialog errormessage
    progressdialog splashscreen lcdnumber dial keysequenceedit commandlinkbutton
    toolbox undocommand undostack undogroup undoview syntaxhighlighter textbrowser
    datawidgetmapper style_fusion textodfwriter textmarkdownreader textmarkdownwriter pdf
    picture movie sessionmanager systemtrayicon sharedmemory systemsemaphore jalalicalendar
    hijricalendar islamiccivilcalendar transposeproxymodel concatenatetablesproxymodel
    style_stylesheet cssparser mimetype xmlstream timezone
)

# How Qt is configured, given its source $1 and its folder $2. Optimised with -O2 throughout, as
# Debian builds Qt (Qt's own choice is -O3 for Core and Gui, which takes longer to build).
qt_configure_options() {
    local src=$1 prefix=$2 feature
    printf '%s\n' -S "$src" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON \
        "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DINPUT_opengl=no
    for feature in "${qt_features_off[@]}"; do
        echo "-DFEATURE_$feature=OFF"
    done
    printf '%s\n' -DFEATURE_testlib=ON -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_doubleconversion=OFF
}

# The folder of Qt for Windows: its version, the compiler's and a digest of how it is built, so
# that a change to the options above builds it again instead of taking a folder built otherwise.
qt_prefix() {
    local upstream=${qt_version%%+*}
    upstream=${upstream%%-*}
    local digest
    digest=$({
        qt_configure_options SOURCE PREFIX
        printf '%s\n' "${qt_targets[@]}" "${qt_unbuilt[@]}"
    } | sha256sum | cut -c1-8)
    echo "/var/cache/qtrv/qt-$upstream-mingw$(gcc_version)-$digest"
}

# Fetches Debian's source of Qt base into the build's work folder, unless Qt is built already
# or its source is there.
fetch_qt() {
    local prefix=$qt_folder work=$qt_work
    [[ -f $prefix/.complete || -f $work/source.done ]] && return
    as_root mkdir -p "$work"
    as_root chown "$(id -u):$(id -g)" "$work"
    rm -rf "$work/src"
    mkdir -p "$work/src"
    fetch_qt_source "$work/src" >&2
    touch "$work/source.done"
}

# Prints the folder of Qt for Windows, building it first when it is not complete. Folders of Qt
# built with other options are removed once this one is complete.
ensure_qt() {
    local prefix=$qt_folder work=$qt_work
    if [[ -f $prefix/.complete ]]; then
        echo "$prefix"
        return
    fi
    fetch_qt
    as_root mkdir -p "$prefix"
    as_root chown "$(id -u):$(id -g)" "$prefix"
    local src
    src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
    cp "$root/tools/mingw-w64.cmake" "$prefix/mingw-w64.cmake"
    local started=$SECONDS options=()
    mapfile -t options < <(qt_configure_options "$src" "$prefix")
    echo "Building Qt for Windows into $prefix (log: $work/build.log)" >&2
    {
        [[ -f $work/build/build.ninja ]] ||
            cmake -B "$work/build" "${options[@]}" \
                ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} \
                ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_C_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} &&
            echo "build steps: $(ninja -C "$work/build" -n "${qt_targets[@]}" | tail -1)" &&
            ninja -C "$work/build" -j"${QTRV_QT_JOBS:-2}" "${qt_targets[@]}" &&
            install_qt "$work/build"
    } >>"$work/build.log" 2>&1 || {
        tail -40 "$work/build.log" >&2
        echo "the Qt build failed; the log is $work/build.log (a rerun resumes)" >&2
        return 1
    }
    local lacking
    lacking=$(missing_qt_parts "$prefix")
    if [[ -n $lacking ]]; then
        echo "Qt for Windows lacks $lacking after its install; the log is $work/build.log" >&2
        return 1
    fi
    echo "Qt for Windows built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s" \
        "($(grep -o 'build steps: \[[0-9]*' "$work/build.log" | tail -1 | tr -dc 0-9) steps)" >&2
    touch "$prefix/.complete"
    rm -rf "$work"
    local other
    for other in "$(dirname "$prefix")"/qt-[0-9]*-mingw* "$(dirname "$prefix")"/work-qt-[0-9]*-mingw*; do
        [[ -d $other && $other != "$prefix" ]] && as_root rm -rf "$other"
    done
    echo "$prefix"
}

# Installs what the build made: each folder's own install step (CMAKE_INSTALL_LOCAL_ONLY), but
# none of the folders whose targets were not built.
install_qt() {
    local build=$1 script dir skip
    while IFS= read -r script; do
        dir=$(dirname "${script#"$build"/}")
        for skip in "${qt_unbuilt[@]}"; do
            [[ $dir == "$skip" ]] && continue 2
        done
        cmake -DCMAKE_INSTALL_LOCAL_ONLY=ON -P "$script" || return 1
    done < <(find "$build" -name cmake_install.cmake | LC_ALL=C sort)
}

# The files of Qt for Windows that the programs, the tests and the zip take, not there.
missing_qt_parts() {
    local prefix=$1 file
    for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
        lib/libQt6EntryPoint.a plugins/platforms/qwindows.dll \
        plugins/styles/qwindowsvistastyle.dll bin/qt-cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake \
        lib/cmake/Qt6Test/Qt6TestConfig.cmake; do
        [[ -e $prefix/$file ]] || echo -n "$file "
    done
}

build=$root/build/windows

# Builds the programs and the tests that run under wine into $build/build. Each target's sources
# are compiled together (a unity build), which halves the time: most of it goes on reading Qt's
# and Windows' headers again for every file, and on a first run this build is the last step
# before wine.
build_programs() {
    local qt=$1
    local dir=$build/build
    mkdir -p "$build"
    # A tree configured with another Qt for Windows (built with other options) starts afresh.
    grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$dir/CMakeCache.txt" 2>/dev/null || rm -rf "$dir"
    [[ -f $dir/build.ninja ]] ||
        "$qt/bin/qt-cmake" -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_UNITY_BUILD=ON -DQTRV_WERROR=ON >"$build/configure.log" 2>&1 ||
        { cat "$build/configure.log" >&2; return 1; }
    cmake --build "$dir" --parallel "$(nproc)" >"$build/build.log" 2>&1 ||
        { tail -60 "$build/build.log" >&2; return 1; }
}

# Where a DLL the programs load comes from: Qt's folder or the mingw runtime. Nothing for the
# DLLs of Windows itself.
find_dll() {
    local name=$1 qt=$2 dir
    for dir in "$qt/bin" "/usr/lib/gcc/x86_64-w64-mingw32/$(gcc_version)-posix" \
        /usr/x86_64-w64-mingw32/lib; do
        [[ -f $dir/$name ]] && { echo "$dir/$name"; return; }
    done
    return 0
}

imports() {
    x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print $3 }'
}

# Copies the DLLs that the files in the folder $1 load, and the DLLs those load, beside them.
copy_dlls() {
    local folder=$1 qt=$2 changed=1 file name found
    while ((changed)); do
        changed=0
        while IFS= read -r file; do
            while IFS= read -r name; do
                [[ -f $folder/$name ]] && continue
                found=$(find_dll "$name" "$qt")
                [[ -n $found ]] || continue
                cp "$found" "$folder/$name"
                changed=1
            done < <(imports "$file")
        done < <(find "$folder" -name '*.exe' -o -name '*.dll')
    done
}

readme_txt() {
    local version=$1
    cat <<TEXT
QTRV Tuning Utility $version for Windows (64-bit)

Two downloads hold the same programs; pick one:
  qtrv-$version-setup.exe   installs the utility for you alone, without administrator rights,
      into your programs folder (AppData\Local\Programs\QTRV Tuning Utility), with a Start
      menu entry. Settings > Apps > Installed apps removes it (the tune history stays). Run it
      again to install a newer version over the old one. The setup is not signed: Windows may
      say "Windows protected your PC"; choose "More info", then "Run anyway".
  qtrv-$version-win64.zip   installs nothing, for a computer where you may not install
      programs: unzip the folder anywhere and run qtrv.exe. Keep the files together: qtrv.exe
      needs the DLLs, the "platforms" and "styles" folders and the "fonts" folder beside it.

The Com Port box takes the number of a Windows serial port: 3 means COM3. The Device Manager
lists each adapter under "Ports (COM & LPT)" with its number, e.g. "USB Serial Port (COM3)".
The box lists COM1 to COM16; for COM17 and above type 17 or COM17 into it.
Connect reads the controller's settings, Save writes them back.

qtrvctl.exe is the command-line companion, run from a command prompt:
    qtrvctl ports                          the COM ports Windows knows, with their names
    qtrvctl read --port 3                  the controller's nine settings
    qtrvctl write --port 3 acceleration=150
qtrvctl --help tells more.

LICENSE is this program's licence; THIRD-PARTY-NOTICES.txt and the "licences" folder hold
those of Qt, the GCC and mingw-w64 runtime libraries and the Dancing Script font.
TEXT
}

notices_txt() {
    cat <<'TEXT'
Third-party parts of this download

Qt 6 (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\qwindows.dll, styles\*.dll)
    The Qt Company Ltd and other contributors. Used under the GNU Lesser General Public
    License version 3: licences\LGPL-3.txt, which builds on licences\GPL-3.txt. Built unmodified
    from Debian's source package qt6-base; licences\qt6-base-copyright.txt lists its parts and
    their licences. You may replace these DLLs with your own build of the same Qt version.

GCC runtime (libgcc_s_seh-1.dll, libstdc++-6.dll, libssp-0.dll)
    Free Software Foundation. GPL version 3 with the GCC Runtime Library Exception:
    licences\gcc-runtime-copyright.txt.

mingw-w64 runtime (libwinpthread-1.dll)
    The mingw-w64 project. licences\mingw-w64-copyright.txt.

Dancing Script Bold (fonts\DancingScript-Bold.otf)
    Pablo Impallari. SIL Open Font License 1.1: licences\dancing-script-copyright.txt.
TEXT
}

project_version() { sed -nE 's/^project\(qtrv VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt"; }

# Puts the programs, what they load and the papers into $build/qtrv-<version>-win64.zip.
make_zip() {
    local qt=$1
    local version
    version=$(project_version)
    local name=qtrv-$version-win64
    local stage=$build/$name
    rm -rf "$stage" "$build/$name.zip"
    mkdir -p "$stage/platforms" "$stage/styles" "$stage/fonts" "$stage/licences"
    cp "$build/build/qtrv.exe" "$build/build/qtrvctl.exe" "$stage/"
    cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
    cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
    copy_dlls "$stage" "$qt"
    find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
    cp /usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf "$stage/fonts/"
    cp /usr/share/doc/fonts-dancingscript/copyright "$stage/licences/dancing-script-copyright.txt"
    cp /usr/share/common-licenses/LGPL-3 "$stage/licences/LGPL-3.txt"
    cp /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.txt"
    cp /usr/share/doc/libqt6core6/copyright "$stage/licences/qt6-base-copyright.txt"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime-copyright.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64-copyright.txt"
    # Windows programs read text with CR LF line ends.
    sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
    readme_txt "$version" | sed 's/$/\r/' >"$stage/README.txt"
    notices_txt | sed 's/$/\r/' >"$stage/THIRD-PARTY-NOTICES.txt"
    find "$stage/licences" -type f -exec sed -i 's/$/\r/' {} +
    (cd "$build" && find "$name" -print0 | LC_ALL=C sort -z |
        xargs -0 touch -d "@${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)}" &&
        find "$name" -type f -print0 | LC_ALL=C sort -z | xargs -0 zip -q -X -9 "$name.zip")
    echo "$build/$name.zip"
}

# The Windows loader's flags: 0x40 moves the program (ASLR), 0x100 keeps data from running
# (DEP), 0x20 allows the full 64-bit range of addresses.
check_hardening() {
    local file flags
    for file in "$@"; do
        flags=$(x86_64-w64-mingw32-objdump -p "$file" | awk '/^DllCharacteristics/ { print $2 }')
        if (((16#$flags & 0x140) != 0x140)); then
            echo "$(basename "$file"): DllCharacteristics $flags lacks ASLR or DEP" >&2
            return 1
        fi
        echo "$(basename "$file"): DllCharacteristics $flags (ASLR, DEP$( ((16#$flags & 0x20)) && echo ", high entropy"))" >&2
    done
}

# A folder of the zip as the setup names it: "" for the top, "/fonts" as "\fonts".
windows_path() { local path=$1; echo "${path//\//\\}"; }

# The setup's lines that install the files of the folder $1 (files.nsh), and the uninstaller's
# that remove exactly those files and then their folders, when empty (unfiles.nsh), into $2.
nsis_lists() {
    local stage=$1 out=$2 dir file
    : >"$out/files.nsh"
    : >"$out/unfiles.nsh"
    while IFS= read -r dir; do
        echo "SetOutPath \"\$INSTDIR$(windows_path "$dir")\"" >>"$out/files.nsh"
        while IFS= read -r file; do
            echo "File \"$stage$dir/$file\"" >>"$out/files.nsh"
            echo "Delete \"\$INSTDIR$(windows_path "$dir/$file")\"" >>"$out/unfiles.nsh"
        done < <(find "$stage$dir" -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort)
    done < <(find "$stage" -type d -printf '/%P\n' | sed 's#^/$##' | LC_ALL=C sort)
    find "$stage" -mindepth 1 -type d -printf '/%P\n' | LC_ALL=C sort -r |
        while IFS= read -r dir; do
            echo "RMDir \"\$INSTDIR$(windows_path "$dir")\""
        done >>"$out/unfiles.nsh"
}

# Builds $build/qtrv-<version>-setup.exe, which installs the files of the zip's folder $1.
make_setup() {
    local stage=$1 version=$2
    local nsis=$build/nsis out=$build/qtrv-$version-setup.exe
    rm -rf "$nsis" "$out"
    mkdir -p "$nsis"
    nsis_lists "$stage" "$nsis"
    # -WX: a warning fails the build.
    makensis -V2 -WX -NOCD -DBUILD_NSH="$build/build/packaging/windows/setup.nsh" \
        -DFILES="$nsis/files.nsh" -DUNFILES="$nsis/unfiles.nsh" \
        -DSIZE_KB="$(du -sk "$stage" | cut -f1)" -DLICENSE="$stage/LICENSE.txt" \
        -DOUTFILE="$out" "$root/packaging/windows/qtrv.nsi" >"$nsis/makensis.log" 2>&1 ||
        { cat "$nsis/makensis.log" >&2; return 1; }
    [[ -s $out ]] || { echo "makensis made no $out" >&2; return 1; }
    echo "$out"
}

case "$what" in
qt | source) install_missing "${qt_packages[@]}" ;;
*) install_missing "${packages[@]}" ;;
esac
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_folder=$(qt_prefix)
qt_work=$(dirname "$qt_folder")/work-$(basename "$qt_folder")
case "$what" in
qt)
    ensure_qt
    exit
    ;;
source)
    fetch_qt
    exit
    ;;
packages) exit ;;
build)
    qt=$(ensure_qt)
    build_programs "$qt"
    echo "$qt"
    exit
    ;;
all) ;;
*)
    echo "usage: tools/windows.sh [qt|build|source|packages]" >&2
    exit 2
    ;;
esac
qt=$(ensure_qt)
started=$SECONDS
build_programs "$qt"
echo "Windows programs built in $((SECONDS - started)) s" >&2
check_hardening "$build/build/qtrv.exe" "$build/build/qtrvctl.exe"
zip=$(make_zip "$qt")
echo "$(basename "$zip"): $(du -k "$zip" | cut -f1) KiB ($(stat -c %s "$zip") bytes)," \
    "$(unzip -l "$zip" | tail -1 | awk '{ print $1 }') bytes unpacked" >&2
setup=$(make_setup "${zip%.zip}" "$(project_version)")
echo "$(basename "$setup"): $(du -k "$setup" | cut -f1) KiB ($(stat -c %s "$setup") bytes)" >&2
echo "$zip"
echo "$setup"
