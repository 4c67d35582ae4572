#!/usr/bin/env python3
"""Makes a page of one file: the style sheet and the JavaScript modules inside it.

- The one self-contained page that opens from disk (qtrv.html): the WebAssembly inside it too
  (the single-file module, as base64); a page opened as a file may not load files beside it.
- With --hosted, the page of the folder to host (index.html): the WebAssembly stays beside it
  (qtrv_core.wasm), so that a browser fetches it as it fetches the page, in two requests.

The modules are put into one inline module script: in the order their imports need, each import
line dropped and each export keyword taken off (the modules' top-level names are distinct; this
is checked).

Usage: bundle.py [--hosted] WEB_SOURCE CORE_MJS ICON_SVG OUTPUT_HTML
"""
import base64
import re
import sys
from pathlib import Path

IMPORT = re.compile(r"^import\s+(?:\{[^}]*\}|\w+)\s+from\s+'([^']+)';\s*$", re.M)
TOP_NAME = re.compile(r"^(?:export\s+)?(?:async\s+)?(?:function\*?|class|const|let|var)\s+([A-Za-z_$][\w$]*)", re.M)


def module_order(entry: Path):
    order, seen = [], set()

    def visit(path: Path):
        path = path.resolve()
        if path in seen:
            return
        seen.add(path)
        if path.name == 'qtrv_core.mjs':  # the WebAssembly's module, built, imports nothing
            order.append(path)
            return
        for target in IMPORT.findall(path.read_text()):
            visit(path.parent / target)
        order.append(path)

    visit(entry)
    return order


def main():
    args = sys.argv[1:]
    hosted = '--hosted' in args
    if hosted:
        args.remove('--hosted')
    source, core, icon, output = (Path(a) for a in args[:4])
    modules = []
    names = {}
    for path in module_order(source / 'js' / 'main.js'):
        text = core.read_text() if path.name == 'qtrv_core.mjs' else path.read_text()
        text = IMPORT.sub('', text)
        text = re.sub(r'^export default \w+;\s*$', '', text, flags=re.M)
        text = re.sub(r'^export\s+', '', text, flags=re.M)
        if path.name != 'qtrv_core.mjs':
            for name in TOP_NAME.findall(text):
                if name in names:
                    sys.exit(f'bundle.py: {name} is declared in both {names[name]} and {path.name}')
                names[name] = path.name
        modules.append(f'// {path.name}\n{text}')
    html = (source / 'index.html').read_text()
    style = (source / 'style.css').read_text()
    icon_uri = 'data:image/svg+xml;base64,' + base64.b64encode(icon.read_bytes()).decode()
    html = re.sub(r'<!-- Every module.*?-->\n', '', html)
    html = re.sub(r'<link rel="modulepreload"[^>]*>\n', '', html)
    if not hosted:
        html = re.sub(r'<link rel="preload"[^>]*>\n', '', html)
        html = html.replace('<link rel="manifest" href="manifest.webmanifest">\n', '')
        html = html.replace('<link rel="apple-touch-icon" href="icons/qtrv-256.png">\n', '')
        html = html.replace('href="icons/qtrv.svg"', f'href="{icon_uri}"')
    html = html.replace('<link rel="stylesheet" href="style.css">', f'<style>\n{style}</style>')
    script = '\n'.join(modules).replace('</script', '<\\/script')
    html = html.replace('<script type="module" src="js/main.js"></script>',
                        f'<script type="module">\n{script}</script>')
    if 'src="js/' in html or 'href="style.css"' in html:
        sys.exit('bundle.py: the page still refers to a file beside it')
    output.write_text(html)


if __name__ == '__main__':
    main()
