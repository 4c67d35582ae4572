#!/usr/bin/env python3
"""Makes a page of one file: the style sheet and the JavaScript modules inside it.

- The one self-contained page that opens from disk (qtrv.html): the WebAssembly inside it too
  (the single-file module, as base64); a page opened as a file may not load files beside it.
- With --hosted, the page of the folder to host (index.html): the WebAssembly stays beside it
  (qtrv_core.wasm), fetched and compiled by the small script at the top of the page's head while
  the browser reads the rest; two requests in all.

The modules are put into one inline module script: in the order their imports need, each import
line dropped and each export keyword taken off (the modules' top-level names are distinct; this
is checked), then minified with esbuild.

A module reached only by a dynamic import('./...') (the USB drivers, js/usb/) loads only when
used: each such module is bundled the same way with what it imports, its own exports kept. With
--hosted each is a file beside the page, at its place in the source (js/usb/ftdi.js); in the one
file they are inside it as data: URLs that a small loader (qtrvModule) imports. A module both in
the page's script and in a dynamically loaded one would run twice: that is refused.

The catalogues of the page's languages (--catalogues FOLDER, as tools/catalogue_to_page.py writes
them): their list is inside the page (a JSON script, qtrvLanguages); with --hosted each
catalogue stays a file beside the page (i18n/de.json), fetched when its language is spoken; in
the one file each is inside it (qtrvCatalogue-de), read only when its language is spoken.

Usage: bundle.py [--hosted] [--catalogues FOLDER] WEB_SOURCE CORE_MJS ICON_SVG OUTPUT_HTML
"""
import base64
import json
import os
import re
import subprocess
import sys
from pathlib import Path

IMPORT = re.compile(r"^import\s+(?:\{[^}]*\}|\w+)\s+from\s+'([^']+)';\s*$", re.M)
DYNAMIC = re.compile(r"""\bimport\(\s*'([^']+)'\s*\)""")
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


def dynamic_targets(path: Path):
    """The modules PATH imports dynamically, resolved."""
    return [(path.parent / target).resolve() for target in DYNAMIC.findall(path.read_text())]


def bundle(order, core, root, hosted, place, entry=None, extra_names=()):
    """One module's text of the modules in ORDER, to run at PLACE: ENTRY's exports kept, the
    dynamic imports pointed at the built modules. The top-level names must be distinct."""
    modules = []
    names = dict.fromkeys(extra_names, 'the loader')
    for path in order:
        built = path.name == 'qtrv_core.mjs'
        text = core.read_text() if built else path.read_text()
        text = IMPORT.sub('', text)
        text = re.sub(r'^export default \w+;\s*$', '', text, flags=re.M)
        if path != entry:
            text = re.sub(r'^export\s+', '', text, flags=re.M)
        if not built:
            text = rewrite_dynamic(text, path, root, hosted, place)
            for name in TOP_NAME.findall(text):
                if name in names:
                    sys.exit(f'bundle.py: {name} is declared in both {names[name]} and {path.name}')
                names[name] = path.name
        modules.append(f'// {path.name}\n{text}')
    return '\n'.join(modules)


def dynamic_modules(page_order, root: Path):
    """{entry: its modules in order} of every module loaded by a dynamic import, nested ones too."""
    page = set(page_order)
    found, waiting = {}, [t for p in page_order if p.name != 'qtrv_core.mjs'
                         for t in dynamic_targets(p)]
    while waiting:
        entry = waiting.pop()
        if entry in found:
            continue
        if not entry.is_file():
            sys.exit(f'bundle.py: {entry} is imported but not there')
        order = module_order(entry)
        shared = [p.name for p in order if p in page]
        if shared:
            sys.exit(f'bundle.py: {entry.relative_to(root)} is loaded when used, yet it or its '
                     f'imports ({", ".join(shared)}) are in the page\'s own script as well')
        found[entry] = order
        waiting += [t for p in order for t in dynamic_targets(p)]
    return found


def rewrite_dynamic(text, path: Path, root: Path, hosted, place: Path):
    """TEXT (from PATH, bundled to run at PLACE) with its dynamic imports pointed at the built
    modules: paths relative to PLACE when hosted, the loader's names in the one file."""
    def point(match):
        target = (path.parent / match.group(1)).resolve()
        name = target.relative_to(root).as_posix()
        if hosted:
            relative = os.path.relpath(target.relative_to(root), place.relative_to(root))
            return f"import('./{Path(relative).as_posix()}')"
        return f"globalThis.qtrvModule('{name}')"
    return DYNAMIC.sub(point, text)


