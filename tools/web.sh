#!/usr/bin/env bash
# Builds the web page: the C++ rules compiled to WebAssembly with Debian's emscripten, and
#   build/web/           the folder to host (index.html, its modules, style, the WebAssembly,
#                        the catalogues of its languages (i18n/),
#                        the web app manifest, icons and the service worker)
#   build/web/qtrv.html  one self-contained file (the WebAssembly inlined) that opens from disk
# Usage: tools/web.sh [OUT]   (OUT defaults to build/web; the WebAssembly is built in OUT-wasm)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-${QTRV_BUILD_DIR:-$root/build}/web}
wasm=$out-wasm
# emcc runs its JavaScript tools on node; a node that is not Debian's does not look in
# /usr/share/nodejs, where Debian keeps the acorn that emcc needs.
if [[ -d /usr/share/nodejs ]]; then
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi
mkdir -p "$wasm/include"
# nlohmann's JSON headers, without the rest of the host's /usr/include.
rm -rf "$wasm/include/nlohmann"
cp -r /usr/include/nlohmann "$wasm/include/"
if [[ ! -f "$wasm/build.ninja" ]]; then
    emcmake cmake -S "$root/web" -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQTRV_NLOHMANN_DIR="$wasm/include" >"$wasm.configure.log" 2>&1 ||
        { cat "$wasm.configure.log"; exit 1; }
fi
nice cmake --build "$wasm" --parallel "$(nproc)"

rm -rf "$out"
mkdir -p "$out/icons"
# The catalogues of the languages, one small file each beside the page (i18n/de.json); their
# list (languages.json) goes into the page itself, not beside it.
rm -rf "$wasm/i18n"
python3 "$root/tools/catalogue_to_page.py" "$wasm/i18n" "$root"/translations/qtrv_*.ts
mkdir -p "$out/i18n"
find "$wasm/i18n" -name '*.json' ! -name languages.json -exec cp {} "$out/i18n/" \;
# The page of the folder: its style and modules inside it, the WebAssembly beside it, so a
# browser fetches two files before the form is ready.
python3 "$root/web/bundle.py" --hosted --catalogues "$wasm/i18n" "$root/web" "$wasm/qtrv_core.mjs" \
    "$root/packaging/example.qtrv.TuningUtility.svg" "$out/index.html"
cp "$root/web/manifest.webmanifest" "$wasm/qtrv_core.wasm" "$out/"
cp "$root/packaging/example.qtrv.TuningUtility.svg" "$out/icons/qtrv.svg"
cp "$root/packaging/example.qtrv.TuningUtility.png" "$out/icons/qtrv-256.png"
# The service worker keeps every file of the folder; its version changes with their contents.
files=$(cd "$out" && find . -type f ! -name sw.js | sed 's|^\./||' | sort)
version=$(cd "$out" && sha256sum $files | sha256sum | cut -c1-16)
list=$( (echo "./"; echo "$files") | sed "s/.*/'&'/" | paste -sd, -)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" "$root/web/sw.js" >"$out/sw.js"
chmod -R u=rwX,go=rX "$out"
python3 "$root/web/bundle.py" --catalogues "$wasm/i18n" "$root/web" "$wasm/qtrv_core_single.mjs" \
    "$root/packaging/example.qtrv.TuningUtility.svg" "$out/qtrv.html"
chmod 644 "$out/qtrv.html"
echo "web page: $out (index.html), $out/qtrv.html"
