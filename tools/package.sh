#!/usr/bin/env bash
# Builds the Debian package in Release (in build/package), with the web page (build/web), and
# prints its path as the last line.
#   tools/package.sh [TREE]   TREE: a build tree of the project's, configured without the
#                             sanitizers (tools/test.sh passes its release tree, RelWithDebInfo):
#                             its programs are packaged instead of building them again. The code
#                             is the same as Release's (-Os either way); the debug information is
#                             stripped from the package as always.
# Installs what building and checking it need first, like the other commands.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" package
out=${QTRV_BUILD_DIR:-$root/build}
dir=${1:-$out/package}
mkdir -p "$dir"
type=()
[[ $# -gt 0 ]] || type=(-DCMAKE_BUILD_TYPE=Release -DQTRV_WERROR=OFF)
# Only what the package holds is built: the programs and the compressed pages.
targets=(qtrv qtrv-sim qtrv_package_docs)
[[ -f "$root/cli/CMakeLists.txt" ]] && targets+=(qtrvctl)
# The web page goes into the package too (/usr/share/qtrv/web).
"$root/tools/web.sh" "$out/web" >/dev/null
cmake -S "$root" -B "$dir" -G Ninja "${type[@]}" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DQTRV_WEB_DIR="$out/web" \
    >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]}"
rm -f "$dir"/qtrv_*.deb
(cd "$dir" && cpack) >"$dir.cpack.log" 2>&1 || { cat "$dir.cpack.log"; exit 1; }
deb=$(ls -t "$dir"/qtrv_*.deb | head -1)
echo "$deb"