def minified(script):
    """SCRIPT minified by esbuild: less for the browser to read and compile before the form is
    ready (its checks above are made on the modules as written)."""
    done = subprocess.run(['esbuild', '--minify', '--format=esm', '--target=es2022',
                           '--log-level=error'], input=script, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f'bundle.py: esbuild failed: {done.stderr}')
    return done.stdout


def json_script(element_id, value):
    """A JSON script element holding VALUE; no '<' in it can end the script."""
    text = json.dumps(value, ensure_ascii=False, sort_keys=True).replace('<', '\\u003c')
    return f'<script type="application/json" id="{element_id}">{text}</script>\n'


def catalogue_scripts(folder, hosted):
    """The list of the languages with a catalogue and, in the one file, the catalogues."""
    if folder is None:
        return ''
    languages = json.loads((folder / 'languages.json').read_text(encoding='utf-8'))
    scripts = json_script('qtrvLanguages', languages)
    if not hosted:
        for language in languages:
            catalogue = json.loads((folder / f'{language}.json').read_text(encoding='utf-8'))
            scripts += json_script(f'qtrvCatalogue-{language}', catalogue)
    return scripts


def main():
    args = sys.argv[1:]
    hosted = '--hosted' in args
    if hosted:
        args.remove('--hosted')
    catalogues = None
    if '--catalogues' in args:
        at = args.index('--catalogues')
        catalogues = Path(args[at + 1])
        del args[at:at + 2]
    source, core, icon, output = (Path(a) for a in args[:4])
    root = source.resolve()
    page_order = module_order(source / 'js' / 'main.js')
    loaded = {entry.relative_to(root).as_posix(): bundle(order, core, root, hosted, entry.parent,
                                                         entry)
              for entry, order in dynamic_modules(page_order, root).items()}
    loader = ''
    if hosted:
        for name, text in loaded.items():
            (output.parent / name).parent.mkdir(parents=True, exist_ok=True)
            (output.parent / name).write_text(text)
    elif loaded:
        urls = ',\n'.join(f"  ['{name}', 'data:text/javascript;base64,"
                          f"{base64.b64encode(text.encode()).decode()}']"
                          for name, text in sorted(loaded.items()))
        loader = (f'// The modules loaded when used, inside this file.\n'
                  f'const kLoadedWhenUsed = new Map([\n{urls}]);\n'
                  f'globalThis.qtrvModule = (name) => import(kLoadedWhenUsed.get(name));\n')
    script = loader + bundle(page_order, core, root, hosted, root,
                             extra_names=['kLoadedWhenUsed'] if loader else ())
    html = (source / 'index.html').read_text()
    style = (source / 'style.css').read_text()
    icon_uri = 'data:image/svg+xml;base64,' + base64.b64encode(icon.read_bytes()).decode()
    html = re.sub(r'<!-- Every module.*?-->\n', '', html)
    html = re.sub(r'<link rel="modulepreload"[^>]*>\n', '', html)
    if not hosted:
        # The WebAssembly is inside the one file: nothing beside it to fetch and compile early.
        html, early = re.subn(r'<!-- The WebAssembly fetched.*?-->\n<link rel="preload"[^>]*>\n'
                              r'<script>\n.*?</script>\n', '',
                              html, flags=re.S)
        if early != 1:
            sys.exit('bundle.py: the script that compiles the WebAssembly early is not in the page')
        html = html.replace('<link rel="manifest" href="manifest.webmanifest">\n', '')
        html = html.replace('<link rel="apple-touch-icon" href="icons/qtrv-256.png">\n', '')
        html = html.replace('href="icons/qtrv.svg"', f'href="{icon_uri}"')
    html = html.replace('<link rel="stylesheet" href="style.css">', f'<style>\n{style}</style>')
    script = minified(script).replace('</script', '<\\/script')
    if not hosted and re.search(r"""\bimport\(\s*['"]\.""", script):
        sys.exit('bundle.py: the one file still imports a module beside it')
    html = html.replace('<script type="module" src="js/main.js"></script>',
                        catalogue_scripts(catalogues, hosted) +
                        f'<script type="module">\n{script}</script>')
    if 'src="js/' in html or 'href="style.css"' in html:
        sys.exit('bundle.py: the page still refers to a file beside it')
    output.write_text(html)


if __name__ == '__main__':
    main()
