#!/usr/bin/python3
"""tools/catalogue_to_page.py: a catalogue (.ts) becomes the page's JSON with its finished
translations only.

Usage: python3 test_catalogue_to_page.py
"""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
TOOL = HERE.parent.parent / 'tools' / 'catalogue_to_page.py'


class CatalogueToPage(unittest.TestCase):
    def test_finished_translations_only(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, str(TOOL), out, str(HERE / 'qtrv_de.ts')], check=True)
            catalogue = json.loads((Path(out) / 'de.json').read_text(encoding='utf-8'))
            languages = json.loads((Path(out) / 'languages.json').read_text(encoding='utf-8'))
        self.assertEqual(languages, ['de'])
        # Left out: unfinished (Exit), vanished (Choose), empty (Menu), a counted text with an
        # empty form.
        self.assertEqual(catalogue, {
            'Window': {'Connect': 'Verbinden'},
            'Link': {'Cannot open port %1: %2.': '%2: Port %1 lässt sich nicht öffnen.'},
            'Page': {'Tune history taken from %1: %n entries.': [
                '%n Eintrag aus %1 übernommen.', '%n Einträge aus %1 übernommen.']},
        })

    def test_every_catalogue_of_the_tree_converts(self):
        catalogues = sorted((HERE.parent.parent / 'translations').glob('qtrv_*.ts'))
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, str(TOOL), out, *map(str, catalogues)], check=True)
            languages = json.loads((Path(out) / 'languages.json').read_text(encoding='utf-8'))
            self.assertEqual(languages, [c.stem.split('_', 1)[1] for c in catalogues])
            for language in languages:
                self.assertIsInstance(json.loads((Path(out) / f'{language}.json').read_text()),
                                      dict)


if __name__ == '__main__':
    unittest.main(verbosity=2)
