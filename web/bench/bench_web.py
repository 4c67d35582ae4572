#!/usr/bin/python3
"""The web page's figures: the bytes a browser fetches for it (each file gzip-compressed, as a
server would send it) and the time from navigation to a ready form on localhost, next to a bare
page that loads a one-function WebAssembly module the same way. Medians of several runs in
headless Chromium, the cache and the service worker bypassed, so every run loads everything;
the times in a desktop window and again on a phone (Chromium's mobile emulation, 393 x 851).

Usage: web/bench/bench_web.py [BUILT_FOLDER (build/web)] [--runs N]
"""
import gzip
import statistics
import sys
import tempfile
import shutil
from pathlib import Path
from urllib.parse import urlparse

from selenium.webdriver.support.ui import WebDriverWait

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'tests'))
import bridge  # noqa: E402  (serves a folder on 127.0.0.1)
from page_case import start_chromium  # noqa: E402

# (module (func (export "one") (result i32) i32.const 1))
ONE_FUNCTION = bytes.fromhex('0061736d010000000105016000017f03020100070701036f6e6500000a0601040041010b')
BARE_PAGE = """<!doctype html><html><head><meta charset="utf-8"><title>bare</title>
<script type="module">
const { instance } = await WebAssembly.instantiateStreaming(fetch('one.wasm'));
document.body.textContent = String(instance.exports.one());
document.documentElement.dataset.ready = 'yes';
performance.mark('qtrv-ready');
</script></head><body></body></html>
"""


def gzipped(path):
    return len(gzip.compress(Path(path).read_bytes(), compresslevel=9))


# Where the times are taken: a desktop window, and a phone held upright.
LAYOUTS = [('desktop window', None),
           ('phone 393 x 851', {'width': 393, 'height': 851, 'pixelRatio': 2.75, 'touch': True})]


def uncached(driver):
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
    return driver


def times(driver, base, runs, layout):
    page, bare = [], []
    for _ in range(runs):
        page.append(ready_ms(driver, f'{base}/index.html'))
        bare.append(ready_ms(driver, f'{base}/bare.html'))
    ratios = [p / b for p, b in zip(page, bare)]
    print(f'{layout}: navigation -> ready form, median of {runs}: {statistics.median(page):.1f} ms '
          f'(range {min(page):.1f} to {max(page):.1f})')
    print(f'{layout}: bare page with a one-function WebAssembly module: '
          f'{statistics.median(bare):.1f} ms (range {min(bare):.1f} to {max(bare):.1f})')
    print(f'{layout}: ratio of medians {statistics.median(page) / statistics.median(bare):.2f}, '
          f'median of paired ratios {statistics.median(ratios):.2f} (aim: within 1.5)')


def ready_ms(driver, url):
    driver.get(url)
    WebDriverWait(driver, 20, poll_frequency=0.01).until(lambda d: d.execute_script(
        "return document.documentElement.dataset.ready === 'yes'"))
    return driver.execute_script(
        "return performance.getEntriesByName('qtrv-ready')[0].startTime")


def main():
    args = sys.argv[1:]
    runs = 9
    if '--runs' in args:
        at = args.index('--runs')
        runs = int(args[at + 1])
        del args[at:at + 2]
    web = Path(args[0]) if args else HERE.parent.parent / 'build' / 'web'
    work = Path(tempfile.mkdtemp(prefix='qtrv-bench-'))
    shutil.copytree(web, work / 'web')
    (work / 'web' / 'bare.html').write_text(BARE_PAGE)
    (work / 'web' / 'one.wasm').write_bytes(ONE_FUNCTION)
    server, _ = bridge.serve(work / 'web')
    base = f'http://127.0.0.1:{server.server_address[1]}'
    driver = uncached(start_chromium(work / 'profile'))
    try:
        ready_ms(driver, f'{base}/index.html')  # the browser itself warmed up
        fetched = driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        files = ['index.html'] + sorted({urlparse(u).path.lstrip('/') for u in fetched
                                         if u.startswith(base)})
        total = sum(gzipped(work / 'web' / f) for f in files)
        raw = sum((work / 'web' / f).stat().st_size for f in files)
        print(f'page fetched: {len(files)} files, {raw / 1024:.1f} KiB, gzip {total / 1024:.1f} KiB '
              f'(aim: well under 250 KB)')
        for f in files:
            print(f'  {f}: gzip {gzipped(work / "web" / f) / 1024:.1f} KiB')
        print(f'qtrv.html (one file, opens from disk): {(web / "qtrv.html").stat().st_size / 1024:.1f} '
              f'KiB, gzip {gzipped(web / "qtrv.html") / 1024:.1f} KiB')
        times(driver, base, runs, LAYOUTS[0][0])
        driver.quit()
        for layout, device in LAYOUTS[1:]:
            driver = uncached(start_chromium(work / f'profile-{len(layout)}', device))
            ready_ms(driver, f'{base}/index.html')
            times(driver, base, runs, layout)
            driver.quit()
        driver = None
    finally:
        if driver:
            driver.quit()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
