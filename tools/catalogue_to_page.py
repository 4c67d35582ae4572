#!/usr/bin/env python3
"""Converts the catalogues (translations/qtrv_<lang>.ts, Qt Linguist's XML) into the page's:
one JSON file a language, {context: {source: translation or [plural forms]}}, holding only the
finished translations (none marked unfinished, vanished or obsolete, none with an empty form).
The page loads the one of the language in use.

Usage: catalogue_to_page.py OUT_FOLDER TS_FILE...   (writes OUT_FOLDER/<lang>.json for each, and
OUT_FOLDER/languages.json: the languages, in the order given)
"""
import json
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from check_catalogues import texts  # tools/check_catalogues.py: the one reader of a .ts



def language_of(path: Path):
    """The catalogue's language as the programs name it, by its file (qtrv_pt_BR.ts: pt_BR; the
    TS element may say de_DE for de), else the TS element's."""
    if '_' in path.stem:
        return path.stem.split('_', 1)[1]
    return ElementTree.parse(path).getroot().get('language') or path.stem


def convert(path: Path):
    """(language, {context: {source: translation}}) of one .ts file, read as the catalogues'
    check reads it: only the finished translations without an empty form."""
    catalogue = {}
    for (context, source), (numerus, value, done) in texts(path).items():
        if source and done and value and (not numerus or all(value)):
            catalogue.setdefault(context or '', {})[source] = value
    return language_of(path), catalogue


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    languages = []
    for name in sys.argv[2:]:
        language, catalogue = convert(Path(name))
        text = json.dumps(catalogue, ensure_ascii=False, sort_keys=True, separators=(',', ':'))
        (out / f'{language}.json').write_text(text + '\n', encoding='utf-8')
        languages.append(language)
    (out / 'languages.json').write_text(json.dumps(languages) + '\n', encoding='utf-8')


if __name__ == '__main__':
    main()
